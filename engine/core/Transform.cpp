/*
 * Composes and undoes 2D placement along a chain of parents, and maintains the parent and child
 * links. No world value is stored: the world getters walk up to the root from local values, and
 * the world setters turn their argument into local values against the current parent. SetParent
 * therefore reads the world values before relinking and writes them back afterwards.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace eng {

Affine2 Affine2::operator*(const Affine2& o) const {
    // The right operand applies first: parent * child takes a point from the child's space through
    // the parent's.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A zero scale on either axis flattens the map, which then has no inverse; the identity comes
    // back instead.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::FromTRS(Vec2 t, float degrees, Vec2 s) {
    float rad = degrees * DEG2RAD;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Transform::LocalToWorld() const {
    Affine2 local = Affine2::FromTRS(localPosition.XY(), localRotation, localScale);
    return parent ? parent->LocalToWorld() * local : local;
}

Vec3 Transform::Position() const {
    Vec2 p = parent ? parent->TransformPoint(localPosition.XY()) : localPosition.XY();
    float z = localPosition.z;
    // Depth is a plain sum up the chain, untouched by rotation or scale: local z 1 under a parent
    // at 2 gives 3.
    for (Transform* t = parent; t; t = t->parent)
        z += t->localPosition.z;
    return {p, z};
}

void Transform::SetPosition(Vec3 p) {
    float parentZ = 0;
    for (Transform* t = parent; t; t = t->parent)
        parentZ += t->localPosition.z;
    Vec2 local = parent ? parent->InverseTransformPoint(p.XY()) : p.XY();
    localPosition = {local, p.z - parentZ};
}

float Transform::Rotation() const {
    float r = localRotation;
    for (Transform* t = parent; t; t = t->parent)
        r += t->localRotation;
    return r;
}

void Transform::SetRotation(float degrees) {
    localRotation = degrees - (parent ? parent->Rotation() : 0.0f);
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// parent it only approximates the real stretch.
Vec2 Transform::LossyScale() const {
    Vec2 s = localScale;
    for (Transform* t = parent; t; t = t->parent)
        s = {s.x * t->localScale.x, s.y * t->localScale.y};
    return s;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return t;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    // Hanging a transform below itself or its own descendant would close a loop, and the walks up
    // to the root would never end.
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    Vec2 worldScale = LossyScale();
    bool wasActive = owner->ActiveInHierarchy();

    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    owner->GetWorld().OnParentChanged(owner);

    if (keepWorld) {
        Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
        // World scale 2 under a parent scale of 4 becomes local 0.5; a zero parent axis cannot be
        // divided by, so the world value is taken as the local one.
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    if (wasActive != owner->ActiveInHierarchy()) owner->GetWorld().OnActiveChanged(owner);
}

void Transform::DetachFromParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children) {
            // Each path segment is matched among direct children only, and the first live match is
            // taken with no going back: if two children are named Body, only the first is searched
            // for Arm.
            if (child->owner->Name() == name && !child->owner->IsMarkedForDestroy()) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    auto& s = parent->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& s = parent->children;
    // The index counts positions after removal: moving A to 2 in A, B, C leaves B, C and puts A
    // last.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = parent; t; t = t->parent)
        if (t == ancestor) return true;
    return false;
}

} // namespace eng
