/*
 * Turns a theme's asset name into a translated title and registers its fields by name.
 */
#include "game/core/ThemeSO.h"

#include "game/core/Localize.h"

namespace game {

std::string ThemeSO::title() const {
    std::string key = "theme-" + name + "-title";
    std::string text = Localize(key);
    // An answer equal to the key counts as no translation.
    return text == key ? "Untitled theme" : text;
}

void ThemeSO::Describe(eng::TypeBuilder<ThemeSO>& t) {
    t.Field("ambientMusic", &ThemeSO::ambientMusic).Field("musicVolume", &ThemeSO::musicVolume);
    t.Field("ambientSounds", &ThemeSO::ambientSounds).Field("ambientVolume", &ThemeSO::ambientVolume);
    t.Field("skySprite", &ThemeSO::skySprite).Field("isSnow", &ThemeSO::isSnow);
}

} // namespace game
