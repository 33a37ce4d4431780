#pragma once
// A simple polygon (either winding, concave allowed: it is split into convex pieces) given by its corners.

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE_NAME = "PolygonCollider2D";

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

    static void Describe(TypeBuilder<PolygonCollider2D>& t) {
        Collider2D::Describe(t);
        t.Field("points", &PolygonCollider2D::points);
    }

protected:
    bool BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const override;

private:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace eng
