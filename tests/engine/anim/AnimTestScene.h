#pragma once
// A running engine with the animation system over a resource root of the test's own JSON files, and small
// components that receive animation events and expose animatable properties, as game components do.

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace animtest {

// Receives events and notes each with the frame it arrived in.
struct EventProbe : eng::Component {
    struct Call {
        std::string op;
        std::string arg;
        std::int64_t frame;
    };
    std::vector<Call> calls;

    void OnAppear() { Note("OnAppear", ""); }
    void Hit(float amount) { Note("Hit", std::to_string(static_cast<int>(amount))); }
    void Say(const std::string& text) { Note("Say", text); }
    void Flag(bool value) { Note("Flag", value ? "true" : "false"); }
    // What cutscene handlers do: jump the timeline to another state.
    void PlayNext(const std::string& state) {
        Note("PlayNext", state);
        gameObject()->GetComponent<eng::Animator>()->Play(state);
    }
    // What the character spawner does at the end of a fade-out.
    void Vanish() {
        Note("Vanish", "");
        gameObject()->GetWorld().Destroy(gameObject());
    }

    std::vector<std::int64_t> FramesOf(const std::string& op) const {
        std::vector<std::int64_t> frames;
        for (auto& c : calls)
            if (c.op == op) frames.push_back(c.frame);
        return frames;
    }
    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (auto& c : calls)
            ops.push_back(c.op);
        return ops;
    }

    static void Describe(eng::TypeBuilder<EventProbe>& t) {
        t.Op("OnAppear", &EventProbe::OnAppear).Op("Hit", &EventProbe::Hit).Op("Say", &EventProbe::Say);
        t.Op("Flag", &EventProbe::Flag)
            .Op("PlayNext", &EventProbe::PlayNext)
            .Op("Vanish", &EventProbe::Vanish);
    }

private:
    void Note(std::string op, std::string arg) {
        calls.push_back({std::move(op), std::move(arg), eng::Time::frameCount(services())});
    }
};

// Stands in for a sprite renderer: a sprite name registered with a declared kind, a colour and a size
// registered without one, and a count of the writes the clips make.
struct FakeSprite : eng::Component {
    std::string sprite;
    eng::Color color;
    float size = 5;
    int spriteWrites = 0;
};

inline void RegisterTestTypes() {
    static const bool done = [] {
        eng::TypeRegistry::RegisterComponent<EventProbe>("EventProbe");
        eng::TypeRegistry::RegisterComponent<FakeSprite>("FakeSprite");
        eng::AnimatedProperties::Register("FakeSprite", "sprite", eng::AnimValueKind::Text,
                                          [](eng::Component& c, const eng::AnimValue& v) {
                                              auto& s = dynamic_cast<FakeSprite&>(c);
                                              s.sprite = std::get<std::string>(v);
                                              ++s.spriteWrites;
                                          });
        eng::AnimatedProperties::Register("FakeSprite", "color",
                                          [](eng::Component& c, const eng::AnimValue& v) {
                                              if (auto* col = std::get_if<eng::Color>(&v))
                                                  dynamic_cast<FakeSprite&>(c).color = *col;
                                          });
        eng::AnimatedProperties::Register("FakeSprite", "size",
                                          [](eng::Component& c, const eng::AnimValue& v) {
                                              if (auto* f = std::get_if<float>(&v))
                                                  dynamic_cast<FakeSprite&>(c).size = *f;
                                          });
        return true;
    }();
    (void)done;
}

class AnimScene : public testing::Test {
protected:
    AnimScene() {
        eng::Log::SetEchoToStderr(false);
        RegisterTestTypes();
        eng::EngineConfig cfg;
        cfg.assetsRoot = dir.Path();
        engine = std::make_unique<eng::Engine>(cfg);
        animation = std::make_unique<eng::AnimationSystem>(*engine);
        engine->AddSystem(animation.get());
    }
    ~AnimScene() override {
        animation.reset(); // before the engine, as the host tears down
        engine.reset();
        eng::Log::SetEchoToStderr(true);
    }

    void Write(const std::string& path, const std::string& json) { dir.Write(path + ".json", json); }

    eng::World& world() { return engine->world(); }
    eng::Services& services() { return engine->services(); }

    // An object with an event probe and an animator on `controller`, set up before it wakes as data does.
    eng::Animator* Animated(const std::string& controller, const std::string& name = "Hero",
                            eng::GameObject* parent = nullptr) {
        eng::GameObject* o = world().CreateObject(name, parent);
        o->SetActive(false);
        o->AddComponent<EventProbe>();
        auto* animator = o->AddComponent<eng::Animator>();
        animator->SetControllerPath(controller);
        o->SetActive(true);
        return animator;
    }
    static EventProbe& Probe(eng::Animator* a) { return *a->gameObject()->GetComponent<EventProbe>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }

    // A controller of one state playing `clip`.
    void SingleState(const std::string& controller, const std::string& clip, const std::string& extra = "") {
        Write(controller, R"({"states": [{"name": "Only", "clip": ")" + clip + "\"" + extra + "}]}");
    }

    TempDir dir;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::AnimationSystem> animation;
};

} // namespace animtest
