// The program's pictures as files beside the page: ":/pictures/Frmmain/Pic7.jpg" is
// "pictures/Frmmain/Pic7.jpg" there. The browser decodes them.

#include "platform/web/web_backend.h"

namespace zolt {

std::unique_ptr<NativePicture> decodePicture(std::string_view path, int scale) {
    if (!path.starts_with(":/")) return nullptr;
    return std::make_unique<WebPicture>(std::string(path.substr(2)), scale);
}

}  // namespace zolt
