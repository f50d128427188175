#pragma once
// A decoded picture. Copies share it: assigning a picture to a box refers to the same picture, nothing is
// copied or decoded again.

#include <memory>
#include <utility>

namespace zolt {

class PictureData;

class Picture {
public:
    Picture() = default;  // no picture
    explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    // The picture of a resource path, decoded on first use; later calls share it. No picture for null.
    static Picture fromResource(const char* path);

    bool isNull() const { return data_ == nullptr; }
    // The same picture, not merely an equal one.
    bool operator==(const Picture&) const = default;
    // What the toolkit draws; null for no picture.
    const PictureData* data() const { return data_.get(); }

private:
    std::shared_ptr<const PictureData> data_;
};

}  // namespace zolt
