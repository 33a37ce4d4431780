/*
 * Emits, moves and draws short-lived particles held in one vector. Update passes the frame time to
 * Simulate, which ages and moves the existing particles and then runs emission, where bursts and
 * the steady rate both go through Emit. Positions and velocities are stored in the simulation
 * space and become world positions only for bounds and drawing. WorldBounds also looks up the
 * sprite that Draw uses, so it has to run before Draw for a changed sprite name to show.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    Renderer::Describe(t);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("duration", &ParticleSystem::duration);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("burstCount", &ParticleSystem::burstCount);
    t.Field("startLifetimeMin", &ParticleSystem::startLifetimeMin);
    t.Field("startLifetimeMax", &ParticleSystem::startLifetimeMax);
    t.Field("startSpeedMin", &ParticleSystem::startSpeedMin);
    t.Field("startSpeedMax", &ParticleSystem::startSpeedMax);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("direction", &ParticleSystem::direction);
    t.Field("spread", &ParticleSystem::spread);
    t.Field("gravity", &ParticleSystem::gravity);
    t.Field("fadeOut", &ParticleSystem::fadeOut);
    t.Field("sprite", &ParticleSystem::sprite);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Op("Play", &ParticleSystem::Play);
    t.Op("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

// Calling this while playing restarts the cycle and brings another burst; particles already out
// are kept.
void ParticleSystem::Play() {
    playing = true;
    burstDue = true;
    cycleTime = 0;
    emitCarry = 0;
}

void ParticleSystem::Stop() {
    playing = false;
    // A Play followed by Stop before the next step therefore emits nothing.
    burstDue = false;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime(services()));
}

void ParticleSystem::Simulate(float seconds) {
    // A step of zero, as in a pause, leaves a due burst waiting.
    if (seconds <= 0) return;
    // Particles already out move first; those emitted now start their lives at the end of the step.
    Advance(seconds);
    RunEmission(seconds);
}

void ParticleSystem::Advance(float seconds) {
    std::erase_if(particles, [seconds](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    // Gravity is given in world terms, so for local particles it is turned into the object's space
    // and keeps its world direction when the object rotates.
    Vec2 pull =
        simulationSpace == ParticleSpace::World ? gravity : transform().InverseTransformVector(gravity);
    for (Particle& p : particles) {
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, a pull of -10 over 0.1 s gives a velocity of -1 and a move of -0.1.
        p.velocity += pull * seconds;
        p.position += p.velocity * seconds;
    }
}

void ParticleSystem::RunEmission(float seconds) {
    if (!playing) return;
    if (burstDue) {
        burstDue = false;
        Emit(burstCount);
    }
    // A duration of 0 would make every span 0, and the loop below would never end.
    float cycle = std::max(duration, 0.001f);
    float left = seconds;
    // A long step may cross the end of a cycle: emission up to it, then a new cycle (and burst) or the end.
    while (left > 0 && playing) {
        float span = std::min(left, cycle - cycleTime);
        // The fraction of a particle is carried over between steps. At 10 per second and steps of
        // 0.016 s each adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
        emitCarry += rateOverTime * span;
        int due = static_cast<int>(emitCarry);
        emitCarry -= static_cast<float>(due);
        Emit(due);
        cycleTime += span;
        left -= span;
        if (cycleTime >= cycle) {
            // With a cycle of 1 s at 0.9, a step of 0.3 emits for 0.1, starts the new cycle with
            // its burst, and emits for the other 0.2. Without looping the rest of the step is
            // dropped.
            cycleTime = 0;
            if (looping)
                Emit(burstCount);
            else
                playing = false;
        }
    }
}

void ParticleSystem::Emit(int count) {
    RandomGenerator& random = Random::Effects();
    bool world = simulationSpace == ParticleSpace::World;
    Vec2 origin = world ? transform().Position().XY() : Vec2{};
    // Particles beyond maxParticles are dropped, not put off until there is room.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        // A direction of 90 with a spread of 30 gives angles from 75 to 105.
        float degrees = direction + random.Range(-0.5f, 0.5f) * spread;
        Vec2 dir{std::cos(degrees * DEG2RAD), std::sin(degrees * DEG2RAD)};
        // Normalised so that the object's scale does not change the start speed in world space.
        if (world) dir = transform().TransformVector(dir).Normalized();
        Particle p;
        p.position = origin;
        p.velocity = dir * random.Range(startSpeedMin, startSpeedMax);
        p.lifetime = std::max(random.Range(startLifetimeMin, startLifetimeMax), 0.0f);
        p.size = startSize;
        p.color = startColor;
        particles.push_back(p);
    }
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSpace::World ? p.position : transform().TransformPoint(p.position);
}

Vec2 ParticleSystem::ParticleExtent(float size) const {
    if (!resolved) return {size, size};
    Vec2 art = resolved.sprite->SizeInUnits();
    // The size is the height, and the width follows the art's shape: art of 2 by 1 units at size
    // 0.5 is drawn 1 wide and 0.5 high. Art without height falls back to a square.
    return {art.y > 0 ? size * art.x / art.y : size, size};
}

bool ParticleSystem::WorldBounds(Rect& out) const {
    if (particles.empty()) return false;
    // The lookup is repeated only when the name changes, not on each call.
    if (resolvedName != sprite) {
        resolvedName = sprite;
        resolved = SpriteSheet::Find(FindService<Resources>(), sprite);
    }
    // The limits start reversed, so the first particle replaces all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Particle& p : particles) {
        Vec2 w = WorldPosition(p);
        Vec2 half = ParticleExtent(p.size) * 0.5f;
        minX = std::min(minX, w.x - half.x);
        maxX = std::max(maxX, w.x + half.x);
        minY = std::min(minY, w.y - half.y);
        maxY = std::max(maxY, w.y + half.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void ParticleSystem::Draw(RenderContext& context) {
    for (const Particle& p : particles) {
        Vec2 half = ParticleExtent(p.size) * 0.5f;
        Color c = p.color;
        // At a quarter of its life a particle has 75% of its start alpha. The lifetime check
        // avoids dividing by zero, as Emit allows a lifetime of 0.
        if (fadeOut && p.lifetime > 0) c.a *= 1 - p.age / p.lifetime;
        Vec2 w = WorldPosition(p);
        Rect r{w.x - half.x, w.y - half.y, 2 * half.x, 2 * half.y};
        if (!context.View().Overlaps(r)) continue;
        if (resolved)
            context.DrawSpriteInRect(resolved, r, c);
        else
            context.FillRect(r, c);
    }
}

} // namespace eng
