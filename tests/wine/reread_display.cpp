// Makes Wine's desktop read the X display's settings again, the work area included, as Windows does by
// itself whenever a panel takes or gives back room. Wine 8 reads the work area when its desktop starts and
// after a change of the display's settings; setting the current mode again is such a change.
//
// Usage: reread_display.exe   (its exit code: 0, or the failing DISP_CHANGE code)

#include <windows.h>

#include <cstdio>

int main() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
        std::fputs("reread_display: the display's current mode is unknown\n", stderr);
        return 1;
    }
    const LONG result = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_RESET, nullptr);
    if (result != DISP_CHANGE_SUCCESSFUL) {
        std::fprintf(stderr, "reread_display: the display's settings were not read again (%ld)\n", result);
        return int(result < 0 ? -result : result);
    }
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    std::printf("work area %ld,%ld to %ld,%ld\n", area.left, area.top, area.right, area.bottom);
    return 0;
}
