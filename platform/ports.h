#pragma once
// The effects that reach outside the windows: the modal message box, starting another program, and
// ending this one. Each goes through a port that tests replace with a recorder.

#include <functional>

#include <QString>

namespace zolt {

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    // Modal: returns once the user has closed the box.
    virtual void showMessage(const QString& text, const QString& title) = 0;
};

class ProgramStartPort {
public:
    virtual ~ProgramStartPort() = default;
    // Starts the command line without waiting for it. Window styles: 0 hidden, 1 normal, 2 minimised,
    // 3 maximised, 4 normal without focus, 6 minimised without focus. Returns whether it started.
    virtual bool startProgram(const QString& commandLine, int windowStyle) = 0;
    // Opens a web address or a file with the desktop's default handler, without waiting. Returns whether
    // the handler could be started.
    virtual bool openTarget(const QString& target) = 0;
};

// A box with the text, the title, one OK button and no icon.
class QtMessageBox final : public MessageBoxPort {
public:
    void showMessage(const QString& text, const QString& title) override;
};

// Runs the program directly, never through a shell. A blank inside an unquoted program path is taken
// as part of the path when the shorter name does not exist ("C:\Program Files\..."). Window styles have
// no counterpart here and are not applied.
class QtProgramStart final : public ProgramStartPort {
public:
    bool startProgram(const QString& commandLine, int windowStyle) override;
    bool openTarget(const QString& target) override;
};

struct SystemPorts {
    MessageBoxPort* messageBox;
    ProgramStartPort* programStart;
    std::function<void()> endNow;              // ends the program at once, no window is told
    std::function<void()> lastWindowUnloaded;  // runs after the handler that unloaded the last window
};

// The ports in use; the Qt ones unless replaced.
SystemPorts& systemPorts();

// Replaces the ports for its lifetime (tests).
class ScopedSystemPorts {
public:
    explicit ScopedSystemPorts(SystemPorts ports);
    ~ScopedSystemPorts();
    ScopedSystemPorts(const ScopedSystemPorts&) = delete;
    ScopedSystemPorts& operator=(const ScopedSystemPorts&) = delete;

private:
    SystemPorts saved_;
};

void showMessage(const QString& text, const QString& title);
bool startProgram(const QString& commandLine, int windowStyle);
bool openTarget(const QString& target);
void endProgram();

}  // namespace zolt
