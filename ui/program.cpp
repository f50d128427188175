/*
 * Owns the four windows: each accessor creates its window the first time it is called, and Program
 * keeps it until Program is destroyed.
 */
#include "program.h"

#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

namespace zolt {

// These are defaulted here, where the window types are complete, because unique_ptr needs them to
// be complete to delete its window.
Program::Program() = default;
Program::~Program() = default;

void Program::start() {
    head().show();
}

Frmhead& Program::head() {
    if (!head_) head_ = std::make_unique<Frmhead>(*this);
    return *head_;
}

Frmmain& Program::main() {
    if (!main_) main_ = std::make_unique<Frmmain>(*this);
    return *main_;
}

jjjm& Program::simple() {
    if (!simple_) simple_ = std::make_unique<jjjm>(*this);
    return *simple_;
}

Frmabout& Program::about() {
    // Only the about window is built without a Program.
    if (!about_) about_ = std::make_unique<Frmabout>();
    return *about_;
}

}  // namespace zolt
