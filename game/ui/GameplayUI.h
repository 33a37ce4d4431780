#pragma once
// The gameplay panel: the player display, the boss display, the medal counter and the level's title, which
// shows for the first three seconds of play.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBoss.h"
#include "game/ui/UIMedals.h"
#include "game/ui/UIPlayer.h"

namespace game {

class GameplayUI : public eng::Component {
public:
    static constexpr const char* KEY_LEVEL_NAME = "level-complete-name";
    static constexpr const char* VALUE_PLACEHOLDER = "(value)";
    static constexpr float MISSION_NAME_TIME = 3;

    eng::Handle<UIPlayer> uIPlayer;
    eng::Handle<UIBoss> uIBoss;
    eng::Handle<UIMedals> uIMedals;
    eng::Handle<eng::Text> missionName;
    float missionNamePhase = 0;

    template <class B> static void DescribeBase(B& t) {
        t.Field("uIPlayer", &GameplayUI::uIPlayer)
            .Field("uIBoss", &GameplayUI::uIBoss)
            .Field("uIMedals", &GameplayUI::uIMedals)
            .Field("missionName", &GameplayUI::missionName)
            .Field("missionNamePhase", &GameplayUI::missionNamePhase);
    }
    static void Describe(eng::TypeBuilder<GameplayUI>& t) { DescribeBase(t); }

    // The title line for the current level: "level-complete-name" with the level's title in place of
    // "(value)".
    static std::string MissionTitle();

    // Boss levels show the boss display in place of the medal counter.
    void ShowBoss(bool show);

protected:
    void Update() override;
};

} // namespace game
