#pragma once
// A crow on a branch: it fidgets (turning round now and then) until someone on the "Player" layer walks into
// its trigger area, then caws once and flies off up and away at 45 degrees, and is gone after 10 s. Its
// object carries two frame animators, perched first and flying second; it shows one at a time.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FrameAnimator;

class Crow : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Crow";
    static constexpr const char* SOUND_CROW = "crow";
    static constexpr int SOUND_VARIANTS = 3;
    static constexpr float SOUND_VOLUME = 0.35f;
    static constexpr float FLIP_CHANCE = 0.01f;
    static constexpr float FLY_TIME = 10;

    float flySpeed = 7.5f;

    static void Describe(eng::TypeBuilder<Crow>& t) { t.Field("flySpeed", &Crow::flySpeed); }

    bool IsFlying() const { return fly; }
    bool IsFlipped() const { return flip; }
    void Flip();
    void FlyAway();

    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFlip() const;

    eng::Handle<FrameAnimator> perched;
    eng::Handle<FrameAnimator> flying;
    bool fly = false;
    bool flip = false;
    float flyPhase = 0;
};

// A squirrel that switches between its two frame animators at random, now and then.
class Squirrel : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Squirrel";
    static constexpr float SWITCH_CHANCE = 0.01f;

    static void Describe(eng::TypeBuilder<Squirrel>&) {}

    // Which of the two is showing: 0 or 1 (-1 without two animators).
    int Showing() const;
    void SwitchAnimation();

protected:
    void Start() override;
    void Update() override;

private:
    eng::Handle<FrameAnimator> first;
    eng::Handle<FrameAnimator> second;
};

} // namespace game
