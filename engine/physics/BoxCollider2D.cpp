/*
 * Builds the box from half extents taken as absolute values, so a negative size gives the same
 * rectangle, and passes it to AddPolygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

void BoxCollider2D::SetSize(Vec2 value) {
    size = value;
    Reshape();
}

bool BoxCollider2D::BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const {
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return BodyShape::AddPolygon(
        BodyShape::Transformed({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, frame, offset), out);
}

} // namespace eng
