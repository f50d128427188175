#include "platform/ports.h"

#include "platform/native.h"
#include "platform/win32/native.h"  // windows.h before the other system headers

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

namespace zolt {

namespace {

// A box owned by the active window, with the text, the title, one OK button and no icon.
class Win32MessageBox final : public MessageBoxPort {
public:
    void showMessage(std::string_view text, std::string_view title) override {
        MessageBoxW(GetActiveWindow(), wide(text).c_str(), wide(title).c_str(), MB_OK);
    }
};

// Windows finds the program in the command line itself, blanks in unquoted paths included; the window
// style is the started program's first ShowWindow.
class Win32ProgramStart final : public ProgramStartPort {
public:
    bool startProgram(std::string_view commandLine, WindowStyle style) override {
        std::wstring line = wide(commandLine);
        if (line.empty()) return false;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = WORD(style);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }

    bool openTarget(std::string_view target) override {
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        return result > 32;
    }
};

Win32MessageBox messageBox;
Win32ProgramStart programStart;

}  // namespace

SystemPorts nativePorts() {
    return SystemPorts{
        &messageBox,
        &programStart,
        [] {
            std::fflush(nullptr);
            ExitProcess(EXIT_SUCCESS);
        },
        [] { PostQuitMessage(0); },
    };
}

// The command line as laid out; a web address whose browser is not installed opens with the system's
// default handler instead. A file that cannot be opened is named by its full path in the current directory.
std::optional<std::string> openLink(const LinkTarget& link) {
    if (startProgram(link.windowsCommandLine, link.windowsStyle)) return std::nullopt;
    if (!link.isFile) {
        if (openTarget(link.target)) return std::nullopt;
        return link.target;
    }
    wchar_t path[MAX_PATH];
    const DWORD length = GetFullPathNameW(wide(link.target).c_str(), MAX_PATH, path, nullptr);
    return length > 0 && length < MAX_PATH ? narrow(path) : link.target;
}

}  // namespace zolt
