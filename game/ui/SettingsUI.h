#pragma once
// The volume settings: two bars, music and sound, each a tenth longer or shorter per press. Every change is
// stored at once through the audio controller.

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

    eng::Handle<eng::Image> musicFill;
    eng::Handle<eng::Image> soundFill;

    static void Describe(eng::TypeBuilder<SettingsUI>& t);

    void MusicLess();
    void MusicMore();
    void SoundsLess();
    void SoundsMore();

protected:
    void Update() override;

private:
    // One step of `volume`, kept within 0..1, then stored.
    static void Step(float& volume, float delta);
};

} // namespace game
