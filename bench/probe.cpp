// Starts a program on the X display and times what a person sees of it: when its first window is mapped
// and first painted, when a window of a given name is mapped, and its resident memory a second later.
// Usage: probe [--second NAME] -- PROGRAM [ARGS...]
// Prints one line: map_ms paint_ms second_ms rss_kb (second_ms is "-" without --second).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowName(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(display, window, &plain) && plain) {
            name = plain;
            XFree(plain);
        }
    }
    return name;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* second = nullptr;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (std::strcmp(argv[i], "--second") == 0 && i + 1 < argc) second = argv[++i];
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: probe [--second NAME] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "probe: no X display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "probe: no DAMAGE extension\n");
        return 2;
    }
    // A window may be gone before the probe gets to watch it; that is no error of the program's.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own output would mix with the probe's line.
        if (const int devNull = open("/dev/null", O_WRONLY); devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execvp(command[0], command);
        _exit(127);
    }

    double mapMs = -1, paintMs = -1, secondMs = -1;
    Window first = 0;
    std::vector<Damage> damages;
    Clock::time_point settled{};
    const double limitMs = 20000;
    while (msSince(start) < limitMs) {
        const bool done = mapMs >= 0 && paintMs >= 0 && (!second || secondMs >= 0);
        if (done && settled == Clock::time_point{}) settled = Clock::now();
        if (done && msSince(settled) >= 1000) break;
        if (!XPending(display)) {
            usleep(200);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // Watch every new top-level window for drawing from its start, before it can be mapped.
            damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
        } else if (event.type == MapNotify && !event.xmap.override_redirect) {
            const double at = msSince(start);
            if (mapMs < 0) {
                mapMs = at;
                first = event.xmap.window;
            } else if (second && secondMs < 0 && windowName(display, event.xmap.window) == second) {
                secondMs = at;
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (paintMs < 0 && damage.drawable == first && mapMs >= 0) paintMs = msSince(start);
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    const long rss = residentKilobytes(pid);
    kill(pid, SIGTERM);
    int status;
    for (int tries = 0; tries < 50 && waitpid(pid, &status, WNOHANG) == 0; ++tries) usleep(20000);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);

    if (second && secondMs >= 0)
        std::printf("%.1f %.1f %.1f %ld\n", mapMs, paintMs, secondMs, rss);
    else
        std::printf("%.1f %.1f - %ld\n", mapMs, paintMs, rss);
    return mapMs >= 0 && paintMs >= 0 ? 0 : 1;
}
