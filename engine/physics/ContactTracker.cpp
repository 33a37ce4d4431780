/*
 * Compares the touching pairs of one step with those of the step before and turns the difference
 * into enter, stay and exit events. The calls go Begin, then Add for each contact, then Finish,
 * which merges the contacts, walks both sorted lists side by side and stores the new pairs for
 * next time. Events refer to their contact points by index into a shared array, which the next
 * Begin clears.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace eng {

bool ContactTracker::Gone(const Collider2D* c) {
    return !c || c->IsMarkedForDestroy() || c->gameObject()->IsMarkedForDestroy();
}

void ContactTracker::Begin() {
    touches.clear();
    points.clear();
}

void ContactTracker::Add(Collider2D* x, Collider2D* y, bool trigger, const ContactPoint2D* contactPoints,
                         int count, Vec2 normalXToY, Vec2 velocityYMinusX) {
    if (Gone(x) || Gone(y) || x == y) return;
    // The collider with the lower creation index becomes a, so a pair has one key whichever way
    // round it is reported. With x at 7 and y at 3 they swap, and a normal of (0, 1) becomes (0,
    // -1).
    bool flip = y->CreationIndex() < x->CreationIndex();
    Touch t;
    t.a = flip ? y : x;
    t.b = flip ? x : y;
    t.key = {t.a->CreationIndex(), t.b->CreationIndex(), trigger};
    t.normal = flip ? -normalXToY : normalXToY;
    t.relativeVelocity = flip ? -velocityYMinusX : velocityYMinusX;
    t.firstPoint = static_cast<std::uint32_t>(points.size());
    t.pointCount = static_cast<std::uint32_t>(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        ContactPoint2D p = contactPoints[i];
        if (flip) p.normal = -p.normal;
        points.push_back(p);
    }
    touches.push_back(t);
}

// Sorts the step's touches by pair and folds the contacts of one pair together, its points made contiguous.
void ContactTracker::MergeTouches() {
    // Stable, so the contact added first supplies the normal and velocity that survive the merge.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& l, const Touch& r) { return l.key < r.key; });
    scratchPoints.clear();
    size_t kept = 0;
    for (size_t i = 0; i < touches.size(); ++i) {
        Touch t = touches[i];
        auto first = static_cast<std::uint32_t>(scratchPoints.size());
        scratchPoints.insert(scratchPoints.end(), points.begin() + t.firstPoint,
                             points.begin() + t.firstPoint + t.pointCount);
        if (kept > 0 && touches[kept - 1].key == t.key) {
            // Equal keys are adjacent after the sort, so the points just appended directly follow
            // the kept touch's own: 2 and then 1 make one run of 3.
            touches[kept - 1].pointCount += t.pointCount;
            continue;
        }
        t.firstPoint = first;
        touches[kept++] = t;
    }
    touches.resize(kept);
    std::swap(points, scratchPoints);
}

std::vector<ContactTracker::Event>& ContactTracker::Finish() {
    MergeTouches();
    events.clear();
    stays.clear();
    exits.clear();
    auto fromTouch = [](const Touch& t, Phase phase) {
        Event e;
        e.phase = phase;
        e.trigger = t.key.trigger;
        e.a = t.a;
        e.b = t.b;
        e.firstPoint = t.firstPoint;
        e.pointCount = t.pointCount;
        e.normal = t.normal;
        e.relativeVelocity = t.relativeVelocity;
        return e;
    };
    size_t i = 0, j = 0;
    while (i < touches.size() || j < previous.size()) {
        // The smaller key at the front is absent from the other list: found in touches it is an
        // enter, found in previous an exit.
        if (j == previous.size() || (i < touches.size() && touches[i].key < previous[j].key)) {
            events.push_back(fromTouch(touches[i++], Phase::Enter));
        } else if (i == touches.size() || previous[j].key < touches[i].key) {
            const Pair& p = previous[j++];
            // A pair with a destroyed side ends without an exit event.
            if (Gone(p.a) || Gone(p.b)) continue;
            Event e;
            e.phase = Phase::Exit;
            e.trigger = p.key.trigger;
            e.a = p.a;
            e.b = p.b;
            exits.push_back(e);
        } else {
            stays.push_back(fromTouch(touches[i++], Phase::Stay));
            ++j;
        }
    }
    events.insert(events.end(), stays.begin(), stays.end());
    events.insert(events.end(), exits.begin(), exits.end());

    previous.clear();
    for (const Touch& t : touches)
        previous.push_back({t.key, t.a, t.b});
    return events;
}

void ContactTracker::Purge(const Collider2D* collider) {
    std::erase_if(previous, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
    // Events are blanked, not erased, so a caller walking the list from Finish keeps its place.
    for (Event& e : events) {
        if (e.a == collider || e.b == collider) {
            e.a = nullptr;
            e.b = nullptr;
        }
    }
}

} // namespace eng
