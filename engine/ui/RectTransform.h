#pragma once
// Where a UI object sits inside its parent's rectangle: anchors (normalised corners in the parent, y up),
// a pivot inside the object, a size added to the anchors' span, and a position of the pivot from the
// anchors' point. All sizes are in reference canvas units; the canvas's scale turns them into screen pixels.
// Offsets are the same placement as distances of the object's corners from its anchors.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    static constexpr const char* TYPE_NAME = "RectTransform";

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<RectTransform>& t);

    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The canvas above this object (its own or the nearest ancestor's); null outside any canvas.
    Canvas* FindCanvas() const;
    // The object's rectangle in screen pixels (x right, y down, top-left corner).
    Rect ScreenRect() const;
    // The corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 corners[4]) const;
    // The rectangle for a parent rectangle (screen pixels) and a scale (pixels per canvas unit).
    Rect PlaceIn(const Rect& parent, float scale) const;
    // Size in canvas units, as laid out in the current parent.
    Vec2 RectSize() const;

    bool IsVisible() const;
};

} // namespace eng
