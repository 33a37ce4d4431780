/*
 * Fills a 320 by 180 pixel field with sprites parented to this effect and moves them once a frame.
 * Start makes the particles, records where the camera is and draws them once; from then on
 * LateUpdate calls Redraw, which turns the camera's movement and the wind into one pixel offset
 * shared by all particles. Each particle adds its own drift and fall, wraps at the edges and
 * places its object. The wind reaches Redraw only through the power stored by OnWind, so the
 * callback registered with the wind has to be dropped in OnDestroy.
 */
#include "game/objects/ScreenParticleFX.h"

#include "game/actors/CombatReach.h"
#include "game/level/CameraController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The most particles one effect makes: past this a typo in the map would stall the level.
constexpr int MAX_PARTICLES = 2000;

// Into [0, size): a particle off one edge comes back at the other, however far it went.
float Wrap(float v, float size) {
    // A NaN would survive every later addition and lose the particle for good, so it restarts from
    // the edge.
    if (!std::isfinite(v)) return 0;
    v = std::fmod(v, size);
    // fmod keeps the sign of its argument: with a size of 320, 650 gives 10, while -5 stays -5 and
    // needs the size added to become 315.
    return v < 0 ? v + size : v;
}

eng::Vec2 CameraPosition(bool& found) {
    CameraController* camera = CameraController::instanse();
    // Lets callers tell a missing camera from one standing at the origin.
    found = camera != nullptr;
    return camera ? camera->transform().Position().XY() : eng::Vec2{};
}

} // namespace

Particle::Particle(ScreenParticleFX& parent, eng::GameObject* object) : go(object) {
    auto& fx = eng::Random::Effects();
    x = static_cast<float>(fx.Range(0, ScreenParticleFX::WIDTH));
    y = static_cast<float>(fx.Range(0, ScreenParticleFX::HEIGHT));
    phase = fx.Range(0.0f, 99.0f);
    if (object) object->transform().SetParent(&parent.transform(), false);
}

Particle::Particle(eng::GameObject* object, float atX, float atY, float atPhase)
    : x(atX), y(atY), phase(atPhase), go(object) {}

void Particle::Update(eng::Vec2 offset, float gravity, float driftScale) {
    // The phase never changes, so the sine is a constant sideways speed for each particle, at most
    // 0.2 pixels a design step either way. The offset is subtracted: a camera going 3 pixels right
    // moves the particle 3 left.
    x += ScreenParticleFX::OWN_DRIFT * std::sin(phase) * driftScale - offset.x;
    y -= gravity + offset.y;
    x = Wrap(x, static_cast<float>(ScreenParticleFX::WIDTH));
    y = Wrap(y, static_cast<float>(ScreenParticleFX::HEIGHT));
    if (eng::GameObject* o = go.Get()) {
        const float ppu = ScreenParticleFX::PIXELS_PER_UNIT;
        // The field is centred on the effect: x = 0 lands 10 units to the left, x = 160 in the
        // middle.
        o->transform().SetLocalPosition(eng::Vec3{(x - ScreenParticleFX::WIDTH / 2.0f) / ppu,
                                                  (y - ScreenParticleFX::HEIGHT / 2.0f) / ppu, 0});
    }
}

float ScreenParticleFX::FrameScale() {
    // With a step of 1/60 s this is about 0.83, so a gravity of 0.5 falls about 0.42 pixels a
    // call.
    return eng::Time::fixedDeltaTime() / DESIGN_STEP;
}

void ScreenParticleFX::Start() {
    auto* own = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (own) own->SetEnabled(false);
    const auto pref = CombatReach::LoadTemplate(particlePref);
    if (!pref) {
        CombatReach::SwitchOff(*this, "its particle template \"" + particlePref + "\" cannot be loaded");
        return;
    }
    const int count = std::clamp(particleCount, 0, MAX_PARTICLES);
    if (count != particleCount)
        CombatReach::Warn(*this, "particleCount " + std::to_string(particleCount) + " is out of range; " +
                                     std::to_string(count) + " are made");
    particles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* o = pref->Instantiate(gameObject()->GetWorld(), std::nullopt, gameObject());
        if (!o) continue;
        if (auto* sprite = o->GetComponent<eng::SpriteRenderer>(); sprite && own) {
            sprite->SetSortingLayerName(own->SortingLayerName());
            sprite->SetSortingOrder(own->SortingOrder());
        }
        particles.emplace_back(*this, o);
    }
    bool found = false;
    const eng::Vec2 cam = CameraPosition(found);
    // Must precede the first Redraw, which would otherwise take the camera's whole distance from
    // the origin for one frame's movement.
    if (found) lastCamPos = cam;
    Redraw();
    RegisterWind();
}

void ScreenParticleFX::LateUpdate() {
    // After every Update: the camera has made this frame's move, and the wind its change.
    Redraw();
    if (!windReg) {
        // A wind made after this effect is found on the first frame.
        RegisterWind();
        // Set even when no wind was found, so the world is searched once here and not every frame.
        windReg = true;
    }
}

void ScreenParticleFX::RegisterWind() {
    UnregisterWind();
    eng::GameObject* source = gameObject()->GetWorld().Find(IWind::OBJECT_NAME);
    IWind* wind = source ? source->GetComponent<IWind>() : nullptr;
    if (!wind) return;
    // The callback holds handles, not pointers, because it may be called after either object has
    // gone; both are checked on each call.
    eng::Handle<ScreenParticleFX> self(this);
    eng::Handle<eng::GameObject> from(source);
    // What the wind shows rather than how hard it pushes: a coming gust leans the snow first.
    windId = wind->RegisterWindHandle([self, from](float /*power*/) {
        ScreenParticleFX* fx = self.Get();
        eng::GameObject* o = from.Get();
        IWind* w = o ? o->GetComponent<IWind>() : nullptr;
        if (fx && w) fx->OnWind(w->LeadPower());
    });
    windObject = from;
}

void ScreenParticleFX::UnregisterWind() {
    eng::GameObject* source = windObject.Get();
    IWind* wind = source ? source->GetComponent<IWind>() : nullptr;
    if (wind) wind->UnregisterWindHandle(windId);
    windObject.Reset();
    windId = 0;
}

void ScreenParticleFX::OnDestroy() {
    UnregisterWind();
}

void ScreenParticleFX::Redraw() {
    const float k = FrameScale();
    eng::Vec2 offset{};
    bool found = false;
    const eng::Vec2 cam = CameraPosition(found);
    if (found) offset = eng::Vec2{cam.x - lastCamPos.x, cam.y - lastCamPos.y} * PIXELS_PER_UNIT;
    // Subtracted because Update subtracts the offset again, so positive wind carries particles
    // right. Only the wind is scaled by k: the camera's part is a distance really covered, not a
    // speed.
    offset.x -= WIND_DRIFT * windPower * k;
    const auto* own = gameObject()->GetComponent<eng::SpriteRenderer>();
    for (Particle& p : particles) {
        p.Update(offset, gravity * k, k);
        if (!own) continue;
        if (eng::GameObject* o = p.Object())
            if (auto* sprite = o->GetComponent<eng::SpriteRenderer>()) sprite->SetColor(own->GetColor());
    }
    // Left alone while there is no camera, so the next one found is measured from the last
    // position seen.
    if (found) lastCamPos = cam;
}

} // namespace game
