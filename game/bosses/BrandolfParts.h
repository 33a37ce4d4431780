#pragma once
// The pieces of the bunker Brandolf runs through: his bunker points (where an outing starts and ends, where
// he fires from, the door he kicks open, and a light that flashes over that door before he bursts out), the
// two marks on his way (past the panic mark a shut door traps him; past the point of no return nothing saves
// him), the lava that burns him, and the alarm lamp with its siren.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>

namespace eng {
class AudioSource;
class Collider2D;
} // namespace eng

namespace game {

class Brandolf;
class IActiveObject;

class BrandolfPoint : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "BrandolfPoint";
    // Seconds the warning light is on, and off, while it flashes.
    static constexpr float BLINK_TIME = 0.15f;

    // Where an outing starts and ends.
    eng::Handle<eng::GameObject> spawn;
    // Where he fires his burst from.
    eng::Handle<eng::GameObject> shootPosition;
    // His facing as he comes out.
    bool isFacingRight = true;
    // The door he kicks open (an object with a door or another switchable component).
    eng::Handle<eng::GameObject> door;
    // Optional: shown flashing over the door while the alarm warns that he is coming.
    eng::Handle<eng::GameObject> warningLight;

    static void Describe(eng::TypeBuilder<BrandolfPoint>& t) {
        t.Field("spawn", &BrandolfPoint::spawn)
            .Field("shootPosition", &BrandolfPoint::shootPosition)
            .Field("isFacingRight", &BrandolfPoint::isFacingRight)
            .Field("door", &BrandolfPoint::door)
            .Field("warningLight", &BrandolfPoint::warningLight);
    }

    // The door's switch, or none (logged once) when the point has no door or the door cannot be switched.
    IActiveObject* Door();
    void OpenDoor();
    void CloseDoor();
    // Starts or stops the warning light's flashing.
    void Warn(bool on);
    bool IsWarning() const { return warning; }
    // The point can start an outing: both positions are set.
    bool IsComplete() const { return spawn && shootPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    bool warning = false;
    bool doorReported = false;
    float blink = 0;
};

// A mark on his way; which of the two it is, the type says.
class BrandolfMark : public eng::Component {
public:
    void OnTriggerEnter2D(eng::Collider2D* other) override;

protected:
    virtual void Mark(Brandolf& brandolf) const = 0;
};

class BrandolfPointOfPanic : public BrandolfMark {
public:
    static constexpr const char* TYPE_NAME = "BrandolfPointOfPanic";
    static void Describe(eng::TypeBuilder<BrandolfPointOfPanic>&) {}

protected:
    void Mark(Brandolf& brandolf) const override;
};

class BrandolfPointOfNoReturn : public BrandolfMark {
public:
    static constexpr const char* TYPE_NAME = "BrandolfPointOfNoReturn";
    static void Describe(eng::TypeBuilder<BrandolfPointOfNoReturn>&) {}

protected:
    void Mark(Brandolf& brandolf) const override;
};

// Burns Brandolf when he falls in; nobody else (keep the heroes out of it, or put a kill zone beside it).
class BrandolfLava : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "BrandolfLava";
    std::int32_t damage = 3;

    static void Describe(eng::TypeBuilder<BrandolfLava>& t) { t.Field("damage", &BrandolfLava::damage); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

// The rotating lamp and the siren. The siren is the sound source on the alarm's own object, so it follows
// the sound volume and the mute like every sound.
class BrandolfAlarm : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "BrandolfAlarm";
    // Degrees a fixed physics step turns the lamp.
    static constexpr float TURN_PER_STEP = 200;

    eng::Handle<eng::GameObject> bulp;
    eng::Handle<eng::GameObject> light;

    static void Describe(eng::TypeBuilder<BrandolfAlarm>& t) {
        t.Field("bulp", &BrandolfAlarm::bulp).Field("light", &BrandolfAlarm::light);
        t.Op("On", &BrandolfAlarm::On).Op("Off", &BrandolfAlarm::Off);
    }

    void On();
    void Off();
    bool IsOn() const { return on; }
    bool IsSounding() const;

protected:
    void Start() override;
    void Update() override;

private:
    eng::AudioSource* Source();

    eng::Handle<eng::AudioSource> audio;
    bool on = false;
};

} // namespace game
