// One frame of simulation (no drawing) with 300 dynamic bodies walking back and forth over chain ground (a
// floor, raised ledges and steps: the outlines the level loader makes from solid tiles), with their contacts,
// the callbacks and the two ground casts each actor makes every frame.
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
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Walks at a steady speed and turns at the ends of its beat, checking for ground under its feet as actors do.
struct Walker : eng::Component {
    eng::Rigidbody2D* body = nullptr;
    float from = 0, to = 0, speed = 3;
    bool checksGround = true;
    bool grounded = false;
    int contacts = 0;

    void Start() override { body = gameObject()->GetComponent<eng::Rigidbody2D>(); }
    void FixedUpdate() override {
        float x = transform().Position().x;
        if ((speed > 0 && x > to) || (speed < 0 && x < from)) speed = -speed;
        body->SetVelocity({speed, body->Velocity().y});
    }
    void Update() override {
        if (!checksGround) return;
        eng::Vec2 p = transform().Position().XY();
        unsigned ground = eng::Layers::Mask("Ground", "Movable");
        grounded = eng::Physics2D::Linecast(services(), {p.x + 0.24f, p.y}, {p.x, p.y - 0.1f}, ground) ||
                   eng::Physics2D::Linecast(services(), {p.x - 0.24f, p.y}, {p.x, p.y - 0.1f}, ground);
    }
    void OnCollisionStay2D(const eng::Collision2D&) override { ++contacts; }
};

void AddGround(eng::World& world, std::vector<eng::Vec2> outline) {
    eng::GameObject* o = world.CreateObject("Ground");
    o->SetLayer(eng::Layers::NameToLayer("Ground"));
    o->AddComponent<eng::ChainCollider2D>()->SetPoints(std::move(outline));
}

struct Scene {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::PhysicsSystem> physics;
};

// 300 actors (boxes and circles, some free to turn) over a floor `length` units long with walls at its ends
// and a stepped ledge every 10 units; `rows` rows of them, so that more rows pile them on each other.
Scene MakeScene(float length, int rows, bool groundChecks) {
    eng::Log::SetEchoToStderr(false);
    eng::EngineConfig cfg;
    cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
    Scene scene{std::make_unique<eng::Engine>(cfg), nullptr};
    scene.physics = std::make_unique<eng::PhysicsSystem>(*scene.engine);
    scene.engine->AddSystem(scene.physics.get());
    eng::World& world = scene.engine->world();

    float half = length / 2;
    AddGround(world, {{-half, -2},
                      {half, -2},
                      {half, 10},
                      {half - 1, 10},
                      {half - 1, 0},
                      {1 - half, 0},
                      {1 - half, 10},
                      {-half, 10}});
    for (float x = 4 - half; x + 3 < half - 1; x += 10)
        AddGround(world, {{x, 0}, {x + 3, 0}, {x + 3, 1}, {x + 2, 1}, {x + 2, 2}, {x, 2}});
    const int count = 300, perRow = count / rows;
    const float spacing = (length - 4) / static_cast<float>(perRow);
    for (int i = 0; i < count; ++i) {
        float x = 2 - half + spacing * (static_cast<float>(i % perRow) + 0.5f);
        const int row = i / perRow;
        float y = 3 + static_cast<float>(row) * 1.5f;
        eng::GameObject* o = world.CreateObject("Actor");
        // Every third one is a crate, shoved about but not looking for ground.
        bool crate = i % 3 == 0;
        o->SetLayer(eng::Layers::NameToLayer(crate ? "Movable" : "Enemy"));
        o->transform().SetPosition(eng::Vec2{x, y});
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetFreezeRotation(i % 2 == 0);
        if (i % 4 == 0)
            o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        else
            o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* w = o->AddComponent<Walker>();
        w->from = x - 2;
        w->to = x + 2;
        w->speed = i % 2 ? 3.0f : -3.0f;
        w->checksGround = groundChecks && !crate;
    }
    scene.engine->Run(120); // let them land and get going
    return scene;
}

void RunFrames(benchmark::State& state, float length, int rows, bool groundChecks = true) {
    Scene scene = MakeScene(length, rows, groundChecks);
    for (auto _ : state)
        scene.engine->RunFrame();
    state.counters["bodies"] = static_cast<double>(scene.physics->BodyCount());
}

// A level's worth: the actors spread along 320 units, one every unit, bumping into their neighbours now and
// then.
void BM_PhysicsFrame300BodiesSpreadOnChainGround(benchmark::State& state) {
    RunFrames(state, 320, 1);
}
BENCHMARK(BM_PhysicsFrame300BodiesSpreadOnChainGround)->Unit(benchmark::kMicrosecond);

// The same without the ground casts: the simulation and its callbacks alone.
void BM_PhysicsFrame300BodiesSpreadWithoutCasts(benchmark::State& state) {
    RunFrames(state, 320, 1, false);
}
BENCHMARK(BM_PhysicsFrame300BodiesSpreadWithoutCasts)->Unit(benchmark::kMicrosecond);

// The worst case: three rows over 150 units, landing on each other and shoving as they walk.
void BM_PhysicsFrame300BodiesPiledOnChainGround(benchmark::State& state) {
    RunFrames(state, 150, 3);
}
BENCHMARK(BM_PhysicsFrame300BodiesPiledOnChainGround)->Unit(benchmark::kMicrosecond);

} // namespace
