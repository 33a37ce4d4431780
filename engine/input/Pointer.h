#pragma once
// The mouse and every touch seen alike, for the interface's pointer events.

#include "engine/core/Math.h"

namespace eng {

// The mouse's pointer id; touches use their finger ids, which are never negative.
constexpr int MOUSE_POINTER_ID = -1;

struct Pointer {
    int id = MOUSE_POINTER_ID;
    bool isMouse = true;
    Vec2 position;     // screen pixels, origin at the top left
    bool down = false; // the primary button or the finger went down this frame
    bool held = false;
    bool up = false; // ... went up this frame
};

} // namespace eng
