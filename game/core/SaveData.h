#pragma once
// The record of one save slot: the pass through the chain, the characters' upgrades, every level's results
// and the medals spent. Stored as compact JSON under "save" + slot (see PlayerData).

#include "game/core/CharacterData.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSO.h"
#include "game/core/LevelStats.h"

#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct SaveData {
    std::int32_t slot = 0;
    // Completed passes through the chain: 0 in a new game, 1 in the second pass, 2 or more after that.
    std::int32_t stage = 0;
    std::vector<CharacterData> characters;
    std::vector<LevelData> levels;
    std::int32_t spentMedals = 0;

    SaveData() = default; // an empty record, as the reader starts from
    // A fresh record for a slot, with one entry per player and level descriptor.
    explicit SaveData(std::int32_t slotNumber);

    // One zeroed entry per descriptor under "SO/Players" and "SO/Levels"; slot and stage stay.
    void Reset();
    // Stages 0 and 1 (and anything below) start the record afresh; later stages keep everything. The stage
    // stops at MAX_STAGE, so finishing the chain again never wraps it round to a new game.
    void SetStage(std::int32_t newStage);

    // Brings every field of a record read from a file into the range the game gives it meaning in (a stage
    // from 0 to MAX_STAGE, upgrades from 0 to 2, no negative medals, deaths or times); one warning for each
    // field that was out, naming the field and the values.
    std::vector<std::string> ClampToRanges();

    LevelData* GetLevel(const std::string& name);
    const LevelData* GetLevel(const std::string& name) const;
    // The character's entry, or none (a character added after the record was reset reads as levels 0).
    CharacterData* GetCharacter(const std::string& name);
    const CharacterData* GetCharacter(const std::string& name) const;

    // Adds a completed attempt: deaths and time add up, the better medal count stays, the level is passed.
    // A level the record has no entry for gets one.
    void PassLevel(const LevelStats& stats, std::int32_t medals);
    bool IsLevelPassed(const LevelSO* level) const;

    // Derived values.
    float passedLevels() const;         // entries passed, in the chain or not
    std::int32_t reachedMedals() const; // medals of every entry
    // Medals of the entries of the chain from `first` only: what COLLECT_ALL_MEDALS counts.
    std::int32_t chainMedals(const std::shared_ptr<LevelSO>& first) const;
    std::int32_t medals() const; // what can still be spent
    // 0..1 over both passes; uses the game's first level for the chain's length.
    float progress() const;
    float progress(const std::shared_ptr<LevelSO>& firstLevel) const;
    // The level to continue from; none when the chain is empty past the first pass.
    std::shared_ptr<LevelSO> lastAvaliableLevel() const;
    std::shared_ptr<LevelSO> lastAvaliableLevel(const std::shared_ptr<LevelSO>& firstLevel) const;

    // Stages past 2 all behave alike; this leaves room to count passes without ever nearing the type's end.
    static constexpr std::int32_t MAX_STAGE = 1'000'000;

    static constexpr const char* PLAYERS_FOLDER = "SO/Players";
    static constexpr const char* LEVELS_FOLDER = "SO/Levels";

    static void Describe(eng::TypeBuilder<SaveData>& t) {
        t.Field("slot", &SaveData::slot).Field("stage", &SaveData::stage);
        t.Field("characters", &SaveData::characters).Field("levels", &SaveData::levels);
        t.Field("spentMedals", &SaveData::spentMedals);
    }
};

} // namespace game
