// Buttons, doors, keys, gliding platforms, spikes and saws in a real scene with physics and sound: what
// presses a button and what releases it, each kind's timing, the doors' sounds and their doorway, keys,
// the spikes' cycle, the saws' path, and misconfigured objects switched off with an error.
#include "../actors/TestDoubles.h"
#include "CharacterStandIn.h"
#include "ObjectsFixture.h"

#include "game/objects/Buttons.h"
#include "game/objects/Door.h"
#include "game/objects/DoorKey.h"
#include "game/objects/Hazards.h"
#include "game/objects/MoveTo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A switchable object that writes down what it was told.
struct SwitchSpy : eng::Component, game::IActiveObject {
    std::vector<bool> calls; // true: Activate
    void Activate() override { calls.push_back(true); }
    void Deactivate() override { calls.push_back(false); }
    int Count(bool on) const {
        int n = 0;
        for (bool c : calls)
            n += c == on;
        return n;
    }
};

// Puts single objects into a live physics world and drives them by moving crates about. A crate
// does not fall, so it presses a button by being placed over it and lets go by being moved to x 5.
// Each move needs a few frames before the contact is noticed, which is why Frames follows every
// placement. What the object did is then read from its own state, from the spy it switches, and
// from the sounds played.
class BunkerObjectsTest : public ObjectsTest {
protected:
    // A floating crate of one box, on the default layer.
    eng::GameObject* Crate(eng::Vec2 at, const std::string& name = "Crate") {
        eng::GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(at);
        // Without gravity the crate stays exactly where a test puts it, so only the test decides
        // when a contact begins or ends.
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return o;
    }
    // A button of kind T at the origin, switching one spy.
    template <class T> T* Button(SwitchSpy** spy) {
        // The area is 1 wide and 0.5 high, large enough for two crates side by side.
        T* b = Area<T>({0, 0}, {1, 0.5f});
        b->gameObject()->template AddComponent<eng::SpriteRenderer>()->SetSprite("off");
        b->spriteOn = "on";
        b->spriteOff = "off";
        eng::GameObject* target = world().CreateObject("Target");
        *spy = target->AddComponent<SwitchSpy>();
        // The button is given the object and not the spy, so it has to find the switchable
        // component on it by itself.
        b->iActiveObjects.emplace_back(target);
        return b;
    }
    // The object must have a sprite renderer; there is no check.
    static std::string Sprite(const eng::Component* c) {
        return c->gameObject()->GetComponent<eng::SpriteRenderer>()->SpriteName();
    }
    // The door is a root with two children, one for each state. Only the closed one has a
    // collider, so showing it is what blocks the way. The fields are filled in before a frame
    // runs, because the door sets its children by isOpen when it starts.
    game::Door* MakeDoor(const std::string& name, bool open) {
        eng::GameObject* root = world().CreateObject(name);
        eng::GameObject* shut = world().CreateObject(name + "-closed");
        shut->transform().SetParent(&root->transform(), false);
        shut->AddComponent<eng::BoxCollider2D>()->SetSize({1, 3});
        eng::GameObject* gap = world().CreateObject(name + "-open");
        gap->transform().SetParent(&root->transform(), false);
        auto* door = root->AddComponent<game::Door>();
        door->isOpen = open;
        door->doorOpen = eng::Handle<eng::GameObject>(gap);
        door->doorClosed = eng::Handle<eng::GameObject>(shut);
        return door;
    }
    // A character's stand-in: a floating box on the players' layer.
    eng::GameObject* Character(eng::Vec2 at) {
        // A crate with the tag, layer and component of a character. The doorway test needs one,
        // while buttons and keys also answer to a plain crate.
        eng::GameObject* o = Crate(at, "Character");
        o->SetTag("Player");
        o->SetLayer(eng::Layers::NameToLayer("Player"));
        o->AddComponent<CharacterStandIn>();
        return o;
    }
};

