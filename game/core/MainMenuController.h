#pragma once
// The main-menu scene's script: the menu's music, with the ambience stopped.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MainMenuController : public eng::Component {
public:
    static constexpr const char* MUSIC = "@Velmar Main Menu";

    static void Describe(eng::TypeBuilder<MainMenuController>&) {}

protected:
    void Start() override;
};

} // namespace game
