// Which lifecycle calls an object gets, in which frame and phase.
#include "support/EngineFixture.h"

#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace {

// Records the lifecycle calls of Probe components as lines of frame number, probe name and call,
// then compares them with the exact sequence expected. The fixture points the shared journal at
// its own list during a test, and Note appends to it from each Probe callback. Tests build
// objects, run frames with Frames, and use the onFixed and onUpdate hooks to change the world in
// the middle of a phase. A probe takes its name from nextProbeId when constructed, so that has to
// be set before AddComponent.
std::vector<std::string>* journal = nullptr;
// Awake runs inside AddComponent, so the name a probe reports is handed over before it exists.
std::string nextProbeId = "probe";

// The frame number comes from the component's own services, so it starts again with each new
// world. With no journal set, calls are dropped.
void Note(const eng::Component& c, const std::string& who, const std::string& what) {
    if (journal)
        journal->push_back(std::to_string(eng::Time::frameCount(c.services())) + " " + who + " " + what);
}

class Probe : public eng::Component {
public:
    std::string id = nextProbeId;
    std::function<void(Probe&)> onFixed, onUpdate;

protected:
    void Awake() override { Note(*this, id, "Awake"); }
    void OnEnable() override { Note(*this, id, "OnEnable"); }
    void Start() override { Note(*this, id, "Start"); }
    void FixedUpdate() override {
        Note(*this, id, "FixedUpdate");
        // The hook runs after the note, so a probe's own call is listed before any calls its hook
        // sets off.
        if (onFixed) onFixed(*this);
    }
    void Update() override {
        Note(*this, id, "Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note(*this, id, "LateUpdate"); }
    void OnDisable() override { Note(*this, id, "OnDisable"); }
    void OnDestroy() override { Note(*this, id, "OnDestroy"); }
};

class LifecycleTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &calls;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so calls made while the world is taken apart
        // are not recorded.
        journal = nullptr;
        EngineTest::TearDown();
    }
    // Gives a fresh world in the middle of a test, with the frame count back at 0 and an empty
    // list. The calls are cleared between the two steps so nothing from the old world remains.
    void Restart() {
        TearDown();
        calls.clear();
        SetUp();
    }
    Probe* Make(const std::string& id, bool active = true) {
        auto* o = world().CreateObject(id);
        // Activity is set before the probe is added: on an inactive object AddComponent makes no
        // Awake call, which then waits for activation.
        o->SetActive(active);
        nextProbeId = id;
        return o->AddComponent<Probe>();
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CallOrderByWhenTheObjectWasMade) {
    struct Case {
        const char* name;
        std::function<void(LifecycleTest&)> setup;
        Calls expected; // the calls of object "x" over three frames
    };
    std::vector<Case> cases = {
        {"before the first frame",
         [](LifecycleTest& t) { t.Make("x"); },
         {"0 x Awake", "0 x OnEnable", "1 x Start", "1 x FixedUpdate", "1 x Update", "1 x LateUpdate",
          "2 x FixedUpdate", "2 x Update", "2 x LateUpdate", "3 x FixedUpdate", "3 x Update",
          "3 x LateUpdate"}},
        {"during fixed update",
         [](LifecycleTest& t) {
             auto* maker = t.Make("maker");
             // An object made in the fixed phase of frame 1 wakes at once and starts before Update
             // of that same frame, but misses the fixed step in progress.
             maker->onFixed = [&t](Probe& self) {
                 if (eng::Time::frameCount(self.services()) == 1) t.Make("x");
                 // Clearing the hook destroys the lambda that is running, so it comes last and
                 // nothing captured may be used after it.
                 self.onFixed = nullptr;
             };
         },
         {"1 x Awake", "1 x OnEnable", "1 x Start", "1 x Update", "1 x LateUpdate", "2 x FixedUpdate",
          "2 x Update", "2 x LateUpdate", "3 x FixedUpdate", "3 x Update", "3 x LateUpdate"}},
        {"during update",
         [](LifecycleTest& t) {
             auto* maker = t.Make("maker");
             // Made during Update, x wakes at once but gets neither Update nor LateUpdate in frame
             // 1. Its Start waits for frame 2.
             maker->onUpdate = [&t](Probe& self) {
                 t.Make("x");
                 self.onUpdate = nullptr;
             };
         },
         {"1 x Awake", "1 x OnEnable", "2 x Start", "2 x FixedUpdate", "2 x Update", "2 x LateUpdate",
          "3 x FixedUpdate", "3 x Update", "3 x LateUpdate"}},
        {"inactive, activated during update of frame 2",
         [](LifecycleTest& t) {
             auto* x = t.Make("x", false);
             eng::Handle<eng::GameObject> target(x->gameObject());
             auto* activator = t.Make("activator");
             // Awake is held back until the first activation, here in frame 2, and Start follows
             // in frame 3, just as for an object made during Update.
             activator->onUpdate = [target](Probe& self) {
                 if (eng::Time::frameCount(self.services()) == 2) {
                     target->SetActive(true);
                     self.onUpdate = nullptr;
                 }
             };
         },
         {"2 x Awake", "2 x OnEnable", "3 x Start", "3 x FixedUpdate", "3 x Update", "3 x LateUpdate"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.setup(*this);
        Frames(3);
        Calls mine;
        // The spaces around x keep out the lines of maker and activator, which share the journal.
        for (auto& s : calls)
            if (s.find(" x ") != std::string::npos) mine.push_back(s);
        EXPECT_EQ(mine, c.expected);
    }
}

TEST_F(LifecycleTest, ObjectActivatedMidPhaseIsFirstCalledInTheNextPhase) {
    // "late" comes after "early" in creation order; early re-activates it during Update.
    auto* early = Make("early");
    auto* late = Make("late");
    // This frame gets Start of both probes over with. A probe not yet started would wait for the
    // next frame instead of joining at LateUpdate.
    Frames(1);
    late->gameObject()->SetActive(false);
    // Also drops the OnDisable that the line above has just recorded.
    calls.clear();
    eng::Handle<eng::GameObject> lateObject(late->gameObject());
    early->onUpdate = [lateObject](Probe& self) {
        lateObject->SetActive(true);
        self.onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(calls, (Calls{"2 early FixedUpdate", "2 early Update", "2 late OnEnable", "2 early LateUpdate",
                            "2 late LateUpdate"}));
}

struct First : Probe {
    // The plain probe is made first, so only this lower order can put First ahead of it.
    static constexpr int EXECUTION_ORDER = -100;
};

TEST_F(LifecycleTest, ExecutionOrderRunsFirst) {
    Make("plain");
    auto* o = world().CreateObject("first");
    nextProbeId = "first";
    o->AddComponent<First>();
    Frames(1);
    std::vector<std::string> updates;
    // Update is also part of the names FixedUpdate and LateUpdate, so those have to be ruled out
    // one by one.
    for (auto& s : calls)
        if (s.find("Update") != std::string::npos && s.find("Fixed") == std::string::npos &&
            s.find("Late") == std::string::npos)
            updates.push_back(s);
    EXPECT_EQ(updates, (Calls{"1 first Update", "1 plain Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndMarkedObjectsGetNoCalls) {
    auto* victim = Make("victim");
    auto* killer = Make("killer");
    eng::Handle<eng::GameObject> handle(victim->gameObject());
    eng::Handle<Probe> compHandle(victim);
    Frames(1);
    calls.clear();
    bool sameFrameNonEmpty = false;
    // The killer runs after the victim in Update, and destroys it: the victim still gets no LateUpdate.
    killer->onUpdate = [&](Probe& self) {
        // Destroy only marks the object. The handle still resolves for the rest of the frame, and
        // OnDisable and OnDestroy come after LateUpdate.
        world().Destroy(handle.Get());
        sameFrameNonEmpty = static_cast<bool>(handle) && handle->IsMarkedForDestroy();
        self.onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_TRUE(sameFrameNonEmpty);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(calls,
              (Calls{"2 victim FixedUpdate", "2 killer FixedUpdate", "2 victim Update", "2 killer Update",
                     "2 killer LateUpdate", "2 victim OnDisable", "2 victim OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndSearchesSkipMarked) {
    auto* parent = world().CreateObject("parent");
    auto* child = world().CreateObject("child", parent);
    child->AddComponent<Probe>();
    eng::Handle<eng::GameObject> childHandle(child);
    world().Destroy(parent);
    // Find skips the child as soon as its parent is marked, though the child itself exists until
    // the frame ends.
    EXPECT_EQ(world().Find("child"), nullptr);
    EXPECT_TRUE(childHandle);
    Frames(1);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartUntilEnabled) {
    auto* o = world().CreateObject("x");
    o->SetActive(false);
    nextProbeId = "x";
    auto* p = o->AddComponent<Probe>();
    // Disabled while its object is still inactive, so activation calls Awake but neither OnEnable
    // nor Start.
    p->SetEnabled(false);
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (Calls{"0 x Awake"}));
    // OnEnable comes at once, between frames, and so carries frame 1. Start waits for frame 2.
    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(calls, (Calls{"0 x Awake", "1 x OnEnable", "2 x Start", "2 x FixedUpdate", "2 x Update",
                            "2 x LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesDescendantsOnce) {
    auto* root = world().CreateObject("root");
    auto* mid = world().CreateObject("mid", root);
    auto* leaf = world().CreateObject("leaf", mid);
    nextProbeId = "leaf";
    leaf->AddComponent<Probe>();
    mid->SetActive(false);  // leaf: disabled
    root->SetActive(false); // already inactive below: nothing
    mid->SetActive(true);   // root still inactive: nothing
    root->SetActive(true);  // leaf: enabled again
    // Only a change in whether the leaf is active through its whole chain of parents makes a call,
    // and it does so within SetActive, which is why all four lines carry frame 0.
    EXPECT_EQ(calls, (Calls{"0 leaf Awake", "0 leaf OnEnable", "0 leaf OnDisable", "0 leaf OnEnable"}));
    EXPECT_FALSE(world().Find("nothing"));
    EXPECT_EQ(world().Find("root/mid/leaf"), leaf);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsNotFrames) {
    Make("x");
    Frames(1);
    eng::Time::SetTimeScale(services(), 0);
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (Calls{"2 x Update", "2 x LateUpdate", "3 x Update", "3 x LateUpdate"}));
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(services()), 0);
    EXPECT_NEAR(eng::Time::unscaledDeltaTime(services()), 1.0 / 60, 1e-7);
    float scaledBefore = eng::Time::time(services());
    Frames(3);
    EXPECT_FLOAT_EQ(eng::Time::time(services()), scaledBefore);
    // Six frames have run by now, 1 + 2 + 3, but real time shows five steps of 1/60 s because the
    // first frame adds none. It keeps counting while the time scale is zero.
    EXPECT_NEAR(eng::Time::realtimeSinceStartup(services()), 5.0 / 60, 1e-5);
    eng::Time::SetTimeScale(services(), 1);
}

} // namespace
