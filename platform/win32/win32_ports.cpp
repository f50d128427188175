// The outside effects on Windows: the system's message box, programs started by their command lines (the
// links' too), the shell's handler for addresses, and the end of the program.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <shellapi.h>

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
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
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

}  // namespace

MessageBoxPort& nativeMessageBox() {
    static Win32MessageBox box;
    return box;
}

ProgramStartPort& nativeProgramStart() {
    static Win32ProgramStart start;
    return start;
}

void endProcessNow() {
    ExitProcess(EXIT_SUCCESS);
}

void quitEventLoop() {
    PostQuitMessage(0);
}

std::optional<std::string> nativeOpenLink(const LinkTarget& link) {
    return openByCommandLine(link);
}

namespace {

// A path made full and plain by the system: the current directory's for a relative one, no "." or "..".
std::string fullPath(const std::wstring& path) {
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) return narrow(path);
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    full.resize(written);
    return narrow(full);
}

}  // namespace

std::string pathInCurrentDirectory(std::string_view name) {
    return fullPath(wide(name));
}

std::string pathBesideProgram(std::string_view relative) {
    std::wstring program(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()))) == program.size())
        program.resize(program.size() * 2);
    program.resize(length);
    return fullPath(program.substr(0, program.find_last_of(L"\\/") + 1) + wide(relative));
}

bool fileExists(std::string_view path) {
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace zolt
