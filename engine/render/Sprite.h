#pragma once
// One frame of a sprite sheet: which pixels of the sheet's picture it is, where its pivot lies and how many
// of its pixels make a world unit. A placeholder sprite stands in for art that could not be found.

#include "engine/core/Math.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <string>

namespace eng {

class SpriteSheet;

struct Sprite {
    std::string name;       // the full name, "Characters/Gorvan#run-2"
    AtlasRect rect;         // in the sheet's picture, top-left origin
    Vec2 pivot{0.5f, 0.5f}; // normalised within the frame, (0, 0) its bottom-left corner
    float pixelsPerUnit = 16.0f;
    bool placeholder = false;
    bool opaque = false; // every pixel of the frame fully opaque: it can be copied without blending

    Vec2 SizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    // The frame's corners relative to the pivot, in world units before any transform.
    Rect LocalBounds() const {
        Vec2 size = SizeInUnits();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
};

// A sprite together with the sheet that holds its picture, which it keeps alive.
struct SpriteRef {
    std::shared_ptr<const SpriteSheet> sheet;
    const Sprite* sprite = nullptr;

    explicit operator bool() const { return sprite != nullptr; }
    bool operator==(const SpriteRef& o) const { return sprite == o.sprite; }
};

} // namespace eng
