// Loading controllers through the resource store: a well-formed one, malformed ones whose broken entries
// are reported (naming the file and what is wrong or missing) while the rest loads, and animators whose
// controller is missing or unset, which do nothing and never crash.
#include "engine/anim/AnimatorController.h"
#include "AnimTestScene.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

namespace {

using animtest::AnimScene;
using eng::AnimatorController;
using eng::LogCapture;
using eng::LogLevel;
using testing::HasSubstr;

// Writes a one-second looping clip with no events before each test, so controllers here can name
// Clips/idle and any error comes from the controller under test.
class AnimatorControllerLoad : public AnimScene {
protected:
    AnimatorControllerLoad() { Write("Clips/idle", R"({"length": 1, "loop": true})"); }

    // Goes through the engine's store, so a path loaded twice gives the same shared controller.
    // Build the LogCapture before the first load of a path, since that is when its errors are
    // logged.
    std::shared_ptr<const AnimatorController> Load(const std::string& path) {
        return engine->resources().Get<const AnimatorController>(path);
    }
    // Keeps log order, so back() is the latest error; warnings are left out.
    static std::vector<std::string> Errors(const LogCapture& log) {
        std::vector<std::string> out;
        for (auto& e : log.Entries())
            if (e.level == LogLevel::Error) out.push_back(e.message);
        return out;
    }
};

TEST_F(AnimatorControllerLoad, AWellFormedControllerSharesItsClipsThroughTheStore) {
    // The entry names the second state, so index 0 cannot pass by accident. Both states use one
    // clip, but only Run sets its own speed and loop.
    Write("Anim/hero", R"({"parameters": {"IsGround": true, "Speed": 2.5, "Shoot": "trigger"}, "entry": "Run",
        "states": [{"name": "Idle", "clip": "Clips/idle"}, {"name": "Run", "clip": "Clips/idle", "speed": 2, "loop": false}],
        "transitions": [{"from": "Run", "to": "Idle", "exitTime": 1, "conditions": [{"param": "IsGround"}]}]})");
    LogCapture log;
    auto c = Load("Anim/hero");
    ASSERT_TRUE(c);
    // The streamed front() is evaluated only when the expectation fails, that is, when there is an
    // error to show.
    EXPECT_TRUE(Errors(log).empty()) << Errors(log).front();
    // Compares pointers, not contents: the second load must return the very same object.
    EXPECT_EQ(c, Load("Anim/hero"));
    ASSERT_EQ(c->states.size(), 2u);
    EXPECT_EQ(c->states[c->entry].name, "Run");
    EXPECT_EQ(c->states[0].clip, c->states[1].clip);
    EXPECT_EQ(c->states[0].clip, engine->resources().Get<const eng::AnimationClip>("Clips/idle"));
    // Idle says nothing about looping, so the answer comes from the clip's true.
    EXPECT_TRUE(c->states[0].Loops());
    EXPECT_FALSE(c->states[1].Loops()); // the state overrides its clip
    EXPECT_FLOAT_EQ(c->parameters[c->FindParameter("Speed")].defaultFloat, 2.5f);
    // A transition is stored with the state it leaves, here Run at index 1. The assertion stops
    // the test before the next line could index an empty list.
    ASSERT_EQ(c->states[1].transitions.size(), 1u);
    EXPECT_EQ(*c->states[1].transitions[0].exitTime, 1.0f);
}

TEST_F(AnimatorControllerLoad, BrokenEntriesAreReportedAndTheRestLoads) {
    struct Case {
        const char* json;
        const char* error;
        size_t states; // states that still loaded
        size_t transitions;
    };
    // Each case has one fault, and the counts show how far it reaches. A missing clip costs no
    // state (2 remain), a state without a name is dropped (1 of 2 remains), and where one of two
    // transitions has an unusable condition, only the other counts (1).
    const Case cases[] = {
        {R"({"states": [{"name": "Idle", "clip": "Clips/idle"}, {"name": "Run", "clip": "Clips/nowhere"}]})",
         "states[1] \"Run\": no clip \"Clips/nowhere\"", 2, 0},
        {R"({"parameters": {"Speed": 0}})", "states: missing", 0, 0},
        {R"({"states": [{"name": "Idle"}, {"clip": "Clips/idle"}]})", "states[1]: needs a \"name\"", 1, 0},
        {R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})", "a second state of that name", 1, 0},
        {R"({"states": [{"name": "Idle", "speed": -1}]})", "speed must be a number from 0", 1, 0},
        {R"({"entry": "Sleep", "states": [{"name": "Idle"}]})",
         "entry: no state \"Sleep\"; starting from \"Idle\"", 1, 0},
        {R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Fly", "exitTime": 1}]})",
         "transitions[0]: to: no state \"Fly\"", 1, 0},
        {R"({"states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [{"from": "Idle", "to": "Run"}]})",
         "needs conditions or an exitTime", 2, 0},
        {R"({"states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [
            {"from": "Idle", "to": "Run", "conditions": [{"param": "Speed", "greater": 1}]}]})",
         "conditions[0]: no parameter \"Speed\"", 2, 0},
        {R"({"parameters": {"IsGround": true}, "states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [
            {"from": "*", "to": "Run", "conditions": [{"param": "IsGround", "greater": 1}]}]})",
         "\"IsGround\": a bool takes {\"is\": true or false}", 2, 0},
        {R"({"parameters": {"Speed": 0}, "states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [
            {"from": "Idle", "to": "Run", "conditions": [{"param": "Speed", "is": true}]},
            {"from": "Run", "to": "Idle", "conditions": [{"param": "Speed", "less": 1}]}]})",
         "\"Speed\": a float takes {\"greater\": n} or {\"less\": n}", 2, 1},
        {R"({"parameters": {"Speed": "fast"}, "states": [{"name": "Idle"}]})",
         "parameters.Speed: expected a bool, a number or \"trigger\"", 1, 0},
        {R"({"states": [{"name": "Idle"}], "layers": []})", "unknown member \"layers\"", 1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case needs its own path: the store hands back what it already holds for a path, so
        // a reused one would test the first case's controller again.
        std::string path = "Anim/broken" + std::to_string(n++);
        Write(path, c.json);
        // A fresh capture per case keeps the errors of earlier cases out of back().
        LogCapture log;
        auto controller = Load(path);
        // Even a controller with no usable states loads as an object, not as null.
        ASSERT_TRUE(controller) << c.json;
        auto errors = Errors(log);
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_THAT(errors.back(), HasSubstr(path + ".json: ")) << c.json;
        EXPECT_THAT(errors.back(), HasSubstr(c.error)) << c.json;
        EXPECT_EQ(controller->states.size(), c.states) << c.json;
        // Transitions from "*" are kept apart from the states' own lists. Counting both makes sure
        // the rejected "*" case really leaves 0 instead of hiding in the other list.
        size_t transitions = controller->anyStateTransitions.size();
        for (auto& s : controller->states)
            transitions += s.transitions.size();
        EXPECT_EQ(transitions, c.transitions) << c.json;
    }
}

