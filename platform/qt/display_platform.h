#pragma once
// What the program settles in its own environment before the toolkit starts. Which of Qt's window systems
// it asks for: on a Wayland desktop a program cannot place its own windows, but the calculator's windows
// open where their layouts put them; through XWayland they still can. And no session bus of its own
// making: without one, the bus library would start a bus for the display that outlives the calculator.
// Programs it starts receive the environment as the calculator received it.

#include <optional>
#include <string>
#include <vector>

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

// The session bus address to set, or empty to leave the bus library its own way: a bus given by the address
// or at the user's runtime directory is used; with neither, the address turns the bus off, so that no bus
// is started for the display (it would outlive the program). The calculator needs no bus of its own;
// accessibility finds its bus through AT_SPI_BUS_ADDRESS there.
std::string sessionBusAddress(const char* address, bool runtimeDirectoryHasBus);

// The program draws its own look: no desktop theme plugin (the GTK one on a GNOME or Xfce desktop costs
// GTK's libraries, tens of megabytes and a slower start) unless the user names one in QT_QPA_PLATFORMTHEME.
// The environment stays as it is. Before the application object exists.
void useOwnLook();

// Reads this process's variables and sets DBUS_SESSION_BUS_ADDRESS when sessionBusAddress() asks for it.
void chooseSessionBus();

// A variable as the program received it; no value when it was not set.
struct ReceivedVariable {
    std::string name;
    std::optional<std::string> value;
};

// Sets a variable for this program alone; started programs receive it as it was.
void setForThisProgram(const std::string& name, const std::string& value);

// The variables set for this program alone, as they were received.
const std::vector<ReceivedVariable>& receivedEnvironment();

}  // namespace zolt
