// Trigger callbacks: who hears them, in which order, and how enabling, disabling, activating, layer changes,
// reshaping and destruction count.
#include "PhysicsFixture.h"

#include <algorithm>

namespace {

using eng::RigidbodyType2D;
using eng::Vec2;
using Journal = std::vector<std::string>;

// Compares the journal of single frames with the exact lines expected, order included. Most tests
// call Inside for an overlapping area and body, change something, then call Frame, which runs the
// engine once and returns only what was heard in that frame. Changes are therefore judged by the
// state they leave when the frame runs, not one by one as they are made.
class TriggerTest : public PhysicsTest {
protected:
    // A 2 x 2 static trigger area at the origin and a weightless 0.5 x 0.5 body inside it, each recording.
    void Inside(const std::string& triggerLayer = "Default", const std::string& bodyLayer = "Default") {
        area = Make("Area", {0, 0}, triggerLayer);
        areaBox = Box(area, {2, 2}, true);
        Record(area, "area");
        body = Make("Body", {0, 0}, bodyLayer);
        rb = Body(body, RigidbodyType2D::Dynamic, 0);
        bodyBox = Box(body, {0.5f, 0.5f});
        Record(body, "body");
    }

public: // the steps of a table reach them too
    // Null until Inside fills them; tests that build their own scene set only body, or none of
    // them.
    eng::GameObject* area = nullptr;
    eng::GameObject* body = nullptr;
    eng::BoxCollider2D* areaBox = nullptr;
    eng::BoxCollider2D* bodyBox = nullptr;
    eng::Rigidbody2D* rb = nullptr;
};

// The lower-case word is the recorder that heard the callback, the last word the name of the other
// object. Both sides record, so a meeting gives two lines, the area's first.
const Journal ENTER = {"area TriggerEnter Body", "body TriggerEnter Area"};
const Journal STAY = {"area TriggerStay Body", "body TriggerStay Area"};
const Journal EXIT = {"area TriggerExit Body", "body TriggerExit Area"};

TEST_F(TriggerTest, BodyPassingThroughGetsEnterStaysAndOneExit) {
    Inside();
    // Moved out before any frame has run, so the overlap that Inside built is never reported.
    body->transform().SetPosition(Vec2{-3, 0});
    rb->SetVelocity({6, 0}); // 0.1 units a step
    std::vector<Journal> frames;
    // Seventy frames carry the body 7 units, from -3 to 4, well past the point near 1.25 where it
    // leaves the area.
    for (int i = 0; i < 70; ++i)
        frames.push_back(Frame());

    // Each search starts where the previous one ended, and the asserts keep the ranges below from
    // being built on a missing frame.
    auto first = std::find(frames.begin(), frames.end(), ENTER);
    ASSERT_NE(first, frames.end());
    auto last = std::find(first, frames.end(), EXIT);
    ASSERT_NE(last, frames.end());
    // Together the three checks prove a single enter and a single exit: silence before, nothing
    // but stays between, silence after.
    EXPECT_TRUE(std::all_of(frames.begin(), first, [](const Journal& j) { return j.empty(); }));
    EXPECT_TRUE(std::all_of(first + 1, last, [](const Journal& j) { return j == STAY; }));
    EXPECT_TRUE(std::all_of(last + 1, frames.end(), [](const Journal& j) { return j.empty(); }));
    // 2.5 units of overlap (the area's width plus the body's) at 0.1 a step, give or take the skins.
    EXPECT_NEAR(static_cast<double>(last - first), 25.0, 2.0);
}

TEST_F(TriggerTest, OneStepDeliversEntersThenStaysThenExits) {
    // Wide reaches from -10 to 10 and so holds the body at both places; Left and Right each hold
    // it at only one.
    eng::GameObject* wide = Make("Wide", {0, 0});
    Box(wide, {20, 2}, true);
    eng::GameObject* left = Make("Left", {-3, 0});
    Box(left, {1, 1}, true);
    eng::GameObject* right = Make("Right", {3, 0});
    Box(right, {1, 1}, true);
    body = Make("Body", {-3, 0});
    Body(body, RigidbodyType2D::Dynamic, 0);
    Box(body, {0.5f, 0.5f});
    Record(body, "body");
    // Uses up the enters for Wide and Left, so the next frame shows only what the move causes.
    Frame();
    body->transform().SetPosition(
        Vec2{3, 0}); // code moves it: out of one area, into another, still in the wide one
    // Delivery goes by kind, not by area: the enter comes first although the body had to leave
    // Left to get there.
    EXPECT_EQ(Frame(),
              (Journal{"body TriggerEnter Right", "body TriggerStay Wide", "body TriggerExit Left"}));
}

TEST_F(TriggerTest, EnablingDisablingActivatingAndLayersCountAsEnteringAndLeaving) {
    Inside("Detector", "Player");
    EXPECT_EQ(Frame(), ENTER);
    struct Step {
        const char* what;
        std::function<void(TriggerTest&)> act;
        Journal expected;
    };
    // The steps run in order on one scene, each starting from the state the previous one left, so
    // they cannot be reordered or removed singly. The second does nothing, to show that an exit is
    // not repeated.
    const Step steps[] = {
        {"collider off", [](TriggerTest& t) { t.bodyBox->SetEnabled(false); }, EXIT},
        {"collider off, later", [](TriggerTest&) {}, {}},
        {"collider on", [](TriggerTest& t) { t.bodyBox->SetEnabled(true); }, ENTER},
        // The body's own components are inactive with it, so only the area hears.
        {"object off", [](TriggerTest& t) { t.body->SetActive(false); }, {"area TriggerExit Body"}},
        {"object on", [](TriggerTest& t) { t.body->SetActive(true); }, ENTER},
        {"area's object off and on in one frame",
         [](TriggerTest& t) {
             // Both calls happen before the frame runs, so the pair is still touching when it is
             // looked at again and counts as staying.
             t.area->SetActive(false);
             t.area->SetActive(true);
         },
         STAY},
        {"a layer the detector does not see",
         [](TriggerTest& t) { t.body->SetLayer(eng::Layers::NameToLayer("Dead")); }, EXIT},
        {"back to Player", [](TriggerTest& t) { t.body->SetLayer(eng::Layers::NameToLayer("Player")); },
         ENTER},
        {"body simulated off", [](TriggerTest& t) { t.rb->SetSimulated(false); }, EXIT},
        {"body simulated on", [](TriggerTest& t) { t.rb->SetSimulated(true); }, ENTER},
    };
    for (const Step& s : steps) {
        s.act(*this);
        // Exactly one frame per step, so each change must be reported in the very next frame.
        EXPECT_EQ(Frame(), s.expected) << s.what;
    }
}

TEST_F(TriggerTest, ReshapingOrRetypingWhileInsideSendsNoNewEnter) {
    Inside();
    EXPECT_EQ(Frame(), ENTER);
    // Every change leaves the two boxes overlapping, so the only right answer is a stay, even
    // where the collider's shape or body has to be replaced. The changes pile up. The last one
    // sets the type the body already has, which must not count as entering either.
    const std::function<void(TriggerTest&)> changes[] = {
        [](TriggerTest& t) {
            t.bodyBox->SetSize({1, 1});
        },
        [](TriggerTest& t) {
            t.areaBox->SetSize({3, 3});
        },
        [](TriggerTest& t) {
            t.bodyBox->SetOffset({0.2f, 0});
        },
        [](TriggerTest& t) { t.bodyBox->SetFriction(0); },
        [](TriggerTest& t) {
            // The negative x mirrors the box as well as widening it.
            t.body->transform().SetLocalScale({-1.5f, 1});
        },
        // The area's collider moves from a static body of its own to a new one, which then changes type.
        [](TriggerTest& t) { t.Body(t.area, RigidbodyType2D::Kinematic); },
        [](TriggerTest& t) {
            t.area->GetComponent<eng::Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        },
        [](TriggerTest& t) { t.rb->SetBodyType(RigidbodyType2D::Dynamic); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i](*this);
        EXPECT_EQ(Frame(), STAY) << "change " << i;
    }
}

TEST_F(TriggerTest, DestroyedObjectSendsNoExitAndHearsNothingMore) {
    Inside();
    // Takes the enter, so the pair is known to be touching before the body goes.
    Frame();
    world().Destroy(body);
    // The area is still there and recording, yet it hears no exit for a destroyed object; the
    // second frame shows that none arrives late.
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(TriggerTest, ObjectDestroyedDuringDeliveryGetsNoLaterCallbacks) {
    eng::GameObject* first = Make("First", {0, 0});
    Box(first, {2, 2}, true);
    Recorder* firstRecorder = Record(first, "first");
    eng::GameObject* second = Make("Second", {0, 0});
    Box(second, {2, 2}, true);
    Record(second, "second");
    body = Make("Body", {0, 0});
    Body(body, RigidbodyType2D::Dynamic, 0);
    Box(body, {0.5f, 0.5f});
    Record(body, "body");
    // The first area is told first (it was made first) and destroys the body there and then.
    firstRecorder->onTriggerEnter = [this](eng::Collider2D* other) { world().Destroy(other->gameObject()); };
    // The recorder writes its line before it calls the hook, so this one is kept. Without the
    // destruction there would be four lines: the second area's and the body's own two are dropped.
    EXPECT_EQ(Frame(), Journal{"first TriggerEnter Body"});
    // No exit follows for the first area either, although it did hear the enter.
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(TriggerTest, TriggersOfEveryBodyTypeNoticeADynamicBody) {
    struct Case {
        const char* name;
        bool withBody;
        RigidbodyType2D type;
    };
    const Case cases[] = {{"static collider", false, RigidbodyType2D::Static},
                          {"static body", true, RigidbodyType2D::Static},
                          {"kinematic body", true, RigidbodyType2D::Kinematic}};
    float x = 0;
    for (const Case& c : cases) {
        eng::GameObject* t = Make(c.name, {x, 0});
        // Without a body the collider stands alone, and the type in that case goes unused.
        if (c.withBody) Body(t, c.type);
        Box(t, {1, 1}, true);
        Record(t, c.name);
        // The crate falls 2.25 units, from its underside at 2.75 to the area's top at 0.5, which
        // takes about 41 frames of the 60 run below.
        Crate("Crate", {x, 3});
        // Spacing of 5 keeps each crate clear of the other areas.
        x += 5;
    }
    // Stays and exits are filtered out. The crates fall from equal heights, and the enters are
    // expected in the order the areas were made.
    Journal heard;
    for (int i = 0; i < 60; ++i)
        for (auto& line : Frame())
            if (line.find("TriggerEnter") != std::string::npos) heard.push_back(line);
    EXPECT_EQ(heard, (Journal{"static collider TriggerEnter Crate", "static body TriggerEnter Crate",
                              "kinematic body TriggerEnter Crate"}));
}

TEST_F(TriggerTest, CodeMovedTriggerMeetsStaticGround) {
    Ground(0);
    eng::GameObject* bullet = Make("Bullet", {0, 3});
    Body(bullet, RigidbodyType2D::Dynamic, 0);
    Box(bullet, {0.2f, 0.2f}, true);
    Record(bullet, "bullet");
    bool met = false;
    // Fifteen moves of 0.2 bring the bullet from 3 down to 0, so 30 tries are ample.
    for (int i = 0; i < 30 && !met; ++i) {
        Vec2 p = bullet->transform().Position().XY();
        // The drop per frame equals the bullet's height, so it cannot skip over the ground's thin
        // outline between two frames.
        bullet->transform().SetPosition(Vec2{p.x + 0.05f, p.y - 0.2f});
        Journal j = Frame();
        met = std::find(j.begin(), j.end(), "bullet TriggerEnter Ground") != j.end();
        if (met) {
            // Guards against a meeting reported too early, while the bullet is still clearly above
            // the ground.
            EXPECT_LT(bullet->transform().Position().y, 0.2f);
        }
    }
    EXPECT_TRUE(met);
}

TEST_F(TriggerTest, TwoTriggersMeetOnlyWhenTheSettingsSaySo) {
    eng::GameObject* bullet = Make("Bullet", {0, 0}, "Player");
    Body(bullet, RigidbodyType2D::Dynamic, 0);
    Box(bullet, {0.2f, 0.2f}, true);
    Record(bullet, "bullet");
    eng::GameObject* medal = Make("Medal", {0, 0}, "Pickup");
    Box(medal, {1, 1}, true);
    // The two overlap from the start, but both are triggers, so nothing is heard.
    EXPECT_EQ(Frame(), Journal{});
    // This is a copy, so the change counts only once SetMatrix hands it back.
    eng::CollisionMatrix m = physics->Matrix();
    m.SetTriggersMeetTriggers(true);
    physics->SetMatrix(m);
    // A pair that was already overlapping starts with an enter when the settings let it meet. Only
    // the bullet records, hence one line.
    EXPECT_EQ(Frame(), Journal{"bullet TriggerEnter Medal"});
}

} // namespace
