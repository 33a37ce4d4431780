// Which events a step of playing passes, and what a track shows at a time, away from any scene: the edges
// the frame-by-frame tests do not reach (passes beyond counting, clips of no length, keys met a hair early).
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

namespace {

using eng::AnimationClip;
using eng::AnimValue;
using eng::EventOccurrence;

AnimationClip ClipWithEvents(double length, std::vector<double> times) {
    AnimationClip clip;
    clip.length = length;
    for (double t : times)
        clip.events.push_back({t, "E" + std::to_string(t), {}});
    return clip;
}

std::vector<double> TimesPassed(const AnimationClip& clip, double from, double to, bool includeFrom,
                                bool loop) {
    std::vector<EventOccurrence> out;
    clip.EventsPassed(from, to, includeFrom, loop, out);
    std::vector<double> at;
    for (auto& o : out)
        at.push_back(o.at);
    return at;
}

TEST(AnimationClipTiming, StepsPassEachEventOnceAtItsTime) {
    const AnimationClip clip = ClipWithEvents(1, {0, 0.5, 1});
    struct Case {
        double from, to;
        bool includeFrom, loop;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {0, 0.5, true, false, {0, 0.5}},
        {0, 0.5, false, false, {0.5}},              // the event at 0 belonged to the step before
        {0.5, 0.9, false, false, {}},               // nor does the event at the step's start fire twice
        {0.9, 1.0 - 1e-9, false, false, {1}},       // met a hair early is met
        {1.0, 5.0, false, false, {}},               // a clip that holds at its end sends nothing more
        {0.9, 2.1, false, true, {1, 1, 1.5, 2, 2}}, // two ends, two new passes, in time order
        {2.0 - 1e-9, 2.2, false, true, {}},         // the wrap at 2 was in the step before
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimesPassed(clip, c.from, c.to, c.includeFrom, c.loop), c.expected)
            << c.from << " to " << c.to << (c.loop ? " looping" : "");
}

TEST(AnimationClipTiming, AClipOfNoLengthNeverLoopsAndHugeStepsStayBounded) {
    const AnimationClip still = ClipWithEvents(0, {0});
    EXPECT_EQ(TimesPassed(still, 0, 10, true, true), std::vector<double>{0});
    EXPECT_TRUE(TimesPassed(still, 0, 10, false, true).empty());

    const AnimationClip tiny = ClipWithEvents(1e-4, {0});
    std::vector<EventOccurrence> out;
    tiny.EventsPassed(0, 1000, true, true, out);
    EXPECT_EQ(out.size(), AnimationClip::MAX_EVENTS_PER_STEP);
}

TEST(AnimationClipTiming, SamplingSnapsToKeysAndWrapsLoopsAtTheirEnd) {
    AnimationClip clip;
    clip.length = 0.3;
    eng::AnimationTrack steps;
    steps.interpolation = eng::Interpolation::Step;
    steps.keys = {{0, std::string("a")}, {0.1, std::string("b")}, {0.2, std::string("c")}};
    eng::AnimationTrack blend;
    blend.interpolation = eng::Interpolation::Linear;
    blend.keys = {{0.5, 10.0f}, {1.5, 20.0f}};

    EXPECT_EQ(steps.Sample(0.1 - 1e-9), AnimValue(std::string("b")));
    EXPECT_EQ(steps.Sample(clip.SampleTime(0.3 - 1e-9, true)), AnimValue(std::string("a")));
    EXPECT_EQ(steps.Sample(clip.SampleTime(0.45, true)), AnimValue(std::string("b")));
    EXPECT_EQ(steps.Sample(clip.SampleTime(7, false)), AnimValue(std::string("c")));
    EXPECT_EQ(blend.Sample(0), AnimValue(10.0f));
    EXPECT_EQ(blend.Sample(1), AnimValue(15.0f));
    EXPECT_EQ(blend.Sample(9), AnimValue(20.0f));
}

} // namespace
