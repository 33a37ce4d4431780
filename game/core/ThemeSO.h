#pragma once
// A level's look and sound: music, ambience, sky, and whether it is snowy.

#include "engine/assets/Resources.h"

#include <string>

namespace game {

struct ThemeSO : eng::Asset {
    std::string ambientMusic; // music track, by name
    float musicVolume = 1;
    std::string ambientSounds; // ambience track; empty stops the ambience
    float ambientVolume = 1;
    std::string skySprite; // sprite name for the camera's "Sky"
    bool isSnow = false;

    // The theme's name in the current language, or "Untitled theme" without a translation.
    std::string title() const;

    static void Describe(eng::TypeBuilder<ThemeSO>& t);
};

} // namespace game