TEST_F(BunkerObjectsTest, AButtonHoldsWhileAnyBodyRestsOnItAndDropsTheDestroyed) {
    SwitchSpy* spy = nullptr;
    auto* button = Button<game::InstantButton>(&spy);
    // The button starts in this frame with nothing on it, so later changes of picture and sound
    // come from the crates alone.
    Frames(1);
    EXPECT_EQ(Sprite(button), "off") << "the start leaves the picture alone";
    // The crates cover x from -0.45 to 0.05 and from -0.05 to 0.45, so both lie on the button,
    // which spans -0.5 to 0.5.
    eng::GameObject* a = Crate({-0.2f, 0});
    eng::GameObject* b = Crate({0.2f, 0});
    Frames(2);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Sprite(button), "on");
    EXPECT_EQ(spy->calls, std::vector<bool>{true}) << "two bodies, one press";

    a->transform().SetPosition(eng::Vec2{5, 0});
    Frames(2);
    EXPECT_TRUE(button->IsPressed()) << "one body still on it";
    EXPECT_EQ(spy->calls.size(), 1u);

    // Destroyed while lying on it: no leave is heard, yet the button lets go in the next frame.
    world().Destroy(b);
    // The button has to find out by itself that the body is gone, so frames must run before it can
    // let go.
    Frames(2);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Sprite(button), "off");
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, false}));
    // One sound for each change of state, although two bodies came and went.
    EXPECT_EQ(SoundsNamed("button-on"), 1);
    EXPECT_EQ(SoundsNamed("button-off"), 1);
}

TEST_F(BunkerObjectsTest, AOneTimeButtonStaysPressedAndItsDoorStaysOpen) {
    SwitchSpy* spy = nullptr;
    auto* button = Button<game::DoorButton>(&spy);
    // Keeps the button from being released: moving the crate off later changes neither the picture
    // nor the door.
    button->isOnlyOn = true;
    game::Door* door = MakeDoor("Door", false);
    // The button switches this door as well as the objects in its list, so the door and the spy
    // are both checked.
    button->door = eng::Handle<game::Door>(door, door->gameObject());
    eng::GameObject* crate = Crate({0, 0});
    Frames(2);
    EXPECT_TRUE(door->isOpen);
    crate->transform().SetPosition(eng::Vec2{5, 0});
    Frames(3);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Sprite(button), "on");
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(spy->calls, std::vector<bool>{true});
    EXPECT_EQ(SoundsNamed("button-on"), 2) << "a door button clicks twice";
    EXPECT_EQ(SoundsNamed("door-open"), 1);
}

// Presses for `hold` seconds, then leaves; what the spy was told by then and at the end.
struct DelayCase {
    const char* name;
    bool activating; // a DelayActivateButton; otherwise a DelayDeactivateButton
    // Both in seconds. A delay of 0 or less means the button acts at once.
    float delay, hold;
    // The first is read while the crate still lies there, the second more than a second after it
    // has left.
    std::vector<bool> afterHold, atEnd;
    // Checked only for the kind that delays its release, as the other has no countdown to ask
    // about.
    bool tickingAfterRelease;
};

