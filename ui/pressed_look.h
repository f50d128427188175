#pragma once
// How keys and labels look while pressed.

#include "platform/controls.h"

namespace zolt {

// The pressed face waits in the twin; every press and every release swaps the key's picture with it,
// through the window's holder. Pictures pass by reference: nothing is copied or decoded.
inline void exchangePictures(PictureBox& key, PictureBox& twin, PictureBox& holder) {
    holder.setPicture(key.picture());
    key.setPicture(twin.picture());
    twin.setPicture(holder.picture());
}

// The label takes one text colour while pressed and another on release.
inline void colourWhilePressed(Label& label, Color pressed, Color resting) {
    label.onMouseDown += [&label, pressed](const MouseArgs&) { label.setForeColor(pressed); };
    label.onMouseUp += [&label, resting](const MouseArgs&) { label.setForeColor(resting); };
}

}  // namespace zolt
