#pragma once
// The results of a completed level: its title, the deaths and the time of the attempt, the medals taken,
// and the way on, to the next level (or the end of the pass) or to the shop. A choice blacks the screen out
// at once and changes scene a moment later.

#include "game/core/LevelStats.h"
#include "game/ui/FrameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace game {

class LevelCompleteUI : public FrameUI {
public:
    static constexpr const char* TYPE_NAME = "LevelCompleteUI";
    static constexpr const char* KEY_LEVEL_NAME = "level-complete-name";
    static constexpr const char* KEY_NO_DEATH = "level-complete-no-death";
    static constexpr const char* KEY_NO_MEDALS = "level-complete-no-medals";
    static constexpr const char* KEY_NEW_MEDALS = "level-complete-new-medals";
    static constexpr const char* PLACEHOLDER = "(value)";
    // Where the lines move on a boss level (no medals) and the medal row on a five-medal level.
    static constexpr float BOSS_COUNTERS_Y = 75;
    static constexpr float FIVE_MEDALS_ROW_X = 187;
    static constexpr float CHOICE_DELAY = 1;
    static constexpr eng::Color MEDAL_TAKEN{1, 1, 1, 1};
    static constexpr eng::Color MEDAL_MISSED{0, 0, 0, 0.5f};
    static constexpr eng::Color MEDAL_ABSENT{1, 1, 1, 0};
    eng::Handle<eng::GameObject> medalsContainer;  // the medal lines, hidden on a boss level
    eng::Handle<eng::GameObject> medalsContainer2; // the row of medal images, moved on a five-medal level
    eng::Handle<eng::GameObject> counters;
    eng::Handle<eng::Text> levelName;
    eng::Handle<eng::Text> deathValue;
    eng::Handle<eng::Text> timeValue;
    eng::Handle<eng::Text> medalValue;
    std::vector<eng::Handle<eng::Image>> medals; // left to right
    eng::Handle<eng::Button> next;
    eng::Handle<eng::Button> shop;
    LevelStats levelStats;
    std::int32_t medalCount = 0;
    float nextLevelTimeout = 0;
    float shopTimeout = 0;

    static void Describe(eng::TypeBuilder<LevelCompleteUI>& t);

    void Init(const LevelStats& stats, std::int32_t medalsTaken, std::int32_t newMedals);
    void Show();
    void OnNextLevel();
    void OnShop();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Where the template put the medal row and the counters; the screen is filled while still hidden,
    // before its first activation wakes it.
    void RememberHomes();
    void HookButtons();
    void ShowLines(std::int32_t newMedals);
    void ShowMedals();
    void PlaceRows();
    void GoOn();
    // A countdown of presentation time: true on the frame it runs out.
    static bool RunsOut(float& timeout);

    // Where the template put the medal row and the counters, for levels that move neither.
    float rowHomeX = 0;
    float countersHomeY = 0;
    bool homesKnown = false;
};

} // namespace game