TEST_F(BunkerObjectsTest, DelayedButtonsKeepTheirTiming) {
    // With delay 0.5 and hold 0.7 the activation comes at 0.5 s and the release as the crate
    // leaves. With hold 0.3 the crate leaves first: the activation never comes, but Deactivate is
    // still sent, so the spy ends with a single false.
    const std::vector<DelayCase> cases = {
        {"held past the delay", true, 0.5f, 0.7f, {true}, {true, false}, false},
        {"left before the delay", true, 0.5f, 0.3f, {}, {false}, false},
        {"no delay acts at once", true, 0, 0.1f, {true}, {true, false}, false},
        {"deactivates after the delay", false, 0.5f, 0.3f, {true}, {true, false}, true},
        {"no delay deactivates at once", false, -1, 0.3f, {true}, {true, false}, false},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchSpy* spy = nullptr;
        game::SimpleButton* button = nullptr;
        // The delay is set through the concrete type, and the pointer to the shared base is kept
        // for the rest of the loop.
        if (c.activating) {
            auto* b = Button<game::DelayActivateButton>(&spy);
            b->delay = c.delay;
            button = b;
        } else {
            auto* b = Button<game::DelayDeactivateButton>(&spy);
            b->delay = c.delay;
            // This kind gets a sound source of its own for the ticking of its countdown.
            auto* tick = b->gameObject()->template AddComponent<eng::AudioSource>();
            tick->SetClipPath("Audio/Sounds/button-on");
            button = b;
        }
        eng::GameObject* crate = Crate({0, 0});
        Frames(Seconds(c.hold));
        EXPECT_EQ(spy->calls, c.afterHold);
        crate->transform().SetPosition(eng::Vec2{5, 0});
        Frames(2);
        // Null for the activating kind, which skips the check.
        if (auto* d = dynamic_cast<game::DelayDeactivateButton*>(button)) {
            EXPECT_EQ(d->IsTicking(), c.tickingAfterRelease);
        }
        // Twice the longest delay in the table, so any countdown has run out by the end.
        Frames(Seconds(1));
        EXPECT_EQ(spy->calls, c.atEnd);
        if (auto* d = dynamic_cast<game::DelayDeactivateButton*>(button)) {
            EXPECT_FALSE(d->IsTicking());
        }
        // Every case builds at the origin, so all three objects must go, and a frame must pass,
        // before the next button is made there.
        world().Destroy(button->gameObject());
        world().Destroy(spy->gameObject());
        world().Destroy(crate);
        Frames(1);
    }
}

TEST_F(BunkerObjectsTest, PressingADelayedReleaseAgainCancelsItsCountdown) {
    SwitchSpy* spy = nullptr;
    auto* button = Button<game::DelayDeactivateButton>(&spy);
    button->delay = 0.5f;
    button->gameObject()->AddComponent<eng::AudioSource>()->SetClipPath("Audio/Sounds/button-on");
    eng::GameObject* crate = Crate({0, 0});
    Frames(3);
    crate->transform().SetPosition(eng::Vec2{5, 0});
    // Half of the countdown: it is running, but has not yet switched anything off.
    Frames(Seconds(0.25f));
    EXPECT_TRUE(button->IsTicking());
    crate->transform().SetPosition(eng::Vec2{0, 0});
    // Well past the moment the first countdown would have ended, so a countdown that was only
    // paused would show up as a false.
    Frames(Seconds(1));
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, true})) << "activated again, never deactivated";
    // A cancelled countdown leaves no time behind.
    EXPECT_FLOAT_EQ(button->TimeToDeactive(), 0);
}

