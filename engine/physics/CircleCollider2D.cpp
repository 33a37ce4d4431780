/*
 * Supplies a single circle as the collider's shape, rebuilt through SetRadius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    Reshape();
}

bool CircleCollider2D::BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const {
    // Under a scale of 2 by 1, radius 0.5 becomes 1.
    float scale = std::max(std::hypot(frame.a, frame.b), std::hypot(frame.c, frame.d));
    return BodyShape::AddCircle(frame.Apply(offset), std::fabs(radius) * scale, out);
}

} // namespace eng