TEST_F(AnimatorControllerLoad, AnimatorsWithoutAUsableControllerDoNothing) {
    // The line break puts the stray comma on the second line, which the ":2:" expected in the log
    // below depends on.
    Write("Anim/notJson", "{\"states\": [\n  {\"name\": \"Idle\",,}\n]}");
    Write("Anim/noStates", R"({"states": []})");
    Write("Anim/missingClip",
          R"({"parameters": {"Speed": 0}, "states": [{"name": "Idle", "clip": "Clips/gone"}]})");
    LogCapture log;
    std::vector<eng::Animator*> animators;
    // The order matters: animators[2] below is the one with the missing clip. The empty path
    // stands for a controller that was never set.
    for (const char* path : {"Anim/notJson", "Anim/noStates", "Anim/missingClip", "Anim/nowhere", ""})
        animators.push_back(Animated(path, std::string("Obj ") + path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Anim/notJson.json:2: not valid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Anim/nowhere\""));
    // None of these calls may crash, whether there is no controller at all or one that lacks the
    // parameter or state named.
    for (eng::Animator* a : animators) {
        a->SetBool("IsGround", true);
        a->SetFloat("Speed", 3);
        a->SetTrigger("Shoot");
        a->Play("Run");
    }
    Frames(5);
    for (eng::Animator* a : animators) {
        // Only the controller with the missing clip has a state to be in. It has no "Run", so Play
        // leaves it in Idle; the others report an empty name.
        EXPECT_EQ(a->CurrentState(), a->ControllerPath() == "Anim/missingClip" ? "Idle" : "")
            << a->ControllerPath();
        // No controller here declares IsGround, so the value set above is not kept and reads as
        // false.
        EXPECT_FALSE(a->GetBool("IsGround"));
    }
    EXPECT_FLOAT_EQ(animators[2]->GetFloat("Speed"), 3.0f); // the state lost its clip, not its parameters
}

TEST_F(AnimatorControllerLoad, AnUnknownParameterWarnsOncePerName) {
    Write(
        "Anim/simple",
        R"({"parameters": {"Speed": 0, "IsGround": false}, "states": [{"name": "Idle", "clip": "Clips/idle"}]})");
    eng::Animator* a = Animated("Anim/simple");
    LogCapture log;
    // Three rounds of three different mistakes make nine bad calls, yet only three warnings are
    // expected, one per mistake.
    for (int i = 0; i < 3; ++i) {
        a->SetBool("IsGrounded", true);
        a->SetFloat("IsGround", 1); // a bool used as a float
        a->Play("Fly");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Animator on \"Hero\": controller \"Anim/simple\" has no parameter \"IsGrounded\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter \"IsGround\" is a bool, used as a float"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no state \"Fly\""));
    // The mistyped SetFloat is refused, not converted: 1 does not turn the bool true.
    EXPECT_FALSE(a->GetBool("IsGround"));
}

TEST_F(AnimatorControllerLoad, ATemplateSetsTheAnimatorsFields) {
    Write("Clips/tick", R"({"length": 1, "loop": true, "events": [{"time": 0.5, "op": "OnAppear"}]})");
    Write("Anim/tick", R"({"states": [{"name": "Tick", "clip": "Clips/tick"}]})");
    // The probe is part of the template because Probe(a) reads the calls from it at the end.
    Write("Objects/Ticker", R"({"name": "Ticker", "components": [
        {"type": "Animator", "controller": "Anim/tick", "updateMode": "Unscaled", "speed": 2}, {"type": "EventProbe"}]})");
    eng::GameObject* o = eng::Instantiate(services(), "Objects/Ticker");
    ASSERT_TRUE(o);
    auto* a = o->GetComponent<eng::Animator>();
    EXPECT_EQ(a->UpdateMode(), eng::AnimatorUpdateMode::Unscaled);
    EXPECT_FLOAT_EQ(a->Speed(), 2.0f);
    // The entry state is already current before any frame has run.
    EXPECT_EQ(a->CurrentState(), "Tick");
    eng::Time::SetTimeScale(services(), 0);
    Frames(30);
    // At speed 2 the event at 0.5 s of clip is reached after 0.25 s, which is frame 15 at 60
    // frames a second. Frame 30 only completes the first pass, so there is no second call. Any
    // call at time scale 0 shows that the template's Unscaled took effect.
    EXPECT_EQ(Probe(a).FramesOf("OnAppear"), (std::vector<std::int64_t>{15}));
}

} // namespace
