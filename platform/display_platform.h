#pragma once
// Which of Qt's window systems the program asks for. On a Wayland desktop a program cannot place its own
// windows, but the calculator's windows open where their layouts put them; through XWayland they still can.

#include <string>

namespace zolt {

// The variables the choice reads; null means "not set".
struct DisplayEnvironment {
    const char* qpaPlatform;     // QT_QPA_PLATFORM: the user's own choice, always kept
    const char* waylandDisplay;  // WAYLAND_DISPLAY
    const char* x11Display;      // DISPLAY: set by XWayland beside a Wayland session
};

// The platform to set before the application object exists, or empty to leave Qt's own choice.
std::string preferredPlatform(const DisplayEnvironment& environment);

// Reads the variables of this process and sets QT_QPA_PLATFORM when a choice is made.
void choosePlatform();

}  // namespace zolt
