#pragma once
// The program's run: the toolkit's application object, set up with the program's own fonts, pictures and
// icon, as the program names them.

#include <memory>
#include <span>
#include <string>

namespace zolt {

// A font the program carries as a resource, registered under its own family name and put in the place of
// the family the layouts ask for, so that the text looks the same on every machine.
struct BundledFont {
    const char* resource;
    const char* family;
    const char* standsFor;
};

// Where the build put a file into the program, on a system that keeps resources by number (Windows).
struct NumberedResource {
    const char* path;
    int number;
};

struct Resources {
    std::span<const BundledFont> fonts;
    const char* defaultFamily;  // the application's default font
    double defaultPoints;
    // Pictures under the first folder are drawn from the second, at twice the size, on screens of more than
    // one device pixel to the logical pixel.
    const char* pictures;
    const char* sharpPictures;
    const char* icon;  // resource path of the program's icon
    // The resources by number, where the system keeps them so; null elsewhere.
    const std::span<const NumberedResource>* numbered = nullptr;
};

// The resources installed; null before.
const Resources* installedResources();

// The family a layout's font is drawn in: the program's own font that stands in for it, where it carries
// one; the default family for none.
std::string familyFor(const char* family);

// Registers the set's fonts, makes its default font the application's and takes its picture folders and
// icon; a set given again is not registered again. Needs the application object. False when a font could
// not be registered; its text then falls back to the system's fonts.
bool installResources(const Resources& resources);

class Application {
public:
    // Settles the program's environment, then makes the application object and installs the resources.
    // `id` is the name the desktop knows the program by.
    Application(int& argc, char** argv, const char* id, const Resources& resources);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs until the last window is unloaded; the program's exit status.
    int run();

private:
    std::unique_ptr<class NativeApplication> native_;
};

}  // namespace zolt
