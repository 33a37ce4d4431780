#pragma once
// A chain of segments through `points`: the ground made from solid tile layers, so bodies slide across tile
// seams without snagging. Closed (`loop`, the default) it is the outline of solid ground: wound
// counter-clockwise (y up) around solid parts and clockwise around holes, it collides from outside the solid
// only (a body that ends up inside is let out rather than trapped). Open, it collides on both sides, as an
// EdgeCollider2D does. Mirroring the object keeps the solid side solid.

#include "engine/physics/Collider2D.h"

namespace eng {

class ChainCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE_NAME = "ChainCollider2D";

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    static void Describe(TypeBuilder<ChainCollider2D>& t) {
        Collider2D::Describe(t);
        t.Field("points", &ChainCollider2D::points);
        t.Field("loop", &ChainCollider2D::loop);
    }

protected:
    bool BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const override;

private:
    std::vector<Vec2> points;
    bool loop = true;
};

} // namespace eng
