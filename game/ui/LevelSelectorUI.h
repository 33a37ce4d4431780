#pragma once
// The level selection of a saved game: the chain from its first level up to the last one the save has
// reached, one level at a time, with its picture, its theme and the medals the save holds there. Play starts
// the level shown; the shop button opens the shop.

#include "game/core/LevelSO.h"
#include "game/core/SaveData.h"

#include "game/ui/FrameUI.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelSelectorUI : public FrameUI {
public:
    static constexpr const char* THUMBS_FOLDER = "Levels Thumbs/";
    static constexpr const char* NO_IMAGE = "Levels Thumbs/level-no-image";
    static constexpr const char* BONUS_FOLDER = "SO/Levels/";
    static constexpr const char* KEY_BOSS_LEVEL = "boss-level";
    static constexpr const char* KEY_NOT_PASSED = "not-pass-level";
    // A row of five medals is moved right to stay centred where ten would fill it.
    static constexpr float FIVE_MEDALS_ROW_X = 125;
    static constexpr int FIVE_MEDALS = 5;
    static constexpr eng::Color MEDAL_HELD{1, 1, 1, 1};
    static constexpr eng::Color MEDAL_MISSING{0.2f, 0.2f, 0.2f, 1};

    eng::Handle<eng::Text> locationText;
    eng::Handle<eng::Text> levelName; // the level's own title, so the player knows where Play leads
    eng::Handle<eng::Image> levelThumb;
    eng::Handle<eng::GameObject> medalContainer;
    eng::Handle<eng::GameObject> medalContainer2;
    std::vector<eng::Handle<eng::Image>> medals;
    eng::Handle<eng::Text> medalsText;
    eng::Handle<eng::Image> prevLoc;
    eng::Handle<eng::Image> nextLoc;
    eng::Handle<eng::Image> prevLevel;
    eng::Handle<eng::Image> nextLevel;
    std::shared_ptr<LevelSO> currentLevel;
    SaveData data;

    static void Describe(eng::TypeBuilder<LevelSelectorUI>& t);

    // Browses `record`, starting at its last available level.
    void Init(const SaveData& record);
    void SetLevel(std::shared_ptr<LevelSO> level);
    void PrevLevel();
    void NextLevel();
    // Browsing by location is not offered: the arrows are there, and do nothing.
    void PrevLocation() {}
    void NextLocation() {}
    void StartPlay();
    void GoToShop();

    // The picture shown for a level: its own thumbnail, or the stand-in when it has none.
    static std::string ThumbOf(const LevelSO& level);

protected:
    void Update() override;

private:
    bool IsLastAvailable(const LevelSO& level) const;
    // The secret bonus level, once the record has it completed (its entrance is how it is found): offered as
    // one more stop past the last available level of the chain. None before.
    std::shared_ptr<LevelSO> FoundBonus() const;
    static bool IsBonus(const LevelSO& level);
    void ShowMedals(const LevelSO& level);
    void ShowMessage(const std::string& key);
};

} // namespace game
