// Animation events inside a running engine: each fires once when its time is passed, again on every loop,
// at the clip's end, on every component that has the operation, and never after its object is doomed.
#include "AnimTestScene.h"

#include <gmock/gmock.h>

namespace {

using animtest::AnimScene;
using animtest::EventProbe;
using testing::ElementsAre;

class AnimatorEvents : public AnimScene {};

TEST_F(AnimatorEvents, FireOnceAtTheirTimeOnEveryLoopAndAtTheEnd) {
    // One second a pass; frame k ends k/60 s in.
    Write("Clips/loop", R"({"length": 1, "loop": true, "events": [
        {"time": 0, "op": "Say", "arg": "start"}, {"time": 0.5, "op": "Hit", "arg": 2},
        {"time": 1, "op": "OnAppear"}]})");
    SingleState("Anim/loop", "Clips/loop");
    eng::Animator* a = Animated("Anim/loop");
    Frames(150);
    const EventProbe& p = Probe(a);
    EXPECT_THAT(p.FramesOf("Say"), ElementsAre(1, 60, 120));
    EXPECT_THAT(p.FramesOf("Hit"), ElementsAre(30, 90, 150));
    EXPECT_THAT(p.FramesOf("OnAppear"), ElementsAre(60, 120));
    // At a wrap the pass that ends speaks before the one that begins.
    std::vector<std::string> atSixty;
    for (auto& c : p.calls)
        if (c.frame == 60) atSixty.push_back(c.op);
    EXPECT_THAT(atSixty, ElementsAre("OnAppear", "Say"));
    EXPECT_EQ(p.calls[1].arg, "2");
}

TEST_F(AnimatorEvents, AnEventAtTheEndOfAClipThatHoldsFiresOnce) {
    Write(
        "Clips/once",
        R"({"length": 0.5, "events": [{"time": 0.5, "op": "OnAppear"}, {"time": 0.25, "op": "Flag", "arg": true}]})");
    SingleState("Anim/once", "Clips/once");
    eng::Animator* a = Animated("Anim/once");
    Frames(120);
    EXPECT_THAT(Probe(a).FramesOf("OnAppear"), ElementsAre(30));
    EXPECT_THAT(Probe(a).FramesOf("Flag"), ElementsAre(15));
    EXPECT_EQ(Probe(a).calls[0].arg, "true");
}

TEST_F(AnimatorEvents, ReachEveryComponentWithTheOperationDisabledOnesIncluded) {
    Write("Clips/ping", R"({"length": 1, "events": [{"time": 0.1, "op": "OnAppear"}]})");
    SingleState("Anim/ping", "Clips/ping");
    eng::Animator* a = Animated("Anim/ping");
    auto* second = a->gameObject()->AddComponent<EventProbe>();
    second->SetEnabled(false);
    Frames(10);
    EXPECT_THAT(Probe(a).FramesOf("OnAppear"), ElementsAre(6));
    EXPECT_THAT(second->FramesOf("OnAppear"), ElementsAre(6));
}

TEST_F(AnimatorEvents, AnEventNobodyReceivesWarnsOnceAndPlayGoesOn) {
    Write(
        "Clips/lonely",
        R"({"length": 0.1, "loop": true, "events": [{"time": 0.05, "op": "NoSuchHandler"}, {"time": 0.05, "op": "OnAppear"}]})");
    SingleState("Anim/lonely", "Clips/lonely");
    eng::LogCapture log;
    eng::Animator* a = Animated("Anim/lonely");
    Frames(30);
    int warnings = 0;
    for (auto& e : log.Entries())
        if (e.level == eng::LogLevel::Warning && e.message.find("NoSuchHandler") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Clips/lonely"));
    EXPECT_EQ(Probe(a).FramesOf("OnAppear").size(), 5u);
}

TEST_F(AnimatorEvents, AnEventThatDestroysItsObjectEndsTheStep) {
    // The spawner destroys a character when its fade-out ends; what follows in the clip must not reach it.
    Write("Clips/fade",
          R"({"length": 0.5, "events": [{"time": 0.5, "op": "Vanish"}, {"time": 0.5, "op": "OnAppear"}]})");
    SingleState("Anim/fade", "Clips/fade");
    eng::Animator* a = Animated("Anim/fade");
    eng::Handle<EventProbe> probe(&Probe(a));
    std::vector<std::string> ops;
    for (int i = 0; i < 29; ++i)
        Frames(1);
    EXPECT_TRUE(probe->calls.empty());
    // Destruction is deferred to the end of the frame: look at the probe from within it.
    struct Watcher : eng::Component {
        eng::Handle<EventProbe> watched;
        std::vector<std::string>* out = nullptr;
        void LateUpdate() override {
            if (watched && out && out->empty()) *out = watched->Ops();
        }
    };
    auto* watcher = world().CreateObject("Watcher")->AddComponent<Watcher>();
    watcher->watched = probe;
    watcher->out = &ops;
    Frames(1);
    EXPECT_THAT(ops, ElementsAre("Vanish"));
    EXPECT_FALSE(probe);
}

} // namespace
