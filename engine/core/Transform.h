#pragma once
// Placement of a scene object: local position (with z for drawing order), rotation about z in degrees and
// scale, relative to the parent. A negative x scale mirrors the object and its children. The hierarchy
// (parent and ordered children) lives here.

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace eng {

class GameObject;

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
    static Affine2 FromTRS(Vec2 t, float degrees, Vec2 s);
};

class Transform {
public:
    explicit Transform(GameObject* object) : owner(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner; }

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    void SetLocalPosition(Vec2 p) { localPosition = {p.x, p.y, localPosition.z}; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 s) { localScale = s; }

    // World placement.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p.x, p.y, Position().z}); }
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 LossyScale() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().ApplyVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return WorldToLocal().ApplyVector(world); }
    // The object's right direction in the world (mirroring flips it).
    Vec2 Right() const { return TransformVector({1, 0}).Normalized(); }
    Vec2 Up() const { return TransformVector({0, 1}).Normalized(); }

    Transform* Parent() const { return parent; }
    Transform* Root();
    // keepWorld: the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    // A descendant by name or by path "Body/Arm"; searches inactive children too.
    Transform* Find(const std::string& path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class World;
    void DetachFromParent();

    GameObject* owner;
    Vec3 localPosition;
    float localRotation = 0;
    Vec2 localScale{1, 1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

} // namespace eng
