#pragma once
// Turns the pairs of colliders that touch after each physics step into enter, stay and exit events. Pairs are
// compared from step to step, not taken from Box2D's own begin and end notices, so that rebuilding a shape,
// moving a collider to another body or changing a body's type (which make Box2D drop and remake its
// contacts) does not look like leaving and entering again. A pair whose collider is destroyed, or marked
// for destruction, leaves without an exit.

#include "engine/physics/Collision2D.h"

#include <cstdint>
#include <vector>

namespace eng {

class Collider2D;

class ContactTracker {
public:
    enum class Phase { Enter, Stay, Exit };

    struct Event {
        Phase phase = Phase::Stay;
        bool trigger = false;
        Collider2D* a = nullptr; // the collider created first; both null once the event is void
        Collider2D* b = nullptr;
        std::uint32_t firstPoint = 0; // contact points in Points(), normals from a towards b
        std::uint32_t pointCount = 0;
        Vec2 normal;           // from a towards b
        Vec2 relativeVelocity; // b's velocity minus a's
    };

    // One step's touching pairs: Begin, Add for every touching contact (a pair may come in several contacts
    // when a collider has several shapes), then Finish for the events, enters first, then stays, then exits.
    void Begin();
    void Add(Collider2D* x, Collider2D* y, bool trigger, const ContactPoint2D* points, int count,
             Vec2 normalXToY, Vec2 velocityYMinusX);
    std::vector<Event>& Finish();
    const std::vector<ContactPoint2D>& Points() const { return points; }

    // The collider goes without an exit for its pairs; events not yet delivered lose it too.
    void Purge(const Collider2D* collider);
    std::size_t PairCount() const { return previous.size(); }

private:
    struct Key {
        std::uint64_t a = 0, b = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        std::uint32_t firstPoint = 0, pointCount = 0;
        Vec2 normal, relativeVelocity;
    };
    struct Pair {
        Key key;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
    };

    static bool Gone(const Collider2D* c);
    void MergeTouches();

    std::vector<Touch> touches;
    std::vector<ContactPoint2D> points;
    std::vector<ContactPoint2D> scratchPoints;
    std::vector<Pair> previous; // sorted by key
    std::vector<Event> events;
    std::vector<Event> stays, exits;
};

} // namespace eng
