// The outside effects in the page: the message box, modal in the page, the handler going on once it is
// closed; addresses opened in a new tab; files beside the page; the end of the program.

#include <emscripten.h>

#include <cstdlib>
#include <vector>

#include "platform/web/web_backend.h"

extern "C" {
void zolt_box_show(const char* title, const char* text);
int zolt_box_open();
void zolt_set_busy(int busy);
void zolt_end_page(const char* line);
}

namespace zolt {

namespace {

// The program waits for the box to be closed, as it would on the desktop; meanwhile its own timers tick
// (the about window may close) and nothing else reaches it.
class WebMessageBox final : public MessageBoxPort {
public:
    void showMessage(std::string_view text, std::string_view title) override {
        zolt_box_show(std::string(title).c_str(), std::string(text).c_str());
        zolt_set_busy(1);
        while (zolt_box_open() != 0) {
            emscripten_sleep(15);
            fireDueTimers();
        }
        zolt_set_busy(0);
    }
};

// No program is started from a page; addresses open in a new tab.
class WebProgramStart final : public ProgramStartPort {
public:
    bool startProgram(std::string_view, WindowStyle) override { return false; }
    bool openTarget(std::string_view target) override {
        val opened = val::global("window").call<val>("open", std::string(target), std::string("_blank"));
        return !opened.isNull() && !opened.isUndefined();
    }
};

}  // namespace

MessageBoxPort& nativeMessageBox() {
    static WebMessageBox box;
    return box;
}

ProgramStartPort& nativeProgramStart() {
    static WebProgramStart start;
    return start;
}

void endPage(const char* line) {
    zolt_end_page(line);
}

void endProcessNow() {
    endPage("Zolt计算器已退出。");
    emscripten_force_exit(EXIT_SUCCESS);
}

void quitEventLoop() {
    endPage("Zolt计算器已退出。");
}

// Files are beside the page; the program's own folder is taken to be bin/ there, as installed, so that
// "../share/doc/zolt/manual/index.html" is the manual shipped with the page.
std::string pathInCurrentDirectory(std::string_view name) {
    return std::string(name);
}

std::string pathBesideProgram(std::string_view relative) {
    std::vector<std::string> parts{"bin"};
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string part(relative.substr(start, end - start));
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string path;
    for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
    return path;
}

// Asked of the page's own server, as the page would fetch the file.
bool fileExists(std::string_view path) {
    val request = val::global("XMLHttpRequest").new_();
    request.call<void>("open", std::string("HEAD"), std::string(path), false);
    request.call<void>("send");
    const int status = request["status"].as<int>();
    return status >= 200 && status < 300;
}

}  // namespace zolt
