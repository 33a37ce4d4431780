// Relocators, the teleport shimmer and the trolling marker in a real scene: a container rests and travels leg
// by leg on the waypoints' own timings, staggered by its offset and jumping ahead on GoToNextPoint; a leg
// that could never end is an error that switches the relocator off; the shimmer grows to its size in a
// second of steps, paused or not.
#include "ObjectsFixture.h"

#include "game/objects/Relocator.h"
#include "game/objects/TeleportAnimator.h"

#include "engine/core/Log.h"

#include <cmath>

namespace {

using game::Relocator;
using game::RelocatorPoint;

class RelocatorTest : public ObjectsTest {
protected:
    RelocatorPoint* Point(const std::string& name, eng::Vec2 at, float sleep, float move) {
        eng::GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        auto* p = o->AddComponent<RelocatorPoint>();
        p->sleepDuration = sleep;
        p->moveDuration = move;
        return p;
    }
    static void Link(RelocatorPoint* from, RelocatorPoint* to) {
        from->targetPoint = eng::Handle<RelocatorPoint>(to, to->gameObject());
    }
    Relocator* Carry(eng::GameObject* container, RelocatorPoint* start, float offset) {
        auto* r = world().CreateObject("Relocator")->AddComponent<Relocator>();
        r->container = eng::Handle<eng::GameObject>(container);
        r->startPoint = eng::Handle<RelocatorPoint>(start, start->gameObject());
        r->timeOffset = offset;
        return r;
    }
    // Runs to `seconds` since the first frame of play.
    void RunTo(float seconds) {
        while (played < Seconds(seconds)) {
            Frames(1);
            ++played;
        }
    }
    int played = 0;
};

// A (rest 1, travel 2) -> B (rest 0, travel 4) -> A: a second's rest at A, at B two seconds later, away at
// once and back at A four seconds after that, resting again. An offset starts the clock that far in.
TEST_F(RelocatorTest, TheContainerRestsAndTravelsOnEachPointsOwnTimings) {
    RelocatorPoint* a = Point("A", {0, 0}, 1, 2);
    RelocatorPoint* b = Point("B", {4, 2}, 0, 4);
    Link(a, b);
    Link(b, a);
    eng::GameObject* plain = world().CreateObject("Crate");
    eng::GameObject* staggered = world().CreateObject("Staggered");
    eng::GameObject* rider = world().CreateObject("Rider", plain); // what is placed under it goes along
    rider->transform().SetLocalPosition(eng::Vec2{0, 1});
    Carry(plain, a, 0);
    Carry(staggered, a, 0.5f);
    Frames(1); // the relocators start
    const struct {
        float at;
        float x, staggeredX;
    } samples[] = {
        {0.4f, 0, 0},    // both resting at A
        {1.0f, 0, 1},    // the staggered one is a quarter of the way
        {2.0f, 2, 3},    // halfway to B
        {2.5f, 3, 4},    // the staggered one has arrived
        {3.0f, 4, 3.5f}, // at B, and leaving it at once
        {5.0f, 2, 1.5f}, // halfway back
        {7.0f, 0, 0},    // at A again
        {7.6f, 0, 0.2f}, // resting a second there; the staggered one has left
        {8.5f, 1, 2},    // on the way to B once more
    };
    for (const auto& s : samples) {
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        RunTo(s.at);
        EXPECT_NEAR(plain->transform().Position().x, s.x, 0.05f);
        EXPECT_NEAR(plain->transform().Position().y, s.x / 2, 0.05f) << "a straight line";
        EXPECT_NEAR(staggered->transform().Position().x, s.staggeredX, 0.05f);
        EXPECT_NEAR(rider->transform().Position().x, s.x, 0.05f);
    }
}

TEST_F(RelocatorTest, GoToNextPointStartsTheNextLegAtOnceAndAnEndedChainStops) {
    RelocatorPoint* a = Point("A", {0, 0}, 10, 1);
    RelocatorPoint* b = Point("B", {3, 0}, 0, 1);
    RelocatorPoint* c = Point("C", {3, 3}, 0, 1); // the end of the chain
    Link(a, b);
    Link(b, c);
    eng::GameObject* box = world().CreateObject("Box");
    Relocator* r = Carry(box, a, 0);
    Frames(Seconds(1));
    EXPECT_NEAR(box->transform().Position().x, 0, 1e-4f) << "resting its ten seconds";
    r->GoToNextPoint();
    EXPECT_EQ(r->BasePoint(), b);
    EXPECT_EQ(r->TargetPoint(), c);
    EXPECT_FLOAT_EQ(r->Phase(), 0);
    Frames(Seconds(3));
    EXPECT_NEAR(box->transform().Position().y, 3, 1e-3f);
    EXPECT_EQ(r->TargetPoint(), nullptr);
    Frames(Seconds(1));
    EXPECT_NEAR(box->transform().Position().y, 3, 1e-3f) << "stopped at the last point";
}

TEST_F(RelocatorTest, ALegThatCannotEndIsAnErrorAndALoneRelocatorCarriesItsOwnObject) {
    RelocatorPoint* a = Point("A", {0, 0}, 0, -1);
    RelocatorPoint* b = Point("B", {2, 0}, 0, 1);
    Link(a, b);
    eng::GameObject* box = world().CreateObject("Box");
    Relocator* stuck = Carry(box, a, 0);
    RelocatorPoint* c = Point("C", {0, 5}, 0, 1);
    RelocatorPoint* d = Point("D", {2, 5}, 0, 1);
    Link(c, d);
    auto* lift = world().CreateObject("Lift")->AddComponent<Relocator>();
    lift->startPoint = eng::Handle<RelocatorPoint>(c, c->gameObject());
    eng::LogCapture log;
    Frames(Seconds(0.5f));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "negative moveDuration"));
    EXPECT_FALSE(stuck->gameObject()->ActiveSelf()) << "switched off";
    EXPECT_NEAR(box->transform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(lift->transform().Position().x, 1, 0.05f) << "halfway from C to D";
}

TEST_F(RelocatorTest, TheShimmerGrowsInASecondOfStepsWhilePausedAndItsRingsSpin) {
    eng::GameObject* shimmer = world().CreateObject("Teleport");
    shimmer->transform().SetLocalScale(eng::Vec2{2, 3});
    eng::GameObject* ring = world().CreateObject("Ring", shimmer);
    auto* effect = shimmer->AddComponent<game::TeleportAnimator>();
    effect->t1 = eng::Handle<eng::GameObject>(ring);
    eng::Time::SetTimeScale(services(), 0); // the character choice holds the game
    Frames(1);
    EXPECT_GT(effect->Progress(), 0);
    EXPECT_LT(std::abs(shimmer->transform().LocalScale().x), 0.2f) << "it starts from nothing";
    Frames(Seconds(1) + 1);
    EXPECT_FLOAT_EQ(shimmer->transform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(shimmer->transform().LocalScale().y, 3);
    EXPECT_NEAR(std::fmod(ring->transform().LocalRotation(), 360.0f),
                std::fmod(150.0f * (Seconds(1) + 2) / 60, 360.0f), 0.5f);
}

} // namespace
