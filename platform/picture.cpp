#include "platform/picture.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/picture_data.h"

// The program's pictures, decoded once and shared; on scaled screens the same drawn at twice the size.

namespace zolt {

namespace {

// The same picture at twice the size: the path under the sharp pictures' folder; empty for none.
std::string sharpPath(const std::string& path) {
    const Resources* resources = installedResources();
    if (resources == nullptr || resources->pictures == nullptr || resources->sharpPictures == nullptr)
        return {};
    const std::string_view folder = resources->pictures;
    if (!path.starts_with(folder)) return {};
    return resources->sharpPictures + path.substr(folder.size());
}

}  // namespace

Picture Picture::fromResource(const char* path) {
    if (path == nullptr) return {};
    // Never destroyed: the toolkit's pictures must not outlive the toolkit itself at exit.
    static auto& decoded = *new std::map<std::string, std::shared_ptr<const PictureData>, std::less<>>;
    auto it = decoded.find(std::string_view(path));
    if (it == decoded.end()) {
        std::unique_ptr<NativePicture> plain = decodePicture(path, 1);
        it = decoded
                 .emplace(path, plain ? std::make_shared<const PictureData>(path, std::move(plain)) : nullptr)
                 .first;
    }
    return Picture(it->second);
}

const NativePicture& PictureData::forScale(double devicePixelRatio) const {
    if (devicePixelRatio <= 1.0) return *plain_;
    if (!sharpLooked_) {
        sharpLooked_ = true;
        const std::string sharp = sharpPath(path_);
        if (!sharp.empty()) sharp_ = decodePicture(sharp, 2);
    }
    return sharp_ != nullptr ? *sharp_ : *plain_;
}

}  // namespace zolt
