// Starts a program on the X display and times what a person sees of it: when its first window is mapped
// and first painted, when a window of a given name is mapped, its resident memory a second later, and how
// long a typed key takes to show: from a key press sent through XTest to the window's next frame.
// Usage: probe [--second NAME] [--keys N] -- PROGRAM [ARGS...]
// Prints one line: map_ms paint_ms second_ms rss_kb key_ms (second_ms is "-" without --second; key_ms is
// the median of N presses of the digit 5 on the second window, or the first without --second, "-" without
// --keys).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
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

// Waits for the next frame drawn into the window: its next damage. Returns the time waited, or -1.
double nextFrameMs(Display* display, int damageEvent, Window window, double limitMs) {
    const Clock::time_point start = Clock::now();
    while (msSince(start) < limitMs) {
        if (!XPending(display)) {
            usleep(100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            if (damage.drawable == window) return msSince(start);
        }
    }
    return -1;
}

// Drops the events that came so far.
void drain(Display* display, int damageEvent) {
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify)
            XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None, None);
    }
}

// Presses the digit 5 in the window, the given number of times, each after a quiet moment; the median of
// the times from each press to the window's next frame.
double keyToFrameMs(Display* display, int damageEvent, Window window, int presses) {
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    const KeyCode five = XKeysymToKeycode(display, XK_5);
    std::vector<double> times;
    for (int press = 0; press < presses; ++press) {
        usleep(150000);
        drain(display, damageEvent);
        XTestFakeKeyEvent(display, five, True, CurrentTime);
        XFlush(display);
        const double ms = nextFrameMs(display, damageEvent, window, 2000);
        XTestFakeKeyEvent(display, five, False, CurrentTime);
        XFlush(display);
        if (ms >= 0) times.push_back(ms);
    }
    if (times.empty()) return -1;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* second = nullptr;
    int keys = 0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--second") == 0 && i + 1 < argc)
            second = argv[++i];
        else if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc)
            keys = std::atoi(argv[++i]);
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: probe [--second NAME] [--keys N] -- PROGRAM [ARGS...]\n");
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
    Window first = 0, secondWindow = 0;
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
                secondWindow = event.xmap.window;
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (paintMs < 0 && damage.drawable == first && mapMs >= 0) paintMs = msSince(start);
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    const long rss = residentKilobytes(pid);
    double keyMs = -1;
    if (keys > 0 && mapMs >= 0)
        keyMs = keyToFrameMs(display, damageEvent, second ? secondWindow : first, keys);
    kill(pid, SIGTERM);
    int status;
    for (int tries = 0; tries < 50 && waitpid(pid, &status, WNOHANG) == 0; ++tries) usleep(20000);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);

    char secondText[32] = "-", keyText[32] = "-";
    if (second && secondMs >= 0) std::snprintf(secondText, sizeof secondText, "%.1f", secondMs);
    if (keyMs >= 0) std::snprintf(keyText, sizeof keyText, "%.2f", keyMs);
    std::printf("%.1f %.1f %s %ld %s\n", mapMs, paintMs, secondText, rss, keyText);
    return mapMs >= 0 && paintMs >= 0 ? 0 : 1;
}
