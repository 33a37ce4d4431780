/*
 * Plays a clip when the event system reports a new selection, or when a bound operation asks for
 * one. Start subscribes, OnDestroy unsubscribes, and both play operations end in Play.
 */
#include "engine/ui/UiSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void UiSounds::Describe(TypeBuilder<UiSounds>& t) {
    t.Field("selectSound", &UiSounds::selectSound)
        .Field("clickSound", &UiSounds::clickSound)
        .Op("PlaySelect", &UiSounds::PlaySelect)
        .Op("PlayClick", &UiSounds::PlayClick);
}

void UiSounds::Start() {
    if (EventSystem* events = FindService<EventSystem>())
        subscription = events->onSelectionChanged.Add([this](GameObject* selection) {
            // Clearing the selection also raises the event, with null, and stays silent.
            if (selection) PlaySelect();
        });
}

void UiSounds::OnDestroy() {
    // The handler captures this, so it must be removed before the component goes. The service is
    // looked up again because it may already be gone.
    if (EventSystem* events = FindService<EventSystem>(); events && subscription)
        events->onSelectionChanged.Remove(subscription);
    subscription = 0;
}

void UiSounds::PlaySelect() {
    Play(selectSound);
}

void UiSounds::PlayClick() {
    Play(clickSound);
}

void UiSounds::Play(const std::string& clip) {
    AudioSystem* audio = FindService<AudioSystem>();
    if (!audio || clip.empty()) return;
    audio->Play(audio->LoadClip(clip));
    // Counts only requests that reached the audio system.
    ++played;
}

} // namespace eng
