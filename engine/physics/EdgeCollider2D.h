#pragma once
// An open line through `points` that collides on both sides, with no snags at its inner vertices.

#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE_NAME = "EdgeCollider2D";

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

    static void Describe(TypeBuilder<EdgeCollider2D>& t) {
        Collider2D::Describe(t);
        t.Field("points", &EdgeCollider2D::points);
    }

protected:
    bool BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const override;

private:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace eng
