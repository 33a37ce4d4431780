#pragma once
// Pressure buttons: whatever rests in a button's trigger area presses it (which bodies can reach it is the
// level's physics layers' business). The button counts the colliders inside, drops those destroyed while
// lying on it (they never say they left), and decides once a frame whether it is pressed, so a body that
// enters and leaves within one frame presses nothing. Each kind reacts to a press and a release in its own
// way: at once, after being held a while, or switching back a while after being left.
#include "game/actors/IActiveObject.h"
#include "game/objects/Door.h"

#include "engine/assets/EventBinding.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Collider2D;
class SpriteRenderer;
} // namespace eng

namespace game {

class SimpleButton : public eng::Component {
public:
    static constexpr const char* SOUND_ON = "button-on";
    static constexpr const char* SOUND_OFF = "button-off";

    // The objects switched; those without a switchable component are skipped.
    std::vector<eng::Handle<eng::GameObject>> iActiveObjects;
    std::string spriteOn;
    std::string spriteOff;
    std::vector<eng::EventBinding> OnPressedEvent;
    std::vector<eng::EventBinding> OnReleasedEvent;
    // Works once, then stays pressed for good (instant and door buttons).
    bool isOnlyOn = false;
    // While false the pressed state is no longer re-evaluated.
    bool isActive = true;

    template <class B> static void Describe(B& t) {
        t.Field("iActiveObjects", &SimpleButton::iActiveObjects);
        t.Field("spriteOn", &SimpleButton::spriteOn).Field("spriteOff", &SimpleButton::spriteOff);
        t.Field("OnPressedEvent", &SimpleButton::OnPressedEvent);
        t.Field("OnReleasedEvent", &SimpleButton::OnReleasedEvent);
        t.Field("isOnlyOn", &SimpleButton::isOnlyOn);
    }

    bool IsPressed() const { return pressed; }
    void SetIsPressed(bool value);
    // Colliders inside the area now (destroyed ones dropped at the next check).
    int Occupants() const { return static_cast<int>(occupants.size()); }

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;
    virtual void OnPressed() = 0;
    virtual void OnReleased() = 0;

    void CheckList();
    void ActivateObjects();
    void DeactivateObjects();
    // True when Start found what the button needs; otherwise it is switched off.
    bool IsReady() const { return ready; }

private:
    eng::SpriteRenderer* spriteRenderer = nullptr;
    bool pressed = false;
    bool ready = false;
    // By collider, so that a body of two boxes half off the button still holds it down.
    std::vector<eng::Handle<eng::Collider2D>> occupants;
};

// Switches its objects on when pressed and off when released.
class InstantButton : public SimpleButton {
public:
    static constexpr const char* TYPE_NAME = "InstantButton";
    template <class B> static void Describe(B& t) { SimpleButton::Describe(t); }

protected:
    void OnPressed() override;
    void OnReleased() override;
};

// An instant button that also opens its door while pressed.
class DoorButton : public InstantButton {
public:
    static constexpr const char* TYPE_NAME = "DoorButton";
    eng::Handle<Door> door;
    template <class B> static void Describe(B& t) {
        InstantButton::Describe(t);
        t.Field("door", &DoorButton::door);
    }

protected:
    void Start() override;
    void OnPressed() override;
    void OnReleased() override;
};

// Switches its objects on once it has been held for `delay` seconds (at once for a delay of 0 or less), and
// off whenever it is released.
class DelayActivateButton : public SimpleButton {
public:
    static constexpr const char* TYPE_NAME = "DelayActivateButton";
    float delay = 1;
    std::vector<eng::EventBinding> OnStartPressedEvent;
    template <class B> static void Describe(B& t) {
        SimpleButton::Describe(t);
        t.Field("delay", &DelayActivateButton::delay);
        t.Field("OnStartPressedEvent", &DelayActivateButton::OnStartPressedEvent);
    }
    // Seconds left before the objects switch on; 0 when no countdown runs.
    float TimeToActive() const { return timeToActive; }

protected:
    void Update() override;
    void OnPressed() override;
    void OnReleased() override;
    void Activate();

private:
    float timeToActive = 0;
};

// Switches its objects on at once and off `delay` seconds after it is left (at once for a delay of 0 or
// less), ticking on its sound source while the countdown runs; a press during the countdown cancels it.
class DelayDeactivateButton : public SimpleButton {
public:
    static constexpr const char* TYPE_NAME = "DelayDeactivateButton";
    float delay = 1;
    template <class B> static void Describe(B& t) {
        SimpleButton::Describe(t);
        t.Field("delay", &DelayDeactivateButton::delay);
    }
    float TimeToDeactive() const { return timeToDeactive; }
    bool IsTicking() const;

protected:
    void Start() override;
    void Update() override;
    void OnPressed() override;
    void OnReleased() override;
    void Deactivate();

private:
    void SetTicking(bool on);
    float timeToDeactive = 0;
    eng::AudioSource* tick = nullptr; // on this object, so it lives as long as the button
};

} // namespace game
