#include "game/run/RunServices.h"

#include "engine/core/Services.h"
#include "engine/scene/Engine.h"

namespace game {

const eng::Services& RunServices() {
    static const eng::Services NONE; // never written: what is asked before an engine exists
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->services() : NONE;
}

} // namespace game
