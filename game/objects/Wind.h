#pragma once
// The level's wind sources; the one in a level is the object named "Wind". Every physics step the wind hands
// its power to each receiver registered with it (the heroes are pushed by it, the screen's snow drifts with
// it). SimpleWind blows steadily. RandomWind gusts: at random intervals a gust of random strength and side
// rises to its power, blows for a while and dies down again, both at `speedToMaxPower` units a second. A
// gust shows before it pushes: for `leadTime` seconds the snow already leans (LeadPower) and the gust is
// heard while the heroes still stand in calm air.
#include "game/actors/IWind.h"
#include "game/core/SimpleTimer.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

#include <cstddef>
#include <cstdint>

namespace game {

class SimpleWind : public eng::Component, public IWind {
public:
    static constexpr const char* TYPE_NAME = "SimpleWind";
    using WindEvent = eng::MulticastDel<float>;

    // The power, signed: positive pushes toward +x.
    float wind = 1;

    template <class B> static void Describe(B& t) { t.Field("wind", &SimpleWind::wind); }

    float Power() const override { return wind; }
    eng::DelegateId RegisterWindHandle(OnWindDel onWind) override;
    void UnregisterWindHandle(eng::DelegateId id) override;
    std::size_t Receivers() const { return OnWindHandle.Count(); }

protected:
    void FixedUpdate() override;

private:
    WindEvent OnWindHandle;
};

class RandomWind : public SimpleWind {
public:
    static constexpr const char* TYPE_NAME = "RandomWind";
    static constexpr const char* SOUND_GUST = "wind-of-change";

    // Ranges [min, max]: seconds between gust starts, seconds a gust blows, and its strength.
    eng::Vec2 windInterval{4, 8};
    eng::Vec2 windDuration{2, 4};
    eng::Vec2 windPower{1, 2};
    // How fast the power moves toward a gust's strength and back to calm, in power units a second.
    float speedToMaxPower = 2;
    // How long a gust is seen and heard before it pushes; 0 pushes at once.
    float leadTime = 0.75f;
    // The gusts' own sequence; 0 takes a seed from the play generator at start (so a run's --seed holds).
    int seed = 0;

    static void Describe(eng::TypeBuilder<RandomWind>& t) {
        SimpleWind::Describe(t);
        t.Field("windInterval", &RandomWind::windInterval).Field("windDuration", &RandomWind::windDuration);
        t.Field("windPower", &RandomWind::windPower).Field("speedToMaxPower", &RandomWind::speedToMaxPower);
        t.Field("leadTime", &RandomWind::leadTime).Field("seed", &RandomWind::seed);
    }

    float LeadPower() const override { return lead; }
    // The signed strength of the current (or coming) gust.
    float MaxPower() const { return maxPower; }
    // A gust pushes.
    bool IsActive() const { return isActive; }
    // A gust is seen and heard but does not push yet.
    bool IsComing() const { return coming; }
    float TimeToNextInterval() const { return windInervalTimer.TimeToActivate(); }

protected:
    void Start() override;
    void Update() override;

private:
    void OnStartWind();
    void OnEndWind();
    void Blow();
    float Draw(eng::Vec2 range);
    // A drawn length of time: never shorter than one step, or a zero interval would restart every frame.
    float Length(eng::Vec2 range);

    SimpleTimer windInervalTimer;
    SimpleTimer windDurationTimer;
    eng::RandomGenerator rng;
    float maxPower = 0;
    bool isActive = false;
    bool coming = false;
    float comingLeft = 0;
    float gustLength = 0;
    float lead = 0;
};

} // namespace game
