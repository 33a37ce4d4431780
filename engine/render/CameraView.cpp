#include "engine/render/CameraView.h"

#include <algorithm>

namespace eng {

CameraView CameraView::Of(Vec2 center, float orthographicSize) {
    CameraView v;
    v.center = center;
    // A size of zero or less would divide by zero; the smallest sensible view stands in for it.
    v.halfHeight = std::max(orthographicSize, 0.001f);
    v.halfWidth = v.halfHeight * PICTURE_ASPECT;
    v.pixelsPerUnit = PICTURE_HEIGHT / (2 * v.halfHeight);
    return v;
}

bool CameraView::Overlaps(const Rect& world) const {
    Rect view = WorldRect();
    return world.x <= view.x + view.w && world.x + world.w >= view.x && world.y <= view.y + view.h &&
           world.y + world.h >= view.y;
}

} // namespace eng
