#pragma once
// The settings: two volume bars, music and sound, each a tenth longer or shorter per press, the switch
// between a window and the full screen, and how the world's picture is enlarged (automatic, pixel perfect or
// fill). Every change applies and is stored at once: the volumes through the audio controller, the picture
// among the settings the game opens its window with.

#include "game/lang/Translate.h"
#include "game/ui/FrameUI.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class SettingsUI : public FrameUI {
public:
    static constexpr float fillWidth = 480; // a full bar, in canvas units
    static constexpr float STEP = 0.1f;

    // Where the game keeps the window's settings (the game's assembly reads them when it opens the window).
    static constexpr const char* KEY_FULLSCREEN = "fullscreen";
    static constexpr const char* KEY_PICTURE_SCALING = "picture_scaling";

    eng::Handle<eng::Image> musicFill;
    eng::Handle<eng::Image> soundFill;
    // The labels of the two switches; their translation keys follow the state shown.
    eng::Handle<Translate> fullscreenLabel;
    eng::Handle<Translate> pictureLabel;

    static void Describe(eng::TypeBuilder<SettingsUI>& t);

    void MusicLess();
    void MusicMore();
    void SoundsLess();
    void SoundsMore();
    void ToggleFullscreen();
    // Automatic, then pixel perfect, then fill, then automatic again.
    void NextPictureScaling();

protected:
    void Update() override;

private:
    // One step of `volume`, kept within 0..1, then stored.
    static void Step(float& volume, float delta);
    void ShowSwitches();
};

} // namespace game
