/*
 * Keeps the installed resource set, which familyFor uses to put bundled font families in place of
 * the families layouts ask for. installResources hands each set to the back end once and caches
 * the outcome. Application makes the native application before installing.
 */
#include "platform/application.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace zolt {

namespace {

const Resources* installed = nullptr;

}  // namespace

const Resources* installedResources() {
    return installed;
}

std::string familyFor(const char* family) {
    // Before any install, the asked family is returned as given, or empty for null.
    if (installed == nullptr) return family != nullptr ? family : "";
    if (family == nullptr) family = installed->defaultFamily;
    for (const BundledFont& font : installed->fonts) {
        if (std::string_view(family) == font.standsFor) return font.family;
    }
    return family;
}

// Each set is taken into use once, and every set given is: a second set's fonts are registered too.
bool installResources(const Resources& resources) {
    // Updated even for a set already used, so familyFor always consults the latest set given.
    installed = &resources;
    static std::vector<std::pair<const Resources*, bool>> used;
    for (const auto& [set, fonts] : used) {
        if (set == &resources) return fonts;
    }
    const bool fonts = useResources(resources);
    used.emplace_back(&resources, fonts);
    return fonts;
}

Application::Application(int& argc, char** argv, const char* id, const Resources& resources)
    : native_(createNativeApplication(argc, argv, id)) {
    installResources(resources);
}

Application::~Application() = default;

int Application::run() {
    return native_->run();
}

}  // namespace zolt
