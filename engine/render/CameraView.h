#pragma once
// What one camera sees this frame, and how world points map into the 640x360 picture: the view is twice the
// orthographic half-height tall and 16:9 wide, whatever the window's shape.

#include "engine/core/Math.h"
#include "engine/render/PictureLayout.h"

namespace eng {

struct CameraView {
    Vec2 center;
    float halfHeight = STANDARD_ORTHOGRAPHIC_SIZE;
    float halfWidth = STANDARD_ORTHOGRAPHIC_SIZE * PICTURE_ASPECT;
    float pixelsPerUnit = PICTURE_HEIGHT / (2 * STANDARD_ORTHOGRAPHIC_SIZE); // picture pixels per world unit

    static CameraView Of(Vec2 center, float orthographicSize);

    // The world rectangle in view, bottom-left corner first.
    Rect WorldRect() const {
        return {center.x - halfWidth, center.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
    }
    bool Overlaps(const Rect& world) const;

    // Picture pixels from its top-left corner, y down.
    Vec2 WorldToPicture(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + PICTURE_WIDTH * 0.5f,
                PICTURE_HEIGHT * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 PictureToWorld(Vec2 picture) const {
        return {center.x + (picture.x - PICTURE_WIDTH * 0.5f) / pixelsPerUnit,
                center.y + (PICTURE_HEIGHT * 0.5f - picture.y) / pixelsPerUnit};
    }
};

} // namespace eng
