#include "engine/tiled/OutlineEdges.h"

#include <algorithm>

namespace eng {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

// Every distinct vertex, bucketed on a coarse grid, so that finding the vertices lying on an edge only looks
// at the buckets the edge crosses.
class VertexBuckets {
public:
    VertexBuckets(std::vector<GridPoint> points, std::int64_t cellSize);

    // Vertices strictly inside the edge, ordered from its start to its end.
    std::vector<GridPoint> PointsInside(GridEdge edge) const;

private:
    std::int64_t Index(std::int64_t bx, std::int64_t by) const { return (by - minY) * columns + (bx - minX); }
    void Collect(GridEdge edge, std::int64_t bx, std::int64_t byLow, std::int64_t byHigh,
                 std::vector<GridPoint>& found) const;

    std::int64_t size = 1;
    std::int64_t minX = 0, minY = 0, columns = 1, rows = 1;
    std::vector<std::size_t> starts; // bucket i holds points[starts[i] .. starts[i + 1])
    std::vector<GridPoint> points;
};

VertexBuckets::VertexBuckets(std::vector<GridPoint> all, std::int64_t cellSize)
    : size(std::max<std::int64_t>(cellSize, 1)) {
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    if (all.empty()) return;
    std::int64_t lowX = all.front().x, highX = lowX, lowY = all.front().y, highY = lowY;
    for (GridPoint p : all) {
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y);
        highY = std::max(highY, p.y);
    }
    // Shapes far from their tiles would make a sparse grid huge; coarser buckets keep it near the point
    // count.
    const auto limit = static_cast<std::int64_t>(all.size()) * 4 + 1024;
    while (true) {
        columns = FloorDiv(highX, size) - FloorDiv(lowX, size) + 1;
        rows = FloorDiv(highY, size) - FloorDiv(lowY, size) + 1;
        if (columns <= limit && rows <= limit && columns * rows <= limit) break;
        size *= 2;
    }
    minX = FloorDiv(lowX, size);
    minY = FloorDiv(lowY, size);
    starts.assign(static_cast<std::size_t>(columns * rows + 1), 0);
    for (GridPoint p : all)
        ++starts[static_cast<std::size_t>(Index(FloorDiv(p.x, size), FloorDiv(p.y, size))) + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    points.resize(all.size());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (GridPoint p : all)
        points[next[static_cast<std::size_t>(Index(FloorDiv(p.x, size), FloorDiv(p.y, size)))]++] = p;
}

void VertexBuckets::Collect(GridEdge edge, std::int64_t bx, std::int64_t byLow, std::int64_t byHigh,
                            std::vector<GridPoint>& found) const {
    if (bx < minX || bx >= minX + columns) return;
    const std::int64_t length2 = Dot(edge.from, edge.to, edge.to);
    for (std::int64_t by = std::max(byLow, minY); by <= std::min(byHigh, minY + rows - 1); ++by) {
        const auto bucket = static_cast<std::size_t>(Index(bx, by));
        for (std::size_t i = starts[bucket]; i < starts[bucket + 1]; ++i) {
            const GridPoint p = points[i];
            if (Cross(edge.from, edge.to, p) != 0) continue;
            const std::int64_t along = Dot(edge.from, edge.to, p);
            if (along > 0 && along < length2) found.push_back(p);
        }
    }
}

std::vector<GridPoint> VertexBuckets::PointsInside(GridEdge edge) const {
    std::vector<GridPoint> found;
    if (points.empty()) return found;
    const GridPoint a = edge.from.x <= edge.to.x ? edge.from : edge.to;
    const GridPoint b = edge.from.x <= edge.to.x ? edge.to : edge.from;
    for (std::int64_t bx = FloorDiv(a.x, size); bx <= FloorDiv(b.x, size); ++bx) {
        // The stretch of the edge within this bucket column, and the rows it spans there (rounded outwards).
        const std::int64_t x0 = std::max(a.x, bx * size);
        const std::int64_t x1 = std::min(b.x, (bx + 1) * size);
        std::int64_t yLow = std::min(a.y, b.y), yHigh = std::max(a.y, b.y);
        if (b.x != a.x) {
            const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
            const std::int64_t y0Low = a.y + FloorDiv((x0 - a.x) * dy, dx),
                               y0High = a.y + CeilDiv((x0 - a.x) * dy, dx);
            const std::int64_t y1Low = a.y + FloorDiv((x1 - a.x) * dy, dx),
                               y1High = a.y + CeilDiv((x1 - a.x) * dy, dx);
            yLow = std::min(y0Low, y1Low);
            yHigh = std::max(y0High, y1High);
        }
        Collect(edge, bx, FloorDiv(yLow, size), FloorDiv(yHigh, size), found);
    }
    std::sort(found.begin(), found.end(), [&](GridPoint p, GridPoint q) {
        return Dot(edge.from, edge.to, p) < Dot(edge.from, edge.to, q);
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Where another shape's corner lies on an edge, the edge is cut there so the overlapping stretches match
// exactly.
std::vector<GridEdge> SplitEdges(const std::vector<GridPolygon>& shapes, std::int64_t cellSize) {
    std::vector<GridPoint> all;
    for (const GridPolygon& shape : shapes)
        all.insert(all.end(), shape.begin(), shape.end());
    const VertexBuckets buckets(std::move(all), cellSize);
    std::vector<GridEdge> edges;
    for (const GridPolygon& shape : shapes) {
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const GridEdge edge{shape[i], shape[(i + 1) % shape.size()]};
            GridPoint from = edge.from;
            for (GridPoint cut : buckets.PointsInside(edge)) {
                edges.push_back({from, cut});
                from = cut;
            }
            edges.push_back({from, edge.to});
        }
    }
    return edges;
}

} // namespace

std::vector<GridEdge> BoundaryEdges(const std::vector<GridPolygon>& shapes, std::int64_t cellSize) {
    // Count each undirected stretch with a sign for its direction: neighbours' opposite edges sum to zero.
    struct Signed {
        GridEdge key; // from < to
        int sign;
    };
    std::vector<Signed> signedEdges;
    for (const GridEdge& e : SplitEdges(shapes, cellSize))
        signedEdges.push_back(e.from < e.to ? Signed{e, 1} : Signed{{e.to, e.from}, -1});
    std::sort(signedEdges.begin(), signedEdges.end(),
              [](const Signed& a, const Signed& b) { return a.key < b.key; });
    std::vector<GridEdge> boundary;
    for (std::size_t i = 0; i < signedEdges.size();) {
        std::size_t j = i;
        int net = 0;
        for (; j < signedEdges.size() && signedEdges[j].key == signedEdges[i].key; ++j)
            net += signedEdges[j].sign;
        // Overlapping shapes can stack an edge; keeping the count keeps every vertex's ins and outs balanced.
        const GridEdge& key = signedEdges[i].key;
        for (int k = 0; k < std::abs(net); ++k)
            boundary.push_back(net > 0 ? key : GridEdge{key.to, key.from});
        i = j;
    }
    return boundary;
}

} // namespace eng