TEST_F(BunkerObjectsTest, DoorsSoundOnlyWhatChangesAndAKeyOpensThemAll) {
    game::Door* a = MakeDoor("DoorA", false);
    game::Door* b = MakeDoor("DoorB", true);
    game::Door* c = MakeDoor("DoorC", false);
    // On starting, each door shows the child that fits isOpen and hides the other.
    Frames(1);
    EXPECT_FALSE(a->doorOpen->ActiveSelf());
    EXPECT_TRUE(a->doorClosed->ActiveSelf());
    EXPECT_TRUE(b->doorOpen->ActiveSelf());
    a->Deactivate();
    EXPECT_EQ(SoundsNamed("door-close"), 0) << "closing a closed door is silent";

    // The key lies at x 10, away from the doors at the origin, so a crate can touch it without
    // touching them.
    auto* key = Area<game::DoorKey>({10, 0}, {0.5f, 0.5f});
    // One door goes in the single field and two in the list, to show that the key opens both
    // kinds.
    key->door = eng::Handle<game::Door>(a, a->gameObject());
    key->doors = {eng::Handle<game::Door>(b, b->gameObject()), eng::Handle<game::Door>(c, c->gameObject())};
    // A handle turns false once its object is destroyed, whereas the plain pointer must not be
    // used after the pickup.
    eng::Handle<eng::GameObject> keyObject(key->gameObject());
    Frames(1);
    // An ordinary crate on the default layer is enough to take the key.
    Crate({10, 0});
    Frames(2);
    EXPECT_FALSE(keyObject);
    for (game::Door* d : {a, b, c}) {
        EXPECT_TRUE(d->isOpen);
        EXPECT_TRUE(d->doorOpen->ActiveSelf());
        EXPECT_FALSE(d->doorClosed->ActiveSelf());
    }
    // Door b was open already and still counts, so three sounds for three doors. Opening is not
    // silent when nothing changes, but closing is.
    EXPECT_EQ(SoundsNamed("door-open"), 3) << "an open door sounds again";
    EXPECT_EQ(SoundsNamed("pick"), 1);
    EXPECT_EQ(CountNamed("PickUpEffect"), 1);

    b->Deactivate();
    EXPECT_FALSE(b->isOpen);
    EXPECT_EQ(SoundsNamed("door-close"), 1);
}

TEST_F(BunkerObjectsTest, ADoorWaitsForItsDoorwayToClearBeforeClosing) {
    game::Door* door = MakeDoor("Door", true);
    // He stands at the origin, inside the space the closed door's 1 by 3 slab would fill.
    eng::GameObject* hero = Character({0, 0});
    Frames(2);
    // The request is kept and not refused: the door stays open with the close pending, and carries
    // it out once he is gone.
    door->Deactivate();
    Frames(3);
    EXPECT_TRUE(door->isOpen);
    EXPECT_TRUE(door->IsClosePending());
    EXPECT_EQ(SoundsNamed("door-close"), 0);
    // The slab reaches only to x 0.5, so at 3 he is clear of it.
    hero->transform().SetPosition(eng::Vec2{3, 0});
    Frames(3);
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->doorClosed->ActiveSelf());
    EXPECT_EQ(SoundsNamed("door-close"), 1);

    // Opened again while a close waits: the close is forgotten.
    door->Activate();
    hero->transform().SetPosition(eng::Vec2{0, 0});
    Frames(2);
    door->Deactivate();
    // No frame runs between the two calls, so the close is still waiting when the door is told to
    // open.
    door->Activate();
    // Leaving the doorway is what would carry out a waiting close, so a door still open after this
    // proves it was dropped.
    hero->transform().SetPosition(eng::Vec2{3, 0});
    Frames(3);
    EXPECT_TRUE(door->isOpen);
}

TEST_F(BunkerObjectsTest, AGlidingPlatformCarriesWhatStandsOnIt) {
    eng::GameObject* platform = world().CreateObject("Platform");
    platform->SetLayer(eng::Layers::NameToLayer("Ground"));
    // Kinematic, so the hero's weight does not push it down and only MoveTo moves it.
    platform->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    platform->AddComponent<eng::BoxCollider2D>()->SetSize({4, 0.5f});
    auto* move = platform->AddComponent<game::MoveTo>();
    move->speedDir = {2, 0, 0};
    // Just above the platform's top, which is at 0.25, half of its height.
    game::PlayerController* hero = Hero({0, 0.3f});
    // Half a second for him to land, so the starting x is read while he is at rest.
    Frames(30);
    const float startX = hero->transform().Position().x;
    EXPECT_NEAR(platform->transform().Position().x, 0, 1e-4f) << "still until switched on";
    move->Activate();
    // Half a second at 2 units a second is 1 unit. One frame is about 0.033 units, which the
    // tolerance below allows for.
    Frames(Seconds(0.5f));
    move->Deactivate();
    Frames(5);
    EXPECT_NEAR(platform->transform().Position().x, 1, 0.05f);
    EXPECT_NEAR(hero->transform().Position().x - startX, 1, 0.1f) << "the rider went along";
}

