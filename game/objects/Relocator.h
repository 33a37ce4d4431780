#pragma once
// Relocators carry a container (and everything under it) along a chain of waypoints. Each waypoint says how
// long the container rests there and how long it then takes to reach the next one; the chain may loop, and
// one that ends stops the container at its last point. Several relocators on one path are staggered by their
// time offsets. A container with a body and a MoveTo is moved through the physics and carries its riders.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class RelocatorPoint : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "RelocatorPoint";

    // Seconds of travel from here to the next point, and of rest here before leaving.
    float moveDuration = 5;
    float sleepDuration = 0;
    eng::Handle<RelocatorPoint> targetPoint;

    static void Describe(eng::TypeBuilder<RelocatorPoint>& t) {
        t.Field("moveDuration", &RelocatorPoint::moveDuration);
        t.Field("sleepDuration", &RelocatorPoint::sleepDuration);
        t.Field("targetPoint", &RelocatorPoint::targetPoint);
    }
};

class Relocator : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Relocator";

    eng::Handle<RelocatorPoint> startPoint;
    // Where in the first leg's rest this relocator starts, in seconds.
    float timeOffset = 0;
    // What is carried; its own object when none is named.
    eng::Handle<eng::GameObject> container;

    static void Describe(eng::TypeBuilder<Relocator>& t) {
        t.Field("startPoint", &Relocator::startPoint).Field("timeOffset", &Relocator::timeOffset);
        t.Field("container", &Relocator::container);
        t.Op("GoToNextPoint", &Relocator::GoToNextPoint);
    }

    // Starts the next leg at once, from the point being approached.
    void GoToNextPoint();

    RelocatorPoint* BasePoint() const { return basePoint.Get(); }
    RelocatorPoint* TargetPoint() const { return targetPoint.Get(); }
    float Phase() const { return phase; }

protected:
    void Start() override;
    // In the physics step: game time, none while paused, and the carried bodies move with the step.
    void FixedUpdate() override;

private:
    void Step(float seconds);
    void PlaceContainer(eng::Vec3 at);
    // A leg that cannot end (a negative travel time) switches the relocator off with an error.
    bool CheckLeg();

    eng::Handle<RelocatorPoint> basePoint;
    eng::Handle<RelocatorPoint> targetPoint;
    float phase = 0;
};

} // namespace game
