/*
 * Registers the level screens' component types and gives screens a way to find buttons by path,
 * attach actions to them and join them for keys and pads. A button that is not found comes back
 * from HookButton as null, and LinkRing accepts such nulls, so results can be passed straight from
 * one to the other.
 */
#include "game/ui/LevelScreensTypes.h"

#include "game/ui/FailedAttemptUI.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/PauseMenuUI.h"
#include "game/ui/ShopPlaceholder.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <utility>

namespace game {

void RegisterLevelScreensTypes() {
    eng::TypeRegistry::RegisterComponent<PauseMenuUI>(PauseMenuUI::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<LevelCompleteUI>(LevelCompleteUI::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<FailedAttemptUI>(FailedAttemptUI::TYPE_NAME);
    eng::TypeRegistry::RegisterComponent<ShopPlaceholder>(ShopPlaceholder::TYPE_NAME);
}

namespace level_screens {

eng::GameObject* FindPart(const eng::Component& screen, const std::string& path) {
    eng::Transform* part = screen.gameObject()->transform().Find(path);
    return part ? part->gameObject() : nullptr;
}

// The lookup gives null both when nothing lies at the path and when the object there has no
// Button, so one warning covers both.
eng::Button* HookButton(const eng::Component& screen, const std::string& path,
                        std::function<void()> onClick) {
    eng::Button* button = FindPartComponent<eng::Button>(screen, path);
    if (!button) {
        eng::Log::Warning(screen.gameObject()->Name() + ": no button \"" + path +
                          "\"; that choice is missing");
        return nullptr;
    }
    button->onClicked.Add(std::move(onClick));
    return button;
}

void LinkRing(const std::vector<eng::Button*>& buttons, bool vertical) {
    std::vector<eng::Button*> present;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(present),
                 [](eng::Button* b) { return b != nullptr; });
    // With three buttons, button 0 gets 1 as next and 2 as previous. The size is added before 1 is
    // taken off because the index is unsigned and would wrap at 0. A lone button links to itself,
    // and an empty list never reaches the modulo.
    for (std::size_t i = 0; i < present.size(); ++i) {
        eng::Button* here = present[i];
        eng::GameObject* next = present[(i + 1) % present.size()]->gameObject();
        eng::GameObject* previous = present[(i + present.size() - 1) % present.size()]->gameObject();
        if (vertical) {
            here->selectOnDown = next;
            here->selectOnUp = previous;
        } else {
            // Only sideways: "up" is also the jump key, pressed again and again as a level ends.
            here->selectOnRight = next;
            here->selectOnLeft = previous;
        }
    }
}

} // namespace level_screens
} // namespace game