// Spikes at the origin over a target; (onTime, offTime, delay), then whether they are out at sample times.
struct SpikeCase {
    const char* name;
    // In seconds. Spikes are in for onTime and then out for offTime: the uneven case, 1 and 3, is
    // in until 1 s and out from 1 s to 4 s.
    float onTime, offTime, delay;
    // The times must rise, since the test only steps forward.
    std::vector<std::pair<float, bool>> outAt;
};

TEST_F(BunkerObjectsTest, SpikesCycleWithTheirPhaseAndHurtWhenTheyComeOut) {
    // The delay moves the start along the cycle, here 4 s long. Delay 3 starts 3 s in, so the
    // spikes are out for 1 s, in for 2 and out again at 3. Delay 6 wraps to 2 and starts them just
    // coming out; delay -1 wraps to 3. With both times 0 there is no cycle and they stay out.
    const std::vector<SpikeCase> cases = {
        {"defaults", 2, 2, 0, {{0.1f, false}, {1.9f, false}, {2.1f, true}, {3.9f, true}, {4.1f, false}}},
        {"delay 3 starts out", 2, 2, 3, {{0.1f, true}, {0.9f, true}, {1.1f, false}, {3.1f, true}}},
        {"delay 6 as delay 2", 2, 2, 6, {{0.1f, true}, {1.9f, true}, {2.1f, false}}},
        {"uneven", 1, 3, 0, {{0.9f, false}, {1.1f, true}, {3.9f, true}, {4.1f, false}}},
        {"negative delay wraps", 2, 2, -1, {{0.1f, true}, {0.9f, true}, {1.1f, false}}},
        {"no cycle stays out", 0, 0, 0, {{0.1f, true}, {5, true}}},
    };
    for (const SpikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* spikes = Area<game::Spikes>({0, 0}, {1, 0.5f}, "Enemy");
        spikes->onTime = c.onTime;
        spikes->offTime = c.offTime;
        spikes->delay = c.delay;
        spikes->damage = 3;
        TargetSpy* target = [&]() {
            eng::GameObject* o = Crate({0, 0}, "Target");
            // The spikes are on the Enemy layer and the target on the Player layer, and the target
            // lies on them the whole time.
            o->SetLayer(eng::Layers::NameToLayer("Player"));
            return o->AddComponent<TargetSpy>();
        }();
        float t = 0;
        int outings = 0;
        bool wasOut = false;
        for (auto [at, out] : c.outAt) {
            // Stops at the first frame at or after the sample time. The samples keep about 0.1 s
            // from each change, so a frame more or less does not alter the answer.
            while (t < at) {
                Frames(1);
                t += 1.0f / 60;
                // Counts each change from in to out. As wasOut begins false, spikes that start out
                // count as one outing.
                if (spikes->IsOut() && !wasOut) ++outings;
                wasOut = spikes->IsOut();
            }
            EXPECT_EQ(spikes->IsOut(), out) << "at " << at;
        }
        // One hit for each outing: lying on spikes that stay out does not hurt again.
        EXPECT_EQ(static_cast<int>(target->damages.size()), outings) << "hurt each time they came out";
        world().Destroy(spikes->gameObject());
        world().Destroy(target->gameObject());
        Frames(1);
    }
}

TEST_F(BunkerObjectsTest, SpikesWarnBeforeComingOut) {
    auto* spikes = Area<game::Spikes>({0, 0}, {1, 0.5f}, "Enemy");
    spikes->gameObject()->AddComponent<eng::SpriteRenderer>();
    spikes->spriteIn = "in";
    spikes->spriteWarn = "warn";
    spikes->spriteOut = "out";
    // The times are left at their defaults. The picture is read at 1 s, at 1.7 s, shortly before
    // the spikes come out at 2 s, and at 2.2 s.
    Frames(Seconds(1));
    EXPECT_EQ(Sprite(spikes), "in");
    EXPECT_FALSE(spikes->IsWarning());
    Frames(Seconds(0.7f));
    EXPECT_TRUE(spikes->IsWarning());
    EXPECT_EQ(Sprite(spikes), "warn");
    Frames(Seconds(0.5f));
    EXPECT_TRUE(spikes->IsOut());
    EXPECT_EQ(Sprite(spikes), "out");
}

