/*
 * Keeps the line's points and builds them, moved into the body's space, as one open chain of
 * edges.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace eng {

void EdgeCollider2D::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reshape();
}

bool EdgeCollider2D::BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const {
    return BodyShape::AddChain(BodyShape::Transformed(points, frame, offset), false, out);
}

} // namespace eng
