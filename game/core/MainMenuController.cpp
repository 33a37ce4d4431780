#include "game/core/MainMenuController.h"

#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/core/ThemeSO.h"

namespace game {

namespace {

// A level's tracks take a noticeable moment to decode on their first use; the menu decodes the first level's
// in the background, so a new game (and the forest levels after it) starts at once.
void PrefetchTracksOf(const std::shared_ptr<LevelSO>& level) {
    if (!level || !level->theme) return;
    AudioController::PrefetchMusic(level->customMusic.empty() ? level->theme->ambientMusic : level->customMusic);
    AudioController::PrefetchAmbient(level->theme->ambientSounds);
}

} // namespace

void MainMenuController::Start() {
    AudioController::LoopMusic(MUSIC, 1);
    AudioController::StopAmbient();
    PrefetchTracksOf(Game::FirstLevel());
}

} // namespace game
