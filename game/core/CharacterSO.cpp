/*
 * Looks up a speaker's displayed name under "character-" plus the alias, so alias "smith" reads
 * the key "character-smith", and exposes the alias, portrait and colour as data fields.
 */
#include "game/core/CharacterSO.h"

#include "game/core/Localize.h"

namespace game {

std::string CharacterSO::title() const {
    return Localize("character-" + alias);
}

void CharacterSO::Describe(eng::TypeBuilder<CharacterSO>& t) {
    t.Field("alias", &CharacterSO::alias).Field("dialogSprite", &CharacterSO::dialogSprite);
    t.Field("color", &CharacterSO::color);
}

} // namespace game
