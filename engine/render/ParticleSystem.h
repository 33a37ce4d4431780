#pragma once
// Sparks, dust and smoke: particles emitted in bursts (at the start of every cycle) and continuously (a rate
// per second), each with a start speed in a cone around a direction, a lifetime, a size and a colour that
// may fade out over its life, pulled by gravity. They are plain squares or a sprite, simulated in the
// object's space (they follow it) or the world's (they stay where they were emitted). Simulation runs in
// scaled time, so pause freezes it, and draws from the effects' random generator, so effects never shift the
// play sequence of a recorded run.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class ParticleSpace { Local, World };

template <> struct EnumNames<ParticleSpace> {
    static constexpr std::pair<ParticleSpace, const char*> VALUES[] = {{ParticleSpace::Local, "Local"},
                                                                       {ParticleSpace::World, "World"}};
};

struct Particle {
    Vec2 position; // in the simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.125f;
    Color color = Color::White();
};

class ParticleSystem : public Renderer {
public:
    static constexpr const char* TYPE_NAME = "ParticleSystem";

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;      // seconds of one emission cycle
    float rateOverTime = 10; // particles per second while emitting
    int burstCount = 0;      // particles at the start of every cycle
    float startLifetimeMin = 1;
    float startLifetimeMax = 1;
    float startSpeedMin = 1;
    float startSpeedMax = 1;
    float startSize = 0.125f; // world units: a square's side, a sprite's height
    Color startColor = Color::White();
    float direction = 90; // degrees anticlockwise from +x, in the object's space
    float spread = 0;     // degrees: the whole width of the cone around the direction
    Vec2 gravity{0, 0};   // world units per second squared, in the world
    bool fadeOut = false; // alpha falls from its start value to 0 over each particle's life
    std::string sprite;   // empty: plain squares
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;

    static void Describe(TypeBuilder<ParticleSystem>& t);

    // Starts emitting from the beginning of a cycle; the first burst comes with the next simulation step.
    void Play();
    // Ends emission; particles already out live their lives.
    void Stop();
    void Clear() { particles.clear(); }
    // Emits at once, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    Color StartColor() const { return startColor; }
    void SetStartColor(Color c) { startColor = c; }

    // Advances the simulation by this much (scaled) time; Update calls it with the frame's duration.
    void Simulate(float seconds);

    bool WorldBounds(Rect& out) const override;
    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Advance(float seconds);
    void RunEmission(float seconds);
    Vec2 WorldPosition(const Particle& p) const;
    Vec2 ParticleExtent(float size) const;

    std::vector<Particle> particles;
    bool playing = false;
    bool burstDue = false;
    float cycleTime = 0;
    float emitCarry = 0;
    mutable SpriteRef resolved;
    mutable std::string resolvedName;
};

} // namespace eng
