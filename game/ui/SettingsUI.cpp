#include "game/ui/SettingsUI.h"

#include "game/audio/AudioController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

void SetBarWidth(const eng::Handle<eng::Image>& fill, float volume) {
    eng::Image* image = fill.Get();
    if (!image) return;
    if (auto* rect = image->gameObject()->GetComponent<eng::RectTransform>())
        rect->sizeDelta.x = volume * SettingsUI::fillWidth;
}

} // namespace

void SettingsUI::Update() {
    FrameUI::Update();
    SetBarWidth(musicFill, AudioController::State().musicVolume);
    SetBarWidth(soundFill, AudioController::State().soundVolume);
}

void SettingsUI::Step(float& volume, float delta) {
    // Rounding to thousandths drops the float drift of repeated tenths, so ten presses from 0 reach exactly
    // 1 and a stored 0.35 still moves to 0.45.
    volume = std::clamp(std::round((volume + delta) * 1000.0f) / 1000.0f, 0.0f, 1.0f);
    if (AudioController* audio = AudioController::instance()) audio->SaveSettings();
}

void SettingsUI::MusicLess() {
    Step(AudioController::State().musicVolume, -STEP);
}

void SettingsUI::MusicMore() {
    Step(AudioController::State().musicVolume, STEP);
}

void SettingsUI::SoundsLess() {
    Step(AudioController::State().soundVolume, -STEP);
}

void SettingsUI::SoundsMore() {
    Step(AudioController::State().soundVolume, STEP);
}

void SettingsUI::Describe(eng::TypeBuilder<SettingsUI>& t) {
    DescribeFrame(t);
    t.Field("musicFill", &SettingsUI::musicFill).Field("soundFill", &SettingsUI::soundFill);
    t.Op("MusicLess", &SettingsUI::MusicLess).Op("MusicMore", &SettingsUI::MusicMore);
    t.Op("SoundsLess", &SettingsUI::SoundsLess).Op("SoundsMore", &SettingsUI::SoundsMore);
}

} // namespace game