TEST_F(BunkerObjectsTest, AMovingSawGoesToItsFirstEndThenShuttles) {
    auto* saw = world().CreateObject("Saw")->AddComponent<game::MovingSaw>();
    eng::GameObject* blade = world().CreateObject("Blade");
    // Off the line between the ends and beyond the second one, so the first trip differs from all
    // the later ones.
    blade->transform().SetPosition(eng::Vec2{5, 1});
    eng::GameObject* l1 = world().CreateObject("L1");
    l1->transform().SetPosition(eng::Vec2{0, 0});
    eng::GameObject* l2 = world().CreateObject("L2");
    l2->transform().SetPosition(eng::Vec2{3, 0});
    eng::GameObject* rail = world().CreateObject("Rail");
    saw->target = eng::Handle<eng::GameObject>(blade);
    saw->limit1 = eng::Handle<eng::GameObject>(l1);
    saw->limit2 = eng::Handle<eng::GameObject>(l2);
    saw->rail = eng::Handle<eng::GameObject>(rail);
    saw->speed = 6;
    Frames(1);
    // The saw lays the rail itself: its middle is halfway between 0 and 3, and its scale is the
    // distance between the ends.
    EXPECT_NEAR(rail->transform().Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(rail->transform().LocalScale().x, 3, 1e-4f) << "the rail spans both ends";

    // Begins at the blade's starting x, so the check below means it never went further out than it
    // began.
    float maxX = 5;
    std::vector<float> xs;
    for (int i = 0; i < Seconds(1.6f); ++i) {
        Frames(1);
        xs.push_back(blade->transform().Position().x);
    }
    // From (5, 1) to (0, 0) is about 5.1 units: under a second at 6 a second, then 0.5 s to the other end.
    EXPECT_EQ(saw->CurrentLimit(), l1) << "0.85 s to limit1, 0.5 s to limit2, and on the way back";
    for (float x : xs)
        maxX = std::max(maxX, x);
    EXPECT_LE(maxX, 5.0001f);
    const auto minIt = std::min_element(xs.begin(), xs.end());
    EXPECT_NEAR(*minIt, 0, 1e-4f) << "stops exactly on the end";
    // Searched only from the lowest point on. Over the whole run the highest x would be near 5,
    // where the blade started, and not the second end.
    EXPECT_NEAR(*std::max_element(minIt, xs.end()), 3, 1e-4f);
    // The blade began at y 1, and is now on the line between the ends.
    EXPECT_NEAR(blade->transform().Position().y, 0, 1e-4f);
}

TEST_F(BunkerObjectsTest, ARoundSawSpinsAndHurtsOnTouch) {
    auto* saw = Area<game::RoundSaw>({0, 0}, {1, 1}, "Enemy");
    saw->damage = 4;
    saw->rotateSpeed = 600;
    Frames(Seconds(0.5f));
    // 600 degrees a second for half a second is 300. The sign is dropped, so either direction
    // passes, and the tolerance of 12 covers one frame's turn of 10 degrees.
    EXPECT_NEAR(std::fmod(std::fabs(saw->transform().Rotation()), 360.0f), 300, 12);
    eng::GameObject* o = Crate({0, 0}, "Target");
    o->SetLayer(eng::Layers::NameToLayer("Player"));
    auto* target = o->AddComponent<TargetSpy>();
    Frames(3);
    // A single hit, although the target has stayed on the saw for several frames.
    EXPECT_EQ(target->damages, std::vector<std::int32_t>{4});
}

TEST_F(BunkerObjectsTest, ObjectsMissingAPartAreSwitchedOffWithAnError) {
    struct Case {
        const char* name;
        // Builds the object with one part missing and returns its component, through which the
        // test reaches the object.
        std::function<eng::Component*()> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"door without pictures", [&]() { return world().CreateObject("D")->AddComponent<game::Door>(); },
         "doorOpen"},
        {"button without renderer",
         [&]() {
             return Area<game::InstantButton>({0, 0}, {1, 1});
         },
         "sprite renderer"},
        {"door button without door",
         [&]() {
             // Button needs somewhere to put the spy, but this case does not look at it. The
             // button is complete except for its door.
             SwitchSpy* spy = nullptr;
             return Button<game::DoorButton>(&spy);
         },
         "door"},
        {"spikes without box", [&]() { return world().CreateObject("S")->AddComponent<game::Spikes>(); },
         "box collider"},
        {"saw without ends", [&]() { return world().CreateObject("M")->AddComponent<game::MovingSaw>(); },
         "limit1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so an error logged by an earlier object can't satisfy a
        // later one.
        eng::LogCapture log;
        eng::Component* o = c.make();
        Frames(Seconds(3));
        // The object is switched off and not destroyed, so it can still be asked for its state and
        // name.
        EXPECT_FALSE(o->gameObject()->ActiveSelf());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.says));
        // The error has to name the object as well as the missing part, so that it can be found in
        // a level.
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, o->gameObject()->Name()));
    }
}

} // namespace

