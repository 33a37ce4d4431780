/*
 * Adds a size to the shared collider: SetSize asks for a rebuild of the live shape, and
 * BuildShapes supplies the rectangle in the body's space.
 */
#pragma once
// A rectangle of `size`, centred on the offset.

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    static constexpr const char* TYPE_NAME = "BoxCollider2D";

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    static void Describe(TypeBuilder<BoxCollider2D>& t) {
        Collider2D::Describe(t);
        t.Field("size", &BoxCollider2D::size);
    }

protected:
    bool BuildShapes(const Affine2& frame, std::vector<BodyShape>& out) const override;

private:
    Vec2 size{1, 1};
};

} // namespace eng
