#pragma once
// Collision shapes in a body's own space, checked before they reach Box2D, which aborts on degenerate input
// (polygons without area, more than 8 corners, chain points closer than its tolerance): convex polygons,
// circles, open chains and closed loops. Colliders describe their geometry through these helpers.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <vector>

namespace eng {

struct BodyShape {
    enum class Kind { Polygon, Circle, Chain, Loop };

    Kind kind = Kind::Polygon;
    std::vector<Vec2> points; // polygon corners (counter-clockwise), chain or loop vertices
    Vec2 center;              // circle
    float radius = 0;         // circle

    // Points closer than this are merged: Box2D refuses shorter chain segments and welds polygon corners.
    static constexpr float MIN_SEGMENT = 0.0075f;
    static constexpr float MIN_AREA = 1e-5f;
    static constexpr int MAX_POLYGON_CORNERS = 8;

    // A simple polygon of either winding, split into convex pieces when it is concave or has too many
    // corners. False (nothing added) when it encloses no area or crosses itself.
    static bool AddPolygon(const std::vector<Vec2>& points, std::vector<BodyShape>& out);
    static bool AddCircle(Vec2 center, float radius, std::vector<BodyShape>& out);
    // A closed loop collides on the side to the right of its direction of travel, which is the outside of a
    // counter-clockwise loop (y up): solid ground is wound counter-clockwise, holes clockwise. An open chain
    // collides on both sides, and smoothly across its inner vertices either way. False when fewer than 3
    // (loop) or 2 (chain) distinct points are left.
    static bool AddChain(const std::vector<Vec2>& points, bool loop, std::vector<BodyShape>& out);

    // `points` moved by `offset` and then mapped by `frame`.
    static std::vector<Vec2> Transformed(const std::vector<Vec2>& points, const Affine2& frame, Vec2 offset);
    // Positive for counter-clockwise polygons.
    static float SignedArea(const std::vector<Vec2>& polygon);
    // Triangles of a simple counter-clockwise polygon (ear clipping); empty when it crosses itself.
    static std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> polygon);
};

} // namespace eng
