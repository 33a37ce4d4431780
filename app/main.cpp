#include "engine/core/Log.h"
#include "game/core/GameTypes.h"

int main() {
    game::RegisterGameTypes();
    eng::Log::Info("hogfront");
    return 0;
}
