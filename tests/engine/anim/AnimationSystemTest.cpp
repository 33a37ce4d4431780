// The animation system steps the animators that are active when its phase begins, in creation order, after
// every Update of the frame.
#include "AnimTestScene.h"

#include <gmock/gmock.h>

namespace {

using animtest::AnimScene;
using testing::ElementsAre;

std::vector<std::string> marks;

// Notes which object an event reached, and can bring a new animated object into the world from an event.
struct Marker : eng::Component {
    std::string spawn;
    void Mark() { marks.push_back(gameObject()->Name()); }
    void Spawn() {
        eng::GameObject* o = gameObject()->GetWorld().CreateObject(spawn);
        o->AddComponent<Marker>();
        o->AddComponent<eng::Animator>()->SetControllerPath("Anim/mark");
    }
    static void Describe(eng::TypeBuilder<Marker>& t) {
        t.Op("Mark", &Marker::Mark).Op("Spawn", &Marker::Spawn);
    }
};

// Sets a parameter in Update; the animator must see it the same frame.
struct Runner : eng::Component {
    void Update() override { gameObject()->GetComponent<eng::Animator>()->SetFloat("Speed", 1); }
};

class AnimationSystemOrder : public AnimScene {
protected:
    AnimationSystemOrder() {
        static const bool registered = [] {
            eng::TypeRegistry::RegisterComponent<Marker>("Marker");
            return true;
        }();
        (void)registered;
        marks.clear();
        Write("Clips/mark",
              R"({"length": 1, "events": [{"time": 0, "op": "Mark"}, {"time": 0, "op": "Spawn"}]})");
        SingleState("Anim/mark", "Clips/mark");
    }
    eng::Animator* Marked(const std::string& name, const std::string& spawn = "") {
        eng::GameObject* o = world().CreateObject(name);
        o->AddComponent<Marker>()->spawn = spawn.empty() ? name + " child" : spawn;
        auto* a = o->AddComponent<eng::Animator>();
        a->SetControllerPath("Anim/mark");
        return a;
    }
};

TEST_F(AnimationSystemOrder, ActiveAnimatorsInCreationOrderAndNewOnesFromTheNextFrame) {
    Marked("Zed", "Late");
    eng::Animator* off = Marked("Off");
    Marked("Amy", "Later");
    off->SetEnabled(false);
    Frames(1);
    // Objects made by events during the phase wait for the next frame.
    EXPECT_THAT(marks, ElementsAre("Zed", "Amy"));
    marks.clear();
    Frames(1);
    EXPECT_THAT(marks, ElementsAre("Late", "Later"));
}

TEST_F(AnimationSystemOrder, ParametersSetInUpdateCountTheSameFrame) {
    Write("Anim/run", R"({"parameters": {"Speed": 0}, "states": [{"name": "Idle"}, {"name": "Run"}],
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"param": "Speed", "greater": 0.5}]}]})");
    eng::Animator* a = Animated("Anim/run");
    a->gameObject()->AddComponent<Runner>();
    Frames(1);
    EXPECT_EQ(a->CurrentState(), "Run");
}

} // namespace
