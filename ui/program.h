#pragma once
// The program's four windows. Each exists once for the whole run, is created on first use, and is loaded
// from its layout whenever it is shown while not loaded.

#include <memory>

namespace zolt {

class Frmhead;
class Frmmain;
class jjjm;
class Frmabout;

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the splash window; its timer hands over to the standard window.
    void start();

    Frmhead& head();
    Frmmain& main();
    jjjm& simple();
    Frmabout& about();

private:
    std::unique_ptr<Frmhead> head_;
    std::unique_ptr<Frmmain> main_;
    std::unique_ptr<jjjm> simple_;
    std::unique_ptr<Frmabout> about_;
};

}  // namespace zolt
