/*
 * Runs the settings screen on state kept elsewhere: the volumes live in the audio controller's
 * state, the window mode and picture scaling in the render system. The handlers change that state
 * and have it stored, and Update redraws bars and labels from it every frame, so the screen also
 * follows changes made by other code. Nothing is cached here except the translation key each label
 * already carries.
 */
#include "game/ui/SettingsUI.h"

#include "game/audio/AudioController.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The width is the volume's share of a full bar: 0.35 gives 0.35 x 480 = 168 units. A missing
// image or rect is passed over.
void SetBarWidth(const eng::Handle<eng::Image>& fill, float volume) {
    eng::Image* image = fill.Get();
    if (!image) return;
    if (auto* rect = image->gameObject()->GetComponent<eng::RectTransform>())
        rect->sizeDelta.x = volume * SettingsUI::fillWidth;
}

const char* PictureKey(eng::PictureScaling scaling) {
    switch (scaling) {
    case eng::PictureScaling::PixelPerfect:
        return "settings-picture-pixel";
    case eng::PictureScaling::Fill:
        return "settings-picture-fill";
    default:
        return "settings-picture-auto";
    }
}

// These words are what ends up in the store, separate from the translation keys above. Renaming
// one would orphan the choice players have already saved.
const char* PictureStored(eng::PictureScaling scaling) {
    switch (scaling) {
    case eng::PictureScaling::PixelPerfect:
        return "pixel";
    case eng::PictureScaling::Fill:
        return "fill";
    default:
        return "auto";
    }
}

void ShowKey(const eng::Handle<Translate>& label, const std::string& key) {
    Translate* translate = label.Get();
    // Called every frame, so an unchanged key returns early and the text is translated again only
    // when the state has switched.
    if (!translate || translate->key == key) return;
    translate->key = key;
    translate->UpdateTranslation();
}

} // namespace

void SettingsUI::Update() {
    FrameUI::Update();
    SetBarWidth(musicFill, AudioController::State().musicVolume);
    SetBarWidth(soundFill, AudioController::State().soundVolume);
    ShowSwitches();
}

// Without a render system the labels fall back to windowed and automatic.
void SettingsUI::ShowSwitches() {
    eng::RenderSystem* render = FindService<eng::RenderSystem>();
    const bool fullscreen = render && render->window().IsFullscreen();
    ShowKey(fullscreenLabel, fullscreen ? "settings-fullscreen-on" : "settings-fullscreen-off");
    ShowKey(pictureLabel, PictureKey(render ? render->Scaling() : eng::PictureScaling::Auto));
}

void SettingsUI::ToggleFullscreen() {
    eng::RenderSystem* render = FindService<eng::RenderSystem>();
    if (!render) return;
    render->window().ToggleFullscreen();
    if (eng::Engine* engine = FindService<eng::Engine>()) {
        // The mode is read back from the window after the toggle instead of being assumed, so a
        // switch that did not take effect is not stored as if it had.
        engine->store().SetInt(KEY_FULLSCREEN, render->window().IsFullscreen() ? 1 : 0);
        engine->store().FlushWhenDue();
    }
    // Refreshes the label at once instead of waiting for the next Update.
    ShowSwitches();
}

void SettingsUI::NextPictureScaling() {
    eng::RenderSystem* render = FindService<eng::RenderSystem>();
    if (!render) return;
    // The last branch catches every value other than the first two, so the cycle always returns to
    // automatic.
    const eng::PictureScaling next =
        render->Scaling() == eng::PictureScaling::Auto           ? eng::PictureScaling::PixelPerfect
        : render->Scaling() == eng::PictureScaling::PixelPerfect ? eng::PictureScaling::Fill
                                                                 : eng::PictureScaling::Auto;
    // Applied first and stored second: without an engine the new scaling still holds for this run.
    render->SetScaling(next);
    if (eng::Engine* engine = FindService<eng::Engine>()) {
        engine->store().SetString(KEY_PICTURE_SCALING, PictureStored(next));
        engine->store().FlushWhenDue();
    }
    ShowSwitches();
}

// The volume is a reference into the audio controller's shared state, so the assignment itself
// changes the setting. At either end the clamp holds: 0.95 plus a step stops at 1, and 0.05 minus
// a step at 0.
void SettingsUI::Step(float& volume, float delta) {
    // Rounding to thousandths drops the float drift of repeated tenths, so ten presses from 0 reach exactly
    // 1 and a stored 0.35 still moves to 0.45.
    volume = std::clamp(std::round((volume + delta) * 1000.0f) / 1000.0f, 0.0f, 1.0f);
    // Without a controller the value still changes, but nothing is stored from here.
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
    t.Field("fullscreenLabel", &SettingsUI::fullscreenLabel).Field("pictureLabel", &SettingsUI::pictureLabel);
    t.Op("ToggleFullscreen", &SettingsUI::ToggleFullscreen)
        .Op("NextPictureScaling", &SettingsUI::NextPictureScaling);
    t.Op("MusicLess", &SettingsUI::MusicLess).Op("MusicMore", &SettingsUI::MusicMore);
    t.Op("SoundsLess", &SettingsUI::SoundsLess).Op("SoundsMore", &SettingsUI::SoundsMore);
}

} // namespace game
