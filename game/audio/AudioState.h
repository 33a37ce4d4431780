#pragma once
// What the sound facade (AudioController's static operations) reaches during a run: the player's two
// volume settings and the one controller.

#include "engine/core/Handle.h"
#include "game/run/RunServices.h"

namespace game {

class AudioController;

struct AudioState {
    // The player's settings, 0..1; the sound setting also scales the ambience.
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    eng::Handle<AudioController> controller;
    // Sound asked for before the controller exists is reported once a run, not once per sound.
    bool warnedMissing = false;
};

// This run's AudioState: from the world of `component`, or for the static facades from the bound run.
inline AudioState& AudioStateOf(const eng::Component& component) {
    return RequireState<AudioState>(component, "AudioState");
}
inline AudioState& BoundAudioState() {
    return RequireBoundState<AudioState>("AudioState");
}

} // namespace game
