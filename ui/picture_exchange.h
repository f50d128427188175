#pragma once

#include "platform/controls.h"

namespace zolt {

// The pressed face waits in the twin; every press and every release swaps the key's picture with it,
// through the window's holder. Pictures pass by reference: nothing is copied or decoded.
inline void exchangePictures(PictureBox& key, PictureBox& twin, PictureBox& holder) {
    holder.setPicture(key.picture());
    key.setPicture(twin.picture());
    twin.setPicture(holder.picture());
}

}  // namespace zolt
