#pragma once
// A rocket launcher of the Zemfor fight: loaded, it fires one rocket from its spawn point towards +x (or -x
// when it faces left) and stays empty until reloaded. The level's buttons fire and reload it; its animation
// shows a rocket in the tube while it is loaded ("IsReady").
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {
class Animator;
}

namespace game {

class NaziRocket;

class RocketLauncher : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "RocketLauncher";
    static constexpr const char* PARAM_IS_READY = "IsReady";
    static constexpr const char* SOUND_LAUNCH = "rocket-launch";
    static constexpr const char* SOUND_RELOAD = "rocket-reload";
    static constexpr float SOUND_VOLUME = 0.8f;

    eng::Handle<eng::GameObject> spawn;
    bool isRight = true;
    std::string rocketPref;
    bool isReady = true;

    static void Describe(eng::TypeBuilder<RocketLauncher>& t) {
        t.Field("spawn", &RocketLauncher::spawn)
            .Field("isRight", &RocketLauncher::isRight)
            .Field("rocketPref", &RocketLauncher::rocketPref)
            .Field("isReady", &RocketLauncher::isReady);
        t.Op("Reload", &RocketLauncher::Reload).Op("Launch", &RocketLauncher::Launch);
    }

    void Reload();
    void Launch() { Fire(); }
    // Launch, answering the rocket fired, or none when it was not loaded (or has no rocket to fire).
    NaziRocket* Fire();

protected:
    void Start() override;
    void Update() override;

private:
    eng::Handle<eng::Animator> animator;
};

} // namespace game
