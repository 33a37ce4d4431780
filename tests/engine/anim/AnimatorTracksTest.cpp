// Property tracks in a running engine: the transform, active and enabled flags of descendants found by path,
// properties registered by other modules (a sprite's frames, a colour, a camera-like size), stepping and
// blending, and writes only when a value changes.
#include "AnimTestScene.h"

#include <gmock/gmock.h>

namespace {

using animtest::AnimScene;
using animtest::FakeSprite;
using testing::ElementsAre;

class AnimatorTracks : public AnimScene {
protected:
    // Hero/Body/Arm, each with a fake sprite.
    eng::Animator* Rig(const std::string& controller) {
        eng::Animator* a = Animated(controller);
        body = world().CreateObject("Body", a->gameObject());
        arm = world().CreateObject("Arm", body);
        for (eng::GameObject* o : {a->gameObject(), body, arm})
            o->AddComponent<FakeSprite>();
        return a;
    }
    eng::GameObject* body = nullptr;
    eng::GameObject* arm = nullptr;
};

TEST_F(AnimatorTracks, TransformAndFlagsOfDescendantsByPath) {
    Write("Clips/wave", R"({"length": 1, "tracks": [
        {"path": "Body/Arm", "property": "Transform.position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [2, 4]}]},
        {"path": "Body/Arm", "property": "Transform.rotation", "interpolation": "step",
         "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
        {"path": "Body", "property": "Transform.scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 1, "value": [-1, 3]}]},
        {"path": "Body", "property": "FakeSprite.enabled", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
        {"path": "Body/Arm", "property": "GameObject.active", "keys": [{"time": 0, "value": true}, {"time": 0.75, "value": false}]}]})");
    SingleState("Anim/wave", "Clips/wave");
    eng::Animator* a = Rig("Anim/wave");
    arm->transform().SetLocalPosition(eng::Vec3{0, 0, 7});
    Frames(15);
    EXPECT_NEAR(arm->transform().LocalPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(arm->transform().LocalPosition().y, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(arm->transform().LocalPosition().z, 7.0f); // a 2D track keeps the drawing depth
    EXPECT_FLOAT_EQ(arm->transform().LocalRotation(), 0.0f);
    EXPECT_TRUE(body->GetComponent<FakeSprite>()->Enabled());
    Frames(15);
    EXPECT_FLOAT_EQ(arm->transform().LocalRotation(), 90.0f);
    EXPECT_NEAR(body->transform().LocalScale().x, 0.0f, 1e-4);
    EXPECT_NEAR(body->transform().LocalScale().y, 2.0f, 1e-4);
    EXPECT_FALSE(body->GetComponent<FakeSprite>()->Enabled());
    EXPECT_TRUE(arm->ActiveSelf());
    Frames(15);
    EXPECT_FALSE(arm->ActiveSelf());
    Frames(30);
    EXPECT_NEAR(arm->transform().LocalPosition().x, 2.0f, 1e-4); // held at the last key
    // The animator's own object is left alone by tracks for its descendants.
    EXPECT_EQ(a->gameObject()->transform().LocalPosition(), eng::Vec3{});
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
}

TEST_F(AnimatorTracks, SpriteFramesReachARegisteredPropertyAndLoop) {
    Write("Clips/run", R"({"frameRate": 10, "loop": true, "tracks": [
        {"property": "FakeSprite.sprite", "frames": ["Hero#run-0", "Hero#run-1", "Hero#run-2"]}]})");
    SingleState("Anim/run", "Clips/run");
    eng::Animator* a = Rig("Anim/run");
    auto* sprite = a->gameObject()->GetComponent<FakeSprite>();
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 36; ++frame) {
        Frames(1);
        if (shown.empty() || shown.back() != sprite->sprite) shown.push_back(sprite->sprite);
    }
    // Three frames of a tenth of a second (six game frames) each, then round again.
    EXPECT_THAT(shown, ElementsAre("Hero#run-0", "Hero#run-1", "Hero#run-2", "Hero#run-0", "Hero#run-1",
                                   "Hero#run-2", "Hero#run-0"));
    EXPECT_EQ(sprite->spriteWrites, 7);
}

TEST_F(AnimatorTracks, ATrackWritesOnlyWhenItsValueChanges) {
    Write("Clips/idle", R"({"length": 1, "tracks": [{"property": "FakeSprite.sprite", "keys": [
        {"time": 0, "value": "Hero#idle-0"}, {"time": 0.5, "value": "Hero#idle-1"}]}]})");
    SingleState("Anim/idle", "Clips/idle");
    eng::Animator* a = Rig("Anim/idle");
    auto* sprite = a->gameObject()->GetComponent<FakeSprite>();
    Frames(1);
    sprite->sprite = "Hero#hurt"; // code may show another picture while the track holds still
    Frames(10);
    EXPECT_EQ(sprite->sprite, "Hero#hurt");
    Frames(20);
    EXPECT_EQ(sprite->sprite, "Hero#idle-1");
    // Starting the state again writes its first key even though that key's value is unchanged.
    sprite->sprite = "Hero#hurt";
    a->Play("Only");
    Frames(1);
    EXPECT_EQ(sprite->sprite, "Hero#idle-0");
}

TEST_F(AnimatorTracks, ColoursAndNumbersBlendOnRegisteredProperties) {
    Write("Clips/fade", R"({"length": 1, "tracks": [
        {"property": "FakeSprite.color", "keys": [{"time": 0, "value": "#ffffff00"}, {"time": 1, "value": [1, 0, 0, 1]}]},
        {"property": "FakeSprite.size", "keys": [{"time": 0, "value": 5.625}, {"time": 1, "value": 3.625}]}]})");
    SingleState("Anim/fade", "Clips/fade");
    eng::Animator* a = Rig("Anim/fade");
    Frames(30);
    auto* sprite = a->gameObject()->GetComponent<FakeSprite>();
    EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(sprite->size, 4.625f, 1e-4);
}

TEST_F(AnimatorTracks, ATrackWhoseTargetIsMissingWarnsOnceAndTheOthersPlay) {
    Write("Clips/partial", R"({"length": 1, "loop": true, "tracks": [
        {"path": "Tail", "property": "Transform.rotation", "keys": [{"time": 0, "value": 10}]},
        {"path": "Body", "property": "Unregistered.thing", "keys": [{"time": 0, "value": 1}]},
        {"path": "Body", "property": "Transform.rotation", "keys": [{"time": 0, "value": 30}]}]})");
    SingleState("Anim/partial", "Clips/partial");
    eng::LogCapture log;
    Rig("Anim/partial");
    Frames(130); // passes through the loop twice; warnings stay at one per track
    EXPECT_FLOAT_EQ(body->transform().LocalRotation(), 30.0f);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no object at \"Tail\""));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Body\" has no Unregistered"));
}

TEST_F(AnimatorTracks, ATrackThatSwitchesOffItsOwnObjectStopsTheAnimator) {
    Write("Clips/hide", R"({"length": 1, "tracks": [{"property": "GameObject.active", "keys": [
        {"time": 0, "value": true}, {"time": 0.5, "value": false}]}],
        "events": [{"time": 0.5, "op": "OnAppear"}]})");
    SingleState("Anim/hide", "Clips/hide");
    eng::Animator* a = Rig("Anim/hide");
    Frames(40);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_TRUE(Probe(a).calls.empty()); // it went off before the event at the same moment
    a->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_NEAR(a->NormalizedTime(), 1.0f / 60.0f, 1e-4);
}

} // namespace
