/*
 * Sizes a frame image and the fill image inside it through their RectTransforms. SetWidth writes
 * the frame first, then SetValue reads that width back to size the fill, so a frame resized by
 * other code keeps its old fill until the next SetValue.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

namespace {
eng::RectTransform* RectOf(const eng::Handle<eng::Image>& image) {
    eng::Image* i = image.Get();
    return i ? i->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}
} // namespace

void ProgressBar::Describe(eng::TypeBuilder<ProgressBar>& t) {
    t.Field("bar", &ProgressBar::bar)
        .Field("progress", &ProgressBar::progress)
        .Field("value", &ProgressBar::value);
    t.Op("SetWidth", &ProgressBar::SetWidth).Op("SetValue", &ProgressBar::SetValue);
}

void ProgressBar::SetWidth(float length) {
    if (eng::RectTransform* frame = RectOf(bar)) frame->sizeDelta.x = length * UNIT_WIDTH + RIM;
    // Must follow the frame's resize. A length of 1.5 gives a frame of 462, a value clamped to 1
    // and a fill of 450.
    SetValue(length);
}

void ProgressBar::SetValue(float fraction) {
    value = std::clamp(fraction, 0.0f, 1.0f);
    if (eng::RectTransform* fill = RectOf(progress))
        fill->sizeDelta.x = value * std::max(0.0f, FrameWidth() - RIM);
}

float ProgressBar::FrameWidth() const {
    eng::RectTransform* frame = RectOf(bar);
    return frame ? frame->sizeDelta.x : 0;
}

float ProgressBar::FillWidth() const {
    eng::RectTransform* fill = RectOf(progress);
    return fill ? fill->sizeDelta.x : 0;
}

} // namespace game
