#pragma once
// The effects that reach outside the windows: the modal message box, starting another program, opening a
// link, and ending this program. Each goes through a port that tests replace with a recorder. Texts are
// UTF-8.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

// How a started program's window opens.
enum class WindowStyle : int {
    Hidden = 0,
    NormalWithFocus = 1,
    MinimisedWithFocus = 2,
    MaximisedWithFocus = 3,
    NormalWithoutFocus = 4,
    MinimisedWithoutFocus = 6,
};

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    // Modal: returns once the user has closed the box.
    virtual void showMessage(std::string_view text, std::string_view title) = 0;
};

class ProgramStartPort {
public:
    virtual ~ProgramStartPort() = default;
    // Starts the command line without waiting for it. Returns whether it started.
    virtual bool startProgram(std::string_view commandLine, WindowStyle style) = 0;
    // Opens a web address or a file with the desktop's default handler, without waiting. Returns whether
    // the handler could be started.
    virtual bool openTarget(std::string_view target) = 0;
};

struct SystemPorts {
    MessageBoxPort* messageBox;
    ProgramStartPort* programStart;
    std::function<void()> endNow;              // ends the program at once, no window is told
    std::function<void()> lastWindowUnloaded;  // runs after the handler that unloaded the last window
};

// The ports in use; the toolkit's own unless replaced.
SystemPorts& systemPorts();
// The toolkit's own ports, as the program starts with them.
SystemPorts nativePorts();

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

void showMessage(std::string_view text, std::string_view title);
bool startProgram(std::string_view commandLine, WindowStyle style);
bool openTarget(std::string_view target);
void endProgram();

// A link as each system opens it: Windows starts a command line; other systems open the target with the
// desktop's handler, a file from the current directory, or else the file the program carries for it.
struct LinkTarget {
    std::string windowsCommandLine;
    WindowStyle windowsStyle;
    std::string target;  // a web address, or a file name
    bool isFile;
    std::string besideProgram = {};  // a file's stand-in, relative to the program's folder; empty for none
};

// Opens the link as the system opens links. Nothing when it opened; otherwise what could not be opened (the
// file's full path in the current directory, or the address).
std::optional<std::string> openLink(const LinkTarget& link);

// The two ways a system opens a link. By its command line, as Windows does: a web address whose browser is
// not installed opens with the default handler instead. With the desktop's handler: the address, or the
// file from the current directory, or else the file the program carries for it beside itself.
std::optional<std::string> openByCommandLine(const LinkTarget& link);
std::optional<std::string> openWithDesktopHandler(const LinkTarget& link);

}  // namespace zolt
