/*
 * Builds the medal counter's text, asking the running level for its total at every call, so no
 * copy of the total can go stale here.
 */
#include "game/ui/UIMedals.h"

#include "game/level/LevelController.h"

namespace game {

void UIMedals::Describe(eng::TypeBuilder<UIMedals>& t) {
    t.Field("medalsText", &UIMedals::medalsText);
    t.Op("SetMedals", &UIMedals::SetMedals);
}

std::string UIMedals::Format(std::int32_t medals) {
    LevelController* level = LevelController::Instance();
    // With no level or no level data the total is 0, so 3 medals read "3/0".
    std::int32_t total = level && level->levelSO ? level->levelSO->medals : 0;
    return std::to_string(medals) + "/" + std::to_string(total);
}

void UIMedals::SetMedals(std::int32_t medals) {
    if (eng::Text* text = medalsText.Get()) text->SetText(Format(medals));
}

} // namespace game
