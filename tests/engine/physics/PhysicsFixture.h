#pragma once
// A real engine with a physics system per test, helpers that build small scenes, and a component that writes
// down every physics callback it receives.

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Writes "<who> <Callback> <other object>" for each callback, and keeps the details of collisions.
class Recorder : public eng::Component {
public:
    std::string who;
    std::vector<std::string>* journal = nullptr;
    std::function<void(eng::Collider2D*)> onTriggerEnter;
    struct Seen {
        std::string callback;
        eng::Vec2 normal, relativeVelocity;
        std::vector<eng::ContactPoint2D> contacts;
        eng::Collider2D* collider = nullptr;
        eng::GameObject* gameObject = nullptr;
        eng::Rigidbody2D* rigidbody = nullptr;
        eng::Collider2D* ownCollider = nullptr;
    };
    std::vector<Seen> collisions;

    void OnTriggerEnter2D(eng::Collider2D* other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(eng::Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(eng::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const eng::Collision2D& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay2D(const eng::Collision2D& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Keep("CollisionExit", c); }

private:
    void Note(const std::string& what, eng::Collider2D* other) {
        if (journal) journal->push_back(who + " " + what + " " + other->gameObject()->Name());
    }
    void Keep(const std::string& what, const eng::Collision2D& c) {
        Note(what, c.collider);
        collisions.push_back({what,
                              c.normal,
                              c.relativeVelocity,
                              {c.contacts.begin(), c.contacts.end()},
                              c.collider,
                              c.gameObject,
                              c.rigidbody,
                              c.ownCollider});
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEchoToStderr(false);
        eng::EngineConfig cfg;
        cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
        engine = std::make_unique<eng::Engine>(cfg);
        physics = std::make_unique<eng::PhysicsSystem>(*engine);
        engine->AddSystem(physics.get());
    }
    void TearDown() override {
        physics.reset();
        engine.reset();
        eng::Layers::ResetToDefaults();
        eng::Log::SetEchoToStderr(true);
    }

public: // so that the steps of a table of cases can build with them too
    eng::World& world() { return engine->world(); }
    eng::Services& services() { return engine->services(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
    // The journal of the next frame only.
    std::vector<std::string> Frame() {
        journal.clear();
        engine->RunFrame();
        return journal;
    }

    eng::GameObject* Make(const std::string& name, eng::Vec2 position, const std::string& layer = "Default") {
        eng::GameObject* o = world().CreateObject(name);
        o->transform().SetPosition(position);
        o->SetLayer(eng::Layers::NameToLayer(layer));
        return o;
    }
    eng::Rigidbody2D* Body(eng::GameObject* o, eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic,
                           float gravityScale = 1) {
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    eng::BoxCollider2D* Box(eng::GameObject* o, eng::Vec2 size, bool trigger = false) {
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    Recorder* Record(eng::GameObject* o, const std::string& who) {
        auto* r = o->AddComponent<Recorder>();
        r->who = who;
        r->journal = &journal;
        return r;
    }
    // Solid ground whose top runs along y = top from x = left to x = right: a closed chain wound
    // counter-clockwise, the way the level loader outlines solid tiles.
    eng::GameObject* Ground(float top = 0, float left = -20, float right = 20) {
        eng::GameObject* o = Make("Ground", {0, 0}, "Ground");
        auto* chain = o->AddComponent<eng::ChainCollider2D>();
        chain->SetPoints({{left, top - 1}, {right, top - 1}, {right, top}, {left, top}});
        return o;
    }
    // A falling 0.5 x 0.5 box.
    eng::GameObject* Crate(const std::string& name, eng::Vec2 position,
                           const std::string& layer = "Default") {
        eng::GameObject* o = Make(name, position, layer);
        Body(o);
        Box(o, {0.5f, 0.5f});
        return o;
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::PhysicsSystem> physics;
    std::vector<std::string> journal;
};

// Box2D's polygons carry a skin, so a box resting on the ground sits a little above it.
constexpr float SKIN = 0.02f;
