// Which clock an animator follows: scaled animators stop with the game at time scale 0, unscaled ones (the
// characters' appear and fade-out during the character choice) play on; speeds scale time.
#include "AnimTestScene.h"

#include <gmock/gmock.h>

namespace {

using animtest::AnimScene;
using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorClock : public AnimScene {
protected:
    AnimatorClock() {
        Write("Clips/pulse", R"({"length": 0.5, "loop": true, "events": [
            {"time": 0, "op": "Say", "arg": "begin"}, {"time": 0.25, "op": "OnAppear"}]})");
        SingleState("Anim/pulse", "Clips/pulse");
    }
};

TEST_F(AnimatorClock, UnscaledPlaysAtTimeScaleZeroWhileScaledStops) {
    eng::Animator* scaled = Animated("Anim/pulse", "Scaled");
    eng::Animator* unscaled = Animated("Anim/pulse", "Unscaled");
    unscaled->SetUpdateMode(eng::AnimatorUpdateMode::Unscaled);
    eng::Time::SetTimeScale(services(), 0);
    Frames(60);
    EXPECT_THAT(Probe(unscaled).FramesOf("OnAppear"), ElementsAre(15, 45));
    EXPECT_THAT(Probe(unscaled).FramesOf("Say"), ElementsAre(1, 30, 60));
    // Not even the event at 0 of the state it entered: no time has passed for it.
    EXPECT_THAT(Probe(scaled).calls, IsEmpty());
    EXPECT_FLOAT_EQ(scaled->NormalizedTime(), 0.0f);
    EXPECT_NEAR(unscaled->NormalizedTime(), 2.0f, 1e-4);

    eng::Time::SetTimeScale(services(), 1);
    Frames(15);
    EXPECT_THAT(Probe(scaled).FramesOf("Say"), ElementsAre(61));
    EXPECT_THAT(Probe(scaled).FramesOf("OnAppear"), ElementsAre(75));
}

TEST_F(AnimatorClock, HalfTimeScaleHalvesAScaledAnimatorsPace) {
    eng::Animator* a = Animated("Anim/pulse");
    eng::Time::SetTimeScale(services(), 0.5f);
    Frames(60);
    EXPECT_THAT(Probe(a).FramesOf("OnAppear"), ElementsAre(30));
}

TEST_F(AnimatorClock, AnimatorAndStateSpeedsMultiply) {
    SingleState("Anim/fastPulse", "Clips/pulse", R"(, "speed": 2)");
    eng::Animator* a = Animated("Anim/fastPulse");
    a->SetSpeed(1.5f); // three times as fast: a quarter second of clip every 5 frames
    Frames(10);
    EXPECT_THAT(Probe(a).FramesOf("OnAppear"), ElementsAre(5));
    EXPECT_THAT(Probe(a).FramesOf("Say"), ElementsAre(1, 10));
    a->SetSpeed(-1); // no playing backwards: it stands still
    float before = a->NormalizedTime();
    Frames(5);
    EXPECT_FLOAT_EQ(a->NormalizedTime(), before);
}

TEST_F(AnimatorClock, AStepLongerThanSeveralPassesSendsEveryPassInOrder) {
    eng::Animator* a = Animated("Anim/pulse");
    a->SetSpeed(60); // one frame is a whole second: two passes
    Frames(1);
    EXPECT_THAT(Probe(a).Ops(), ElementsAre("Say", "OnAppear", "Say", "OnAppear", "Say"));
}

} // namespace
