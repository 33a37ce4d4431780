/*
 * Starts the looping menu track, then stops the ambience, on Start.
 */
#include "game/core/MainMenuController.h"

#include "game/audio/AudioController.h"

namespace game {

void MainMenuController::Start() {
    AudioController::LoopMusic(MUSIC, 1);
    AudioController::StopAmbient();
}

} // namespace game
