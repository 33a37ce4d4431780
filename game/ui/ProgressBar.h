#pragma once
// A bar in a frame: the frame's width is the bar's length, the fill inside it shows a fraction. The frame
// keeps a 6-unit rim on each side, so an empty bar still reads as a bar.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class ProgressBar : public eng::Component {
public:
    // Canvas units of frame per unit of length, and the frame's two rims together.
    static constexpr float UNIT_WIDTH = 300;
    static constexpr float RIM = 12;

    eng::Handle<eng::Image> bar;
    eng::Handle<eng::Image> progress;
    float value = 1;

    static void Describe(eng::TypeBuilder<ProgressBar>& t);

    // The frame becomes `length` x 300 + 12 wide, then the fill is redrawn for `length` as the value.
    void SetWidth(float length);
    // Clamped to 0..1; the fill becomes value x (frame width - 12) wide.
    void SetValue(float fraction);

    float FrameWidth() const;
    float FillWidth() const;
};

} // namespace game
