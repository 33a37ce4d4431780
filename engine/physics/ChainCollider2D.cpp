#include "engine/physics/ChainCollider2D.h"

#include <algorithm>

namespace eng {

void ChainCollider2D::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reshape();
}

void ChainCollider2D::SetLoop(bool value) {
    loop = value;
    Reshape();
}

bool ChainCollider2D::BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const {
    std::vector<Vec2> world = BodyShape::Transformed(points, frame, offset);
    // A mirror turns the winding around; turning the points around too keeps the solid side where it was.
    if (frame.Determinant() < 0) std::reverse(world.begin(), world.end());
    return BodyShape::AddChain(world, loop, out);
}

} // namespace eng
