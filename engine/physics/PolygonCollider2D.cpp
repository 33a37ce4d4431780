/*
 * Holds a polygon's corners and turns them, through offset and frame, into body shapes; new
 * corners trigger a reshape.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reshape();
}

bool PolygonCollider2D::BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const {
    return BodyShape::AddPolygon(BodyShape::Transformed(points, frame, offset), out);
}

} // namespace eng
