#pragma once
// The picture behind a Picture handle: the toolkit's picture, and the same drawn at twice the size for
// scaled screens, decoded when a screen first needs it. Internal to the layer.

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/picture.h"

namespace zolt {

class PictureData {
public:
    PictureData(std::string path, std::unique_ptr<NativePicture> plain)
        : path_(std::move(path)), plain_(std::move(plain)) {}

    const NativePicture& plain() const { return *plain_; }
    // The picture for a screen of that many device pixels to the logical pixel: on a scaled screen the
    // one drawn at twice the size, where the program has it.
    const NativePicture& forScale(double devicePixelRatio) const;

private:
    std::string path_;
    std::unique_ptr<NativePicture> plain_;
    mutable std::unique_ptr<NativePicture> sharp_;
    mutable bool sharpLooked_ = false;
};

}  // namespace zolt
