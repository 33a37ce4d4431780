#pragma once
// Snow or sparks over the whole screen. The effect rides with the game camera (its template carries a
// FollowGameCamera) and moves its particles against the camera's movement, so they hang in the world while
// the view scrolls: each falls `gravity` pixels a frame, keeps a slow drift of its own, and is carried by
// the wind. Particles leaving the 320 x 180 pixel field come back at the opposite edge.
//
// The effect's own sprite renderer is hidden: it gives the particles their sorting layer and order, and its
// colour tints them every frame, so fading that renderer fades the whole effect.
//
// The per-frame speeds (gravity, drift, the wind's carry) are given for a 0.02 s step, the pace the effect
// was designed at; our frame is 1/60 s, so each is scaled by the ratio of the two and looks the same.
#include "game/actors/IWind.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace game {

class ScreenParticleFX;

class Particle {
public:
    // A random place in the field and a fixed phase for its drift; `go` is placed under the effect.
    Particle(ScreenParticleFX& parent, eng::GameObject* go);
    // At a given place, for tests and callers that lay particles out themselves.
    Particle(eng::GameObject* go, float x, float y, float phase);

    // `offset` in pixels: how far the field moved this frame, the wind's carry included. `gravity` and the
    // drift's scale are the effect's, for this frame.
    void Update(eng::Vec2 offset, float gravity, float driftScale);
    int GetX() const { return static_cast<int>(x); }
    int GetY() const { return static_cast<int>(y); }
    float X() const { return x; }
    float Y() const { return y; }
    eng::GameObject* Object() const { return go.Get(); }

private:
    float x = 0;
    float y = 0;
    float phase = 0;
    eng::Handle<eng::GameObject> go;
};

class ScreenParticleFX : public eng::Component, public IBlown {
public:
    static constexpr const char* TYPE_NAME = "ScreenParticleFX";
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 180;
    static constexpr float PIXELS_PER_UNIT = 16;
    // The step the per-frame speeds are given for.
    static constexpr float DESIGN_STEP = 0.02f;
    // Pixels a frame one unit of wind carries a particle, and the size of each particle's own drift.
    static constexpr float WIND_DRIFT = 1.25f;
    static constexpr float OWN_DRIFT = 0.2f;

    int particleCount = 50;
    // Pixels of fall a frame (at the design step).
    float gravity = 0.5f;
    // The template of one particle: an object with a sprite renderer.
    std::string particlePref;

    static void Describe(eng::TypeBuilder<ScreenParticleFX>& t) {
        t.Field("particleCount", &ScreenParticleFX::particleCount)
            .Field("gravity", &ScreenParticleFX::gravity);
        t.Field("particlePref", &ScreenParticleFX::particlePref);
    }

    // IBlown
    void OnWind(float power) override { windPower = power; }
    // Registers with the level's wind once: a second call moves the registration, never doubles it.
    void RegisterWind() override;

    // The factor that turns the design step's per-frame speeds into ours.
    static float FrameScale();
    const std::vector<Particle>& Particles() const { return particles; }
    float WindPower() const { return windPower; }
    bool IsRegistered() const { return windId != 0; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Redraw();
    void UnregisterWind();

    std::vector<Particle> particles;
    float windPower = 0;
    bool windReg = false;
    eng::Vec2 lastCamPos;
    eng::Handle<eng::GameObject> windObject;
    eng::DelegateId windId = 0;
};

} // namespace game
