// States and transitions in a running engine: exit time at the end of a clip, bool, float and trigger
// conditions, transitions from any state, Play with restart or continue (the last request wins), and an
// animator that starts from its entry state whenever it is enabled.
#include "AnimTestScene.h"

#include <gmock/gmock.h>

namespace {

using animtest::AnimScene;
using testing::ElementsAre;

// Tests set parameters or call Play, step the engine at 60 frames a second and read back
// CurrentState and NormalizedTime; some run the hero controller written here, the others bring a
// small one of their own. Requests and conditions are looked at during a step, so a change shows
// after the next Frames. A state entered by Play also advances in that step, while one entered by
// a transition ends it at time 0.
class AnimatorStates : public AnimScene {
protected:
    AnimatorStates() {
        Write("Clips/second", R"({"length": 1, "loop": true})");
        // Half a second is 30 frames, and the event sits at the very end, so a test can check that
        // it still fires before the state is left.
        Write("Clips/appear", R"({"length": 0.5, "events": [{"time": 0.5, "op": "OnAppear"}]})");
        // Shoot gives its exitTime as 1 and Appear as true; both are expected to leave when their
        // clip ends. Speed counts in Idle and Run alone, so Jump goes back to Idle first even at
        // running speed.
        Write("Anim/hero", R"({
            "parameters": {"IsGround": true, "Speed": 0, "Shoot": "trigger"},
            "entry": "Idle",
            "states": [{"name": "Idle", "clip": "Clips/second"}, {"name": "Run", "clip": "Clips/second"},
                       {"name": "Jump", "clip": "Clips/second"}, {"name": "Shoot", "clip": "Clips/appear"},
                       {"name": "Appear", "clip": "Clips/appear"}, {"name": "Death"}],
            "transitions": [
                {"from": "*", "to": "Jump", "conditions": [{"param": "IsGround", "is": false}]},
                {"from": "*", "to": "Shoot", "conditions": [{"param": "Shoot"}]},
                {"from": "Idle", "to": "Run", "conditions": [{"param": "Speed", "greater": 0.1}]},
                {"from": "Run", "to": "Idle", "conditions": [{"param": "Speed", "less": 0.1}]},
                {"from": "Jump", "to": "Idle", "conditions": [{"param": "IsGround"}]},
                {"from": "Shoot", "to": "Idle", "exitTime": 1},
                {"from": "Appear", "to": "Idle", "exitTime": true}]})");
    }
};

TEST_F(AnimatorStates, BoolFloatAndAnyStateConditionsSwitchAtOnce) {
    eng::Animator* a = Animated("Anim/hero");
    EXPECT_EQ(a->CurrentState(), "Idle"); // enabled: at its entry state before the first frame
    struct Step {
        bool ground;
        float speed;
        const char* expected;
    };
    // Each row starts in the state the row before left. The last two set the same values, yet
    // expect Idle and then Run: one step takes one transition, so Jump needs two frames to reach
    // Run.
    const Step steps[] = {
        {true, 0.05f, "Idle"}, {true, 0.2f, "Run"}, {true, 5, "Run"},  {true, 0.0f, "Idle"},
        {false, 0, "Jump"},    {false, 5, "Jump"},  {true, 5, "Idle"}, {true, 5, "Run"},
    };
    for (const Step& s : steps) {
        a->SetBool("IsGround", s.ground);
        a->SetFloat("Speed", s.speed);
        Frames(1);
        EXPECT_EQ(a->CurrentState(), s.expected) << "ground " << s.ground << ", speed " << s.speed;
    }
    EXPECT_TRUE(a->GetBool("IsGround"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 5.0f);
}

TEST_F(AnimatorStates, ATransitionFromAnyStateDoesNotRestartTheStateItLeadsTo) {
    eng::Animator* a = Animated("Anim/hero");
    a->SetBool("IsGround", false);
    // IsGround stays false throughout, so the condition for Jump holds on all these frames;
    // restarting Jump each time would keep its time near 0.
    Frames(31);
    EXPECT_TRUE(a->IsName("Jump"));
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-4); // entered on frame 1, stepped by the 30 since
}

TEST_F(AnimatorStates, ExitTimeSwitchesRightAfterTheClipsLastEvent) {
    eng::Animator* a = Animated("Anim/hero");
    a->Play("Appear");
    // Play is taken on frame 1, which already moves the clip, so 29 frames reach 29/60 s and frame
    // 30 reaches the end at 0.5 s.
    Frames(29);
    EXPECT_EQ(a->CurrentState(), "Appear");
    Frames(1);
    EXPECT_THAT(Probe(a).FramesOf("OnAppear"), ElementsAre(30));
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.0f);
    Frames(60);
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_EQ(Probe(a).FramesOf("OnAppear").size(), 1u);
}

