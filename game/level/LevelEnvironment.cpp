/*
 * Applies a level's descriptor to the running scene in one call: music, then ambience, then the
 * camera's sky picture and scale. The sound is set before the camera is looked up, so a scene
 * without a camera still gets it.
 */
#include "game/level/LevelEnvironment.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioController.h"
#include "game/level/CameraController.h"

namespace game {

void LevelEnvironment::Init(std::shared_ptr<LevelSO> newLevel) {
    level = std::move(newLevel);
    if (!level) return;
    const ThemeSO* theme = level->theme.get();
    // The level's own track wins over the theme's. With neither, the music is left as it was,
    // while ambience below is stopped.
    if (!level->customMusic.empty())
        AudioController::LoopMusic(level->customMusic, level->customMusicVolume);
    else if (theme)
        AudioController::LoopMusic(theme->ambientMusic, theme->musicVolume);

    if (theme && !theme->ambientSounds.empty())
        AudioController::LoopAmbient(theme->ambientSounds, theme->ambientVolume);
    else
        AudioController::StopAmbient();

    CameraController* camera = CameraController::instanse();
    if (!camera) return;
    if (eng::Transform* sky = camera->transform().Find(CameraController::SKY_NAME)) {
        auto* renderer = sky->gameObject()->GetComponent<eng::SpriteRenderer>();
        // A theme without a sky of its own keeps the scene's picture rather than leaving the sky empty.
        if (renderer && theme && !theme->skySprite.empty()) renderer->SetSprite(theme->skySprite);
    }
    camera->SetScale(level->cameraScale);
}

} // namespace game
