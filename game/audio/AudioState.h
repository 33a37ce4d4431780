#pragma once
// What the sound facade (AudioController's static operations) reaches during a run: the player's two
// volume settings and the one controller. It lives in the run's GameContext.

#include "engine/core/Handle.h"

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

} // namespace game