TEST_F(AnimatorStates, ATriggerFiresItsTransitionOnceAndIsUsedUp) {
    eng::Animator* a = Animated("Anim/hero");
    Frames(1);
    a->SetTrigger("Shoot");
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "Shoot");
    Frames(30);
    EXPECT_EQ(a->CurrentState(), "Idle");
    // Were the trigger still set, the transition from any state would lead back to Shoot in these
    // frames.
    Frames(5);
    EXPECT_EQ(a->CurrentState(), "Idle");
    // Reset before anything takes it: nothing happens.
    a->SetTrigger("Shoot");
    a->ResetTrigger("Shoot");
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "Idle");
}

TEST_F(AnimatorStates, ContinueLeavesAPlayingStateAloneRestartStartsItOver) {
    Write("Anim/pair",
          R"({"states": [{"name": "A", "clip": "Clips/second"}, {"name": "B", "clip": "Clips/second"}]})");
    eng::Animator* a = Animated("Anim/pair");
    Frames(30);
    a->Play("A", eng::Animator::PlayMode::Continue);
    Frames(1);
    EXPECT_NEAR(a->NormalizedTime(), 31.0f / 60.0f, 1e-4);
    // Without a mode Play restarts the state, even the one that is playing.
    a->Play("A");
    Frames(1);
    EXPECT_NEAR(a->NormalizedTime(), 1.0f / 60.0f, 1e-4);
    // Continue on a state that is not playing starts it from its beginning.
    Frames(10);
    a->Play("B", eng::Animator::PlayMode::Continue);
    EXPECT_EQ(a->CurrentState(), "A"); // a request is taken at the animator's next step
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "B");
    EXPECT_NEAR(a->NormalizedTime(), 1.0f / 60.0f, 1e-4);
}

TEST_F(AnimatorStates, TheLastRequestBeforeAStepWins) {
    Write("Anim/pair",
          R"({"states": [{"name": "A", "clip": "Clips/second"}, {"name": "B", "clip": "Clips/second"}]})");
    eng::Animator* a = Animated("Anim/pair");
    Frames(20);
    a->Play("B");
    a->Play("A", eng::Animator::PlayMode::Continue); // A still plays: the earlier restart of B is dropped
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "A");
    // 20 frames before the requests and one after: neither request moved A's time.
    EXPECT_NEAR(a->NormalizedTime(), 21.0f / 60.0f, 1e-4);
    a->Play("A");
    a->Play("B");
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "B");
}

TEST_F(AnimatorStates, AnEventCanJumpTheTimelineToTheNextState) {
    Write("Clips/part1",
          R"({"length": 0.5, "events": [{"time": 0.5, "op": "PlayNext", "arg": "Part2Loop"}]})");
    Write("Clips/part2",
          R"({"length": 1, "loop": true, "events": [{"time": 0, "op": "Say", "arg": "loop"}]})");
    Write(
        "Anim/cutscene",
        R"({"states": [{"name": "Part1", "clip": "Clips/part1"}, {"name": "Part2Loop", "clip": "Clips/part2"}]})");
    eng::Animator* a = Animated("Anim/cutscene");
    // Frame 30 reaches the event at 0.5 s, and the state change it asks for waits for the next
    // step, so Part1 is still current here.
    Frames(30);
    EXPECT_EQ(a->CurrentState(), "Part1");
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "Part2Loop");
    EXPECT_THAT(Probe(a).FramesOf("Say"), ElementsAre(31));
}

TEST_F(AnimatorStates, EnablingStartsFromTheEntryStateAndKeepsParameters) {
    eng::Animator* a = Animated("Anim/hero");
    a->SetFloat("Speed", 1);
    Frames(2);
    ASSERT_EQ(a->CurrentState(), "Run");
    a->SetEnabled(false);
    Frames(3);
    // Set while disabled, and different from the 1 before, so the check below tells the new value
    // from the old one and from the default 0.
    a->SetFloat("Speed", 0.5f);
    a->SetEnabled(true);
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "Run");
    // The same for its object: deactivating it stops the animator, activating starts it over.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    // The animator was in Run, so finding Idle without a frame in between shows that activating
    // itself resets the state.
    EXPECT_EQ(a->CurrentState(), "Idle");
}

TEST_F(AnimatorStates, AnEmptyStateEndsAtOnce) {
    Write("Anim/blank", R"({"states": [{"name": "Hidden"}, {"name": "Shown", "clip": "Clips/second"}],
        "transitions": [{"from": "Hidden", "to": "Shown", "exitTime": 1}]})");
    eng::Animator* a = Animated("Anim/blank");
    EXPECT_EQ(a->CurrentState(), "Hidden");
    // Hidden has no clip and counts as finished from the start, which already meets the exitTime
    // of 1 in the first step.
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "Shown");
}

} // namespace
