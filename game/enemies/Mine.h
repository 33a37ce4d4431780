#pragma once
// A proximity mine: the first character its detector reports arms it, and timerTime seconds later it
// explodes, whether the character is still there or not (an armed mine cannot be disarmed). While armed it
// blinks, and each blink's "Beep" event beeps, so the player can react.
#include "game/enemies/IDetectorListener.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace eng {
class Animator;
}

namespace game {

class Mine : public eng::Component, public IDetectorListener {
public:
    static constexpr const char* TYPE_NAME = "Mine";
    static constexpr const char* STATE_ACTIVATED = "Activated";
    static constexpr const char* SOUND_BEEP = "mine-beep";
    static constexpr const char* SOUND_BANG = "bang";
    static constexpr int SOUND_BANG_VARIANTS = 3;
    static constexpr float SOUND_VOLUME = 0.75f;
    static constexpr float BEEP_VOLUME = 0.5f;

    std::string ExplosionPref;
    float timerTime = 2;
    // The fuse left; 0 while not armed.
    float time = 0;

    static void Describe(eng::TypeBuilder<Mine>& t) {
        t.Field("ExplosionPref", &Mine::ExplosionPref).Field("timerTime", &Mine::timerTime);
        t.Op("Beep", &Mine::Beep);
    }

    bool IsArmed() const { return time > 0; }
    void Beep();

    void OnDetect(PlayerDetector* sender, eng::Transform* target) override;
    void OnDetectExit(PlayerDetector* /*sender*/) override {}

protected:
    void Start() override;
    void Update() override;

private:
    void Activate();
    void Explode();

    eng::Handle<eng::Animator> animator;
    std::shared_ptr<const eng::Template> explosion;
    bool exploded = false;
};

} // namespace game
