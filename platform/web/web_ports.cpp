// The outside effects in the page: the message box, modal in the page, the handler going on once it is
// closed; addresses opened in a new tab; the manual beside the page; the end of the program.

#include <emscripten.h>

#include <cstdlib>
#include <vector>

#include "platform/input_calls.h"
#include "platform/web/web_backend.h"

extern "C" {
int zolt_box_show(const char* title, const char* text);
int zolt_box_open(int box);
void zolt_box_wait();
int zolt_box_take_action();
void zolt_end_page(const char* line);
int zolt_open(const char* address);
}

namespace zolt {

namespace {

// The program waits for the box to be closed, as it would on the desktop, asleep between the turns of the
// box's own loop. Each turn does what a screen reader asked for meanwhile and what waits, and ticks the
// timers due (the about window may close); the page's other events do not reach the program.
class WebMessageBox final : public MessageBoxPort {
public:
    void showMessage(std::string_view text, std::string_view title) override {
        const int box = zolt_box_show(std::string(title).c_str(), std::string(text).c_str());
        while (zolt_box_open(box) != 0) {
            zolt_box_wait();
            for (int element = zolt_box_take_action(); element != 0; element = zolt_box_take_action())
                defaultActionOn(element);
            inputWake();
        }
    }
};

// No program is started from a page; addresses open in a new tab that is not handed the calculator's page
// (web_library.js), false when the browser blocked it.
class WebProgramStart final : public ProgramStartPort {
public:
    bool startProgram(std::string_view, WindowStyle) override { return false; }
    bool openTarget(std::string_view target) override { return zolt_open(std::string(target).c_str()) != 0; }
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

// The page cannot look at files without asking its server, and never needs to: the links open the files
// they name without looking first.
bool fileExists(std::string_view) {
    return false;
}

// An address opens in a new tab; a file is the one the page carries beside it (the manual), opened as it is.
std::optional<std::string> nativeOpenLink(const LinkTarget& link) {
    if (!link.isFile || link.besideProgram.empty()) return openWithDesktopHandler(link);
    const std::string file = pathBesideProgram(link.besideProgram);
    if (openTarget(file)) return std::nullopt;
    return file;
}

}  // namespace zolt
