#include "engine/tiled/OutlineLoops.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng {
namespace {

// Vertices numbered, edges leaving each vertex held contiguously.
struct EdgeGraph {
    std::vector<GridPoint> vertices;
    std::vector<std::size_t> first; // edges leaving vertex v: order[first[v] .. first[v + 1])
    std::vector<std::size_t> targets;
    std::vector<bool> used;

    explicit EdgeGraph(const std::vector<GridEdge>& edges);
    std::size_t VertexOf(GridPoint p) const {
        return static_cast<std::size_t>(std::lower_bound(vertices.begin(), vertices.end(), p) -
                                        vertices.begin());
    }
};

EdgeGraph::EdgeGraph(const std::vector<GridEdge>& edges) {
    for (const GridEdge& e : edges) {
        vertices.push_back(e.from);
        vertices.push_back(e.to);
    }
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    std::vector<GridEdge> sorted = edges;
    std::sort(sorted.begin(), sorted.end());
    first.assign(vertices.size() + 1, 0);
    for (const GridEdge& e : sorted) {
        ++first[VertexOf(e.from) + 1];
        targets.push_back(VertexOf(e.to));
    }
    for (std::size_t v = 1; v < first.size(); ++v)
        first[v] += first[v - 1];
    used.assign(targets.size(), false);
}

// The unused edge leaving `at` that turns furthest left coming in from `from`: it keeps to the solid it
// follows, so solids that only touch at a corner part there.
std::optional<std::size_t> NextEdge(const EdgeGraph& graph, std::size_t from, std::size_t at, bool hasFrom) {
    std::optional<std::size_t> best;
    double bestTurn = 0;
    const GridPoint o = graph.vertices[at];
    const GridPoint in = graph.vertices[from];
    for (std::size_t e = graph.first[at]; e < graph.first[at + 1]; ++e) {
        if (graph.used[e]) continue;
        const GridPoint out = graph.vertices[graph.targets[e]];
        const double dx1 = static_cast<double>(o.x - in.x), dy1 = static_cast<double>(o.y - in.y);
        const double dx2 = static_cast<double>(out.x - o.x), dy2 = static_cast<double>(out.y - o.y);
        const double turn = hasFrom ? std::atan2(dx1 * dy2 - dy1 * dx2, dx1 * dx2 + dy1 * dy2) : 0;
        if (!best || turn > bestTurn) {
            best = e;
            bestTurn = turn;
        }
    }
    return best;
}

// Walks unused edges from `start`; whenever the walk comes back to a vertex already on it, the stretch since
// that vertex is a finished loop that visits each point once.
void WalkFrom(EdgeGraph& graph, std::size_t start, std::vector<long>& onPath,
              std::vector<GridPolygon>& loops) {
    std::vector<std::size_t> path{start};
    onPath[start] = 0;
    std::size_t previous = start;
    bool hasPrevious = false;
    while (true) {
        const std::size_t at = path.back();
        const std::optional<std::size_t> edge = NextEdge(graph, previous, at, hasPrevious);
        if (!edge) break;
        graph.used[*edge] = true;
        const std::size_t to = graph.targets[*edge];
        previous = at;
        hasPrevious = true;
        if (onPath[to] < 0) {
            onPath[to] = static_cast<long>(path.size());
            path.push_back(to);
            continue;
        }
        const auto from = static_cast<std::size_t>(onPath[to]);
        GridPolygon loop;
        for (std::size_t i = from; i < path.size(); ++i)
            loop.push_back(graph.vertices[path[i]]);
        for (std::size_t i = from + 1; i < path.size(); ++i)
            onPath[path[i]] = -1;
        path.resize(from + 1);
        loops.push_back(std::move(loop));
    }
    for (std::size_t v : path)
        onPath[v] = -1; // only `start` is left when ins and outs balance
}

// Drops points lying on the straight line through their neighbours (and spikes that double back).
GridPolygon MergeCollinear(GridPolygon loop) {
    bool changed = true;
    while (changed && loop.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < loop.size() && loop.size() >= 3;) {
            const GridPoint prev = loop[(i + loop.size() - 1) % loop.size()];
            const GridPoint next = loop[(i + 1) % loop.size()];
            if (Cross(prev, loop[i], next) == 0) {
                loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return loop.size() >= 3 ? loop : GridPolygon{};
}

void StartAtLowest(GridPolygon& loop) {
    auto lowest = std::min_element(loop.begin(), loop.end(), [](GridPoint a, GridPoint b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::rotate(loop.begin(), lowest, loop.end());
}

} // namespace

std::vector<GridPolygon> StitchLoops(const std::vector<GridEdge>& edges) {
    EdgeGraph graph(edges);
    std::vector<long> onPath(graph.vertices.size(), -1);
    std::vector<GridPolygon> walked;
    for (std::size_t v = 0; v < graph.vertices.size(); ++v)
        WalkFrom(graph, v, onPath, walked);
    std::vector<GridPolygon> loops;
    for (GridPolygon& loop : walked) {
        GridPolygon merged = MergeCollinear(std::move(loop));
        if (merged.empty()) continue;
        StartAtLowest(merged);
        loops.push_back(std::move(merged));
    }
    std::sort(loops.begin(), loops.end(), [](const GridPolygon& a, const GridPolygon& b) {
        if (a.front().y != b.front().y) return a.front().y < b.front().y;
        if (a.front().x != b.front().x) return a.front().x < b.front().x;
        return a < b;
    });
    return loops;
}

} // namespace eng
