#pragma once
// One finger on the screen as a frame sees it.

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    // Small and reused: the lowest number no other finger on the screen has, so the first finger is 0.
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Ended;
    // Screen pixels, origin at the top left, y pointing down (as SDL reports windows and mice).
    Vec2 position;
};

} // namespace eng
