#pragma once
// A circle of `radius` around the offset. Under a non-uniform scale it stays round, sized by the larger axis.

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE_NAME = "CircleCollider2D";

    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(TypeBuilder<CircleCollider2D>& t) {
        Collider2D::Describe(t);
        t.Field("radius", &CircleCollider2D::radius);
    }

protected:
    bool BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const override;

private:
    float radius = 0.5f;
};

} // namespace eng
