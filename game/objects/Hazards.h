#pragma once
// Hazards without hit points. Spikes come out and go back in on a fixed cycle, hurting only while out (and
// what stands on them the moment they come out); they show a warning picture for a moment before they do.
// A round saw spins and hurts on touch; a moving saw carries an object (as a rule a round saw) back and
// forth between two points, along a rail drawn between them.
#include "game/actors/DamagerBehaviour.h"
#include "game/core/SimpleTimer.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
} // namespace eng

namespace game {

class Spikes : public DamagerBehaviour {
public:
    static constexpr const char* TYPE_NAME = "Spikes";
    // How long before coming out the warning shows.
    static constexpr float WARN_TIME = 0.5f;

    // The retracted phase (until they come out) and the extended one (until they go in).
    float onTime = 2;
    float offTime = 2;
    // Where in the cycle (which begins retracted) this row starts; any value wraps into the cycle.
    float delay = 0;
    // Pictures of the three looks; when an animator is present it is told "IsOn" and "IsWarn" as well.
    std::string spriteIn;
    std::string spriteWarn;
    std::string spriteOut;

    static void Describe(eng::TypeBuilder<Spikes>& t) {
        DamagerBehaviour::Describe(t);
        t.Field("onTime", &Spikes::onTime).Field("offTime", &Spikes::offTime).Field("delay", &Spikes::delay);
        t.Field("spriteIn", &Spikes::spriteIn).Field("spriteWarn", &Spikes::spriteWarn);
        t.Field("spriteOut", &Spikes::spriteOut);
    }

    bool IsOut() const { return state; }
    bool IsWarning() const { return warning; }
    // Seconds to the next change; the retracted timer's while in, the extended one's while out.
    float TimeToChange() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Activate();
    void Deactivate();
    void SetActive(bool value);
    void ShowLook();

    bool state = true;
    bool warning = false;
    bool forever = false; // a cycle of no length: out for good
    eng::BoxCollider2D* box = nullptr;
    eng::Animator* animator = nullptr;
    eng::SpriteRenderer* renderer = nullptr;
    SimpleTimer onTimer;
    SimpleTimer offTimer;
};

class RoundSaw : public DamagerBehaviour {
public:
    static constexpr const char* TYPE_NAME = "RoundSaw";
    float rotateSpeed = 1000;
    static void Describe(eng::TypeBuilder<RoundSaw>& t) {
        DamagerBehaviour::Describe(t);
        t.Field("rotateSpeed", &RoundSaw::rotateSpeed);
    }

protected:
    void Update() override;
};

class MovingSaw : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "MovingSaw";

    eng::Handle<eng::GameObject> target;
    eng::Handle<eng::GameObject> limit1;
    eng::Handle<eng::GameObject> limit2;
    float speed = 10;
    // A child object stretched between the two ends (its sprite drawn tiled); optional.
    eng::Handle<eng::GameObject> rail;

    static void Describe(eng::TypeBuilder<MovingSaw>& t) {
        t.Field("target", &MovingSaw::target).Field("limit1", &MovingSaw::limit1);
        t.Field("limit2", &MovingSaw::limit2).Field("speed", &MovingSaw::speed);
        t.Field("rail", &MovingSaw::rail);
    }

    eng::GameObject* CurrentLimit() const { return currentLimit.Get(); }

protected:
    void Start() override;
    void Update() override;
    virtual void FlipLimit();

private:
    void LayRail();
    eng::Handle<eng::GameObject> currentLimit;
};

} // namespace game
