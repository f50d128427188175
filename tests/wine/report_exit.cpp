// Starts a Windows program, waits for it, and writes its exit code to the file named by ZOLT_EXIT_REPORT.
// The code is the one the system keeps for the program: a crash shows as its exception code. What happens
// to a Wine process on the host side after its program has ended (the host's dynamic loader can fail an
// assertion there, and the process's status is then 127) does not change it.
//
// The program runs in a job that ends it when this process ends, so that a test that stops its launcher
// stops the program too; programs it starts in turn leave the job, as an uninstaller's copy of itself must.
//
// Usage: report_exit.exe program [argument...]   (the rest of the command line is the program's, as typed)

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The first word of a command line (its quotes kept) and what follows it.
std::pair<std::wstring, std::wstring> firstWord(const wchar_t* line) {
    const wchar_t* end = line;
    bool quoted = false;
    while (*end != L'\0' && (quoted || (*end != L' ' && *end != L'\t'))) {
        if (*end == L'"') quoted = !quoted;
        ++end;
    }
    const wchar_t* rest = end;
    while (*rest == L' ' || *rest == L'\t') ++rest;
    return {std::wstring(line, end), rest};
}

// A program named by its host path (as the build names it) by the path Wine gives that file, as `wine`
// does for the program it starts.
std::wstring windowsPath(const std::wstring& word) {
    std::wstring path = word;
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"')
        path = path.substr(1, path.size() - 2);
    if (path.empty() || path.front() != L'/') return word;
    using ToDos = wchar_t*(CDECL*)(const char*);
    const auto toDos = reinterpret_cast<ToDos>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (toDos == nullptr) return word;
    char host[MAX_PATH * 3] = {};
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, host, sizeof host, nullptr, nullptr);
    wchar_t* dos = toDos(host);
    if (dos == nullptr) return word;
    std::wstring result = L"\"" + std::wstring(dos) + L"\"";
    HeapFree(GetProcessHeap(), 0, dos);
    return result;
}

// What to start: the command line after this program's own name, its first word turned into a Windows path.
std::wstring commandToStart() {
    const std::wstring rest = firstWord(GetCommandLineW()).second;
    if (rest.empty()) return rest;
    auto [program, arguments] = firstWord(rest.c_str());
    std::wstring command = windowsPath(program);
    if (!arguments.empty()) command += L" " + arguments;
    return command;
}

void report(const char* path, const char* text) {
    if (std::FILE* file = std::fopen(path, "w")) {
        std::fputs(text, file);
        std::fclose(file);
    }
}

}  // namespace

int main() {
    const char* reportPath = std::getenv("ZOLT_EXIT_REPORT");
    std::wstring command = commandToStart();
    if (reportPath == nullptr || command.empty()) {
        std::fputs("usage: ZOLT_EXIT_REPORT=file report_exit.exe program [argument...]\n", stderr);
        return 2;
    }

    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    if (job == nullptr ||
        !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        std::fprintf(stderr, "report_exit: no job for the program (error %lu)\n", GetLastError());
        return 2;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        const DWORD error = GetLastError();
        std::fprintf(stderr, "report_exit: cannot start %ls (error %lu)\n", command.c_str(), error);
        report(reportPath, "not started\n");
        return 2;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);

    char text[32];
    std::snprintf(text, sizeof text, "%lu\n", static_cast<unsigned long>(code));
    report(reportPath, text);
    return code == 0 ? 0 : 1;
}
