// One frame of a busy level's physics: 300 dynamic bodies walking back and forth over chain ground (a floor,
// raised ledges and steps, the outlines the level loader makes from solid tiles), with their contacts, the
// callbacks and the ground checks actors make every frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ChainCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Walks at a steady speed and turns at the ends of its beat, checking for ground under its feet as actors do.
struct Walker : eng::Component {
    eng::Rigidbody2D* body = nullptr;
    float from = 0, to = 0, speed = 3;
    bool grounded = false;
    int contacts = 0;

    void Start() override { body = gameObject()->GetComponent<eng::Rigidbody2D>(); }
    void FixedUpdate() override {
        float x = transform().Position().x;
        if ((speed > 0 && x > to) || (speed < 0 && x < from)) speed = -speed;
        body->SetVelocity({speed, body->Velocity().y});
    }
    void Update() override {
        eng::Vec2 p = transform().Position().XY();
        unsigned ground = eng::Layers::Mask("Ground", "Movable");
        grounded = eng::Physics2D::Linecast({p.x + 0.24f, p.y}, {p.x, p.y - 0.1f}, ground) ||
                   eng::Physics2D::Linecast({p.x - 0.24f, p.y}, {p.x, p.y - 0.1f}, ground);
    }
    void OnCollisionStay2D(const eng::Collision2D&) override { ++contacts; }
};

void AddGround(eng::World& world, std::vector<eng::Vec2> outline) {
    eng::GameObject* o = world.CreateObject("Ground");
    o->SetLayer(eng::Layers::NameToLayer("Ground"));
    o->AddComponent<eng::ChainCollider2D>()->SetPoints(std::move(outline));
}

void BM_PhysicsFrameWith300BodiesOnChainGround(benchmark::State& state) {
    eng::Log::SetEchoToStderr(false);
    eng::EngineConfig cfg;
    cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
    eng::Engine engine(cfg);
    eng::PhysicsSystem physics(engine);
    engine.AddSystem(&physics);
    eng::World& world = engine.world();

    // A floor 150 units long with walls at the ends and a stepped ledge every 10 units.
    AddGround(world, {{-75, -2}, {75, -2}, {75, 10}, {74, 10}, {74, 0}, {-74, 0}, {-74, 10}, {-75, 10}});
    for (int i = -7; i < 7; ++i) {
        float x = static_cast<float>(i) * 10 + 3;
        AddGround(world, {{x, 0}, {x + 3, 0}, {x + 3, 1}, {x + 2, 1}, {x + 2, 2}, {x, 2}});
    }
    for (int i = 0; i < 300; ++i) {
        float x = -70 + static_cast<float>(i % 100) * 1.4f;
        float y = 3 + static_cast<float>(i / 100) * 1.5f;
        eng::GameObject* o = world.CreateObject("Actor");
        o->SetLayer(eng::Layers::NameToLayer(i % 3 == 0 ? "Enemy" : "Movable"));
        o->transform().SetPosition(eng::Vec2{x, y});
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetFreezeRotation(i % 2 == 0);
        if (i % 4 == 0)
            o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        else
            o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* w = o->AddComponent<Walker>();
        w->from = x - 3;
        w->to = x + 3;
        w->speed = i % 2 ? 3.0f : -3.0f;
    }
    engine.Run(120); // let them land and get going
    for (auto _ : state) engine.RunFrame();
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
}
BENCHMARK(BM_PhysicsFrameWith300BodiesOnChainGround)->Unit(benchmark::kMicrosecond);

} // namespace