namespace {

TEST_F(BunkerObjectsTest, AShippedDoorBlocksAHeroUntilItOpens) {
    Ground();
    // The door is placed from the game's own Objects/Door and not built by MakeDoor, so its real
    // collider and size are what stops the hero.
    eng::GameObject* doorObject = Place("Objects/Door", {3, 0});
    ASSERT_NE(doorObject, nullptr);
    auto* door = doorObject->GetComponent<game::Door>();
    game::PlayerController* hero = Hero({0, 0.02f}, "Characters/Gorvan");
    Frames(10);
    // The key stays down until the end: he is already pushing at the slab when it opens and needs
    // no new press to walk through.
    Key(SDLK_RIGHT, true);
    Frames(Seconds(2));
    EXPECT_LT(hero->transform().Position().x, 3) << "the closed slab stops him";
    door->Activate();
    Frames(Seconds(1.5f));
    // Past the door's place at x 3 by a full unit, so he did not just creep into the frame.
    EXPECT_GT(hero->transform().Position().x, 4) << "through the open frame";
    Key(SDLK_RIGHT, false);
}

TEST_F(BunkerObjectsTest, AShippedTimedButtonTicksOnItsSoundChannel) {
    eng::GameObject* o = Place("Objects/DelayDeactivateButton", {0, 0});
    ASSERT_NE(o, nullptr);
    auto* button = o->GetComponent<game::DelayDeactivateButton>();
    eng::GameObject* target = world().CreateObject("Target");
    auto* spy = target->AddComponent<SwitchSpy>();
    button->iActiveObjects.emplace_back(target);
    eng::GameObject* crate = Crate({0, 0.2f});
    Frames(3);
    EXPECT_FALSE(button->IsTicking());
    // The countdown begins when the crate leaves, not when it arrives, so the ticking is checked
    // on both sides of this move.
    crate->transform().SetPosition(eng::Vec2{5, 0});
    Frames(3);
    EXPECT_TRUE(button->IsTicking());
    EXPECT_EQ(o->GetComponent<eng::AudioSource>()->Channel(), game::AudioController::SOUND_CHANNEL);
    // Uses the delay stored in the placed object, so the test holds if that number changes. The
    // three frames already run make sure the countdown is over.
    Frames(Seconds(button->delay));
    EXPECT_FALSE(button->IsTicking());
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, false}));
}

} // namespace
