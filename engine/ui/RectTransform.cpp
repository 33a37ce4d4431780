/*
 * Turns anchors, pivot, position and size into screen rectangles. ScreenRect climbs the parents by
 * recursion until it meets the canvas's object or a parent without a RectTransform, and PlaceIn
 * then resolves each level on the way back. Nothing is cached, so a query repeats the climb and
 * sees field changes at once. The offsets are only another view of anchoredPosition and sizeDelta.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace eng {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Keeps the max corner in place, so it is read before the fields it depends on change. With pivot
// 0.5, position 0 and size 100, an offset of -30 gives size 80 and position 10, and the max stays
// at 50.
void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 max = OffsetMax();
    sizeDelta = {max.x - offset.x, max.y - offset.y};
    anchoredPosition = {offset.x + sizeDelta.x * pivot.x, offset.y + sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 min = OffsetMin();
    sizeDelta = {offset.x - min.x, offset.y - min.y};
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

Canvas* RectTransform::FindCanvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

// With default fields, an 800 by 600 parent at 0,0 and a scale of 2, the anchors meet at 400,300
// and the result is 200 by 200 at 300,200.
Rect RectTransform::PlaceIn(const Rect& parent, float scale) const {
    // Screen y points down while anchors count up from the parent's bottom edge.
    float left = parent.x + anchorMin.x * parent.w;
    float right = parent.x + anchorMax.x * parent.w;
    float bottom = parent.y + parent.h - anchorMin.y * parent.h;
    float top = parent.y + parent.h - anchorMax.y * parent.h;
    // Only sizeDelta and anchoredPosition are scaled; the span between the anchors is already in
    // screen pixels.
    float width = (right - left) + sizeDelta.x * scale;
    float height = (bottom - top) + sizeDelta.y * scale;
    float pivotX = left + (right - left) * pivot.x + anchoredPosition.x * scale;
    float pivotY = bottom - (bottom - top) * pivot.y - anchoredPosition.y * scale;
    return {pivotX - pivot.x * width, pivotY - (1 - pivot.y) * height, width, height};
}

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = FindCanvas();
    if (!canvas) return {};
    // The canvas object itself covers the screen; everything below it is placed in its parent's rectangle.
    if (canvas->gameObject() == gameObject()) return canvas->ScreenRect();
    GameObject* parent = gameObject()->Parent();
    RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // A parent without a RectTransform ends the climb: the object is placed in the whole canvas,
    // even if a higher ancestor has a rectangle.
    Rect parentScreen = parentRect ? parentRect->ScreenRect() : canvas->ScreenRect();
    return PlaceIn(parentScreen, canvas->ScaleFactor());
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) const {
    Rect r = ScreenRect();
    corners[0] = {r.x, r.y + r.h};
    corners[1] = {r.x, r.y};
    corners[2] = {r.x + r.w, r.y};
    corners[3] = {r.x + r.w, r.y + r.h};
}

Vec2 RectTransform::RectSize() const {
    Canvas* canvas = FindCanvas();
    float scale = canvas ? canvas->ScaleFactor() : 1;
    Rect r = ScreenRect();
    return {r.w / scale, r.h / scale};
}

bool RectTransform::IsVisible() const {
    return gameObject()->ActiveInHierarchy() && Enabled();
}

} // namespace eng
