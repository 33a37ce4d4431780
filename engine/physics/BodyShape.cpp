/*
 * Turns outlines, circles and point chains into BodyShape pieces, appended to the caller's list.
 * AddPolygon cleans the outline, makes it counter-clockwise, drops straight corners and rejects
 * outlines that are too small or cross themselves. What remains is cut into a fan if convex and
 * into triangles by Triangulate if not. That order matters, because the convexity test and the ear
 * clipping rely on counter-clockwise winding. The Add methods return false when they added
 * nothing.
 */
#include "engine/physics/BodyShape.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Twice the signed area of the triangle o, a, b, positive when the three turn counter-clockwise:
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Drops points that are not finite or too close to the one kept before them (and, for closed shapes, the last
// points too close to the first).
std::vector<Vec2> Distinct(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> out;
    for (Vec2 p : points) {
        if (!Finite(p)) continue;
        if (out.empty() || Vec2::Distance(out.back(), p) >= BodyShape::MIN_SEGMENT) out.push_back(p);
    }
    // An outline that repeats its first point at the end loses the repeat here; the first point
    // itself stays.
    while (closed && out.size() > 1 && Vec2::Distance(out.back(), out.front()) < BodyShape::MIN_SEGMENT)
        out.pop_back();
    return out;
}

// Removes corners lying on the line between their neighbours, so convexity and corner counts are honest.
std::vector<Vec2> WithoutStraightCorners(std::vector<Vec2> poly) {
    bool removed = true;
    while (removed && poly.size() > 3) {
        removed = false;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 prev = poly[(i + poly.size() - 1) % poly.size()], next = poly[(i + 1) % poly.size()];
            float span = Vec2::Distance(prev, next);
            // Cross divided by span is the corner's distance from the line, so for neighbours at
            // least one unit apart this is a distance tolerance of 1e-6.
            if (std::fabs(Cross(prev, poly[i], next)) <= 1e-6f * std::max(span, 1.0f)) {
                poly.erase(poly.begin() + static_cast<long>(i));
                removed = true;
                // The erase shifts indices and gives the adjoining corners new neighbours, so the
                // scan starts over.
                break;
            }
        }
    }
    return poly;
}

// Needs a left turn at each corner, so a straight corner fails. A five-pointed star drawn in one
// stroke would pass, which is why IsSimple has to run first.
bool IsConvex(const std::vector<Vec2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i)
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) <= 0) return false;
    return true;
}

// Each segment's ends must lie strictly on opposite sides of the other; merely touching or
// overlapping does not count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// No two edges that are not neighbours cross.
bool IsSimple(const std::vector<Vec2>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The last edge ends at corner 0, where the first begins, so these two are neighbours.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }
    return true;
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so a corner touching
// an ear's edge blocks that ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

void AddConvexPiece(std::vector<Vec2> piece, std::vector<BodyShape>& out) {
    if (piece.size() < 3 || BodyShape::SignedArea(piece) < BodyShape::MIN_AREA) return;
    BodyShape s;
    s.kind = BodyShape::Kind::Polygon;
    s.points = std::move(piece);
    out.push_back(std::move(s));
}

} // namespace

// The shoelace sum: a counter-clockwise unit square gives 1, the same square run clockwise -1.
float BodyShape::SignedArea(const std::vector<Vec2>& poly) {
    float twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// The offset is added before the frame applies, so it is in the points' own space and gets
// transformed with them.
std::vector<Vec2> BodyShape::Transformed(const std::vector<Vec2>& points, const Affine2& frame, Vec2 offset) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(frame.Apply(p + offset));
    return out;
}

// Expects at least three corners in counter-clockwise order, as the last step reads three without
// checking. An outline of n corners gives at most n - 2 triangles.
std::vector<std::vector<Vec2>> BodyShape::Triangulate(std::vector<Vec2> poly) {
    std::vector<std::vector<Vec2>> triangles;
    // Each pass clips one ear; a polygon that crosses itself runs out of ears.
    while (poly.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < poly.size() && !clipped; ++i) {
            size_t ip = (i + poly.size() - 1) % poly.size(), in = (i + 1) % poly.size();
            Vec2 a = poly[ip], b = poly[i], c = poly[in];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < poly.size() && empty; ++j)
                if (j != ip && j != i && j != in && InTriangle(poly[j], a, b, c)) empty = false;
            if (!empty) continue;
            triangles.push_back({a, b, c});
            poly.erase(poly.begin() + static_cast<long>(i));
            clipped = true;
        }
        // Triangles already clipped are thrown away too, so a failed outline gives no partial
        // result.
        if (!clipped) return {};
    }
    if (Cross(poly[0], poly[1], poly[2]) > 0) triangles.push_back(poly);
    return triangles;
}

bool BodyShape::AddPolygon(const std::vector<Vec2>& points, std::vector<BodyShape>& out) {
    std::vector<Vec2> poly = Distinct(points, true);
    if (poly.size() < 3) return false;
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    poly = WithoutStraightCorners(std::move(poly));
    if (poly.size() < 3 || SignedArea(poly) < MIN_AREA || !IsSimple(poly)) return false;

    // AddConvexPiece drops tiny pieces silently, so only the growth of the list tells whether
    // anything was added.
    size_t before = out.size();
    if (IsConvex(poly)) {
        // A fan of pieces sharing the first corner, each within Box2D's corner limit.
        for (size_t start = 1; start + 1 < poly.size(); start += MAX_POLYGON_CORNERS - 2) {
            std::vector<Vec2> piece{poly[0]};
            // The next piece starts at this one's last corner, so the two share an edge and leave
            // no gap. With a limit of 8, ten corners give 0 to 7 and then 0, 7, 8, 9.
            for (size_t k = start; k < poly.size() && piece.size() < MAX_POLYGON_CORNERS; ++k)
                piece.push_back(poly[k]);
            AddConvexPiece(std::move(piece), out);
        }
    } else {
        for (auto& triangle : Triangulate(poly))
            AddConvexPiece(std::move(triangle), out);
    }
    return out.size() > before;
}

bool BodyShape::AddCircle(Vec2 center, float radius, std::vector<BodyShape>& out) {
    if (!Finite(center) || !std::isfinite(radius) || radius < MIN_SEGMENT) return false;
    BodyShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    out.push_back(std::move(s));
    return true;
}

bool BodyShape::AddChain(const std::vector<Vec2>& points, bool loop, std::vector<BodyShape>& out) {
    std::vector<Vec2> chain = Distinct(points, loop);
    // Counted after cleaning, so points that fall together can leave too few.
    if (chain.size() < (loop ? 3u : 2u)) return false;
    BodyShape s;
    s.kind = loop ? Kind::Loop : Kind::Chain;
    s.points = chain;
    // Copied rather than moved, because the open chain reuses s for its reversed twin. A loop
    // stays a single shape in the caller's point order.
    out.push_back(s);
    if (!loop) {
        // Box2D's chains are one-sided; the same chain run backwards gives the other side, and each keeps the
        // smooth passage over inner vertices that separate edges would lack.
        std::reverse(s.points.begin(), s.points.end());
        out.push_back(std::move(s));
    }
    return true;
}

} // namespace eng
