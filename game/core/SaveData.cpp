/*
 * Fills, repairs and updates a save record, and derives medal totals, progress and the level to
 * play next from it. Its character and level entries are matched to descriptors by asset name.
 * SetStage creates them through Reset, PassLevel updates the level entries, and the totals are
 * worked out from the entries on each call. Progress and the last available level also need the
 * chain of levels, which starts at Game::FirstLevel unless the caller passes another first level.
 */
#include "game/core/SaveData.h"

#include "game/core/Game.h"
#include "game/core/PlayerSO.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/run/RunServices.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace game {
namespace {

// Puts `value` into [low, high]; a warning names the field, the value read and the one kept.
template <typename T>
void ClampField(T& value, T low, T high, const std::string& field, std::vector<std::string>& warnings) {
    // std::clamp returns a NaN unchanged, so a float has to be finite before it gets here;
    // PlayerData refuses records with non-finite times while reading the slot.
    T kept = std::clamp(value, low, high);
    if (kept == value) return;
    std::ostringstream text;
    text << field << " of " << value << " is out of range; read as " << kept;
    warnings.push_back(text.str());
    value = kept;
}

// Adds without passing the type's end: a record that has taken in more than that is full, not wrapped.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Widened to 64 bits first because signed 32-bit overflow is undefined: 2147483647 + 1 is
    // 2147483648 here and is clamped back to 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t INT_MAX32 = std::numeric_limits<std::int32_t>::max();

} // namespace

void CharacterData::ClampToRanges(std::vector<std::string>& warnings) {
    ClampField<std::int32_t>(hpLevel, 0, MAX_LEVEL, "character \"" + nameSO + "\": hpLevel", warnings);
    ClampField<std::int32_t>(abilityLevel, 0, MAX_LEVEL, "character \"" + nameSO + "\": abilityLevel",
                             warnings);
}

void LevelData::ClampToRanges(std::vector<std::string>& warnings) {
    const std::string where = "level \"" + nameSO + "\": ";
    ClampField<std::int32_t>(medals, 0, MAX_MEDALS, where + "medals", warnings);
    ClampField<std::int32_t>(deaths, 0, INT_MAX32, where + "deaths", warnings);
    ClampField(elapsedTime, 0.0f, std::numeric_limits<float>::max(), where + "elapsedTime", warnings);
}

// Changes the record in place and leaves the logging to the caller; PlayerData::Load puts the slot
// number before each warning. The slot itself is not checked here, since Load compares it with the
// store key.
std::vector<std::string> SaveData::ClampToRanges() {
    std::vector<std::string> warnings;
    ClampField<std::int32_t>(stage, 0, MAX_STAGE, "stage", warnings);
    for (CharacterData& character : characters)
        character.ClampToRanges(warnings);
    for (LevelData& level : levels)
        level.ClampToRanges(warnings);
    ClampField<std::int32_t>(spentMedals, 0, INT_MAX32, "spentMedals", warnings);
    return warnings;
}

// Stage 0 makes SetStage run Reset, so a new record starts with its entries in place.
SaveData::SaveData(std::int32_t slotNumber) : slot(slotNumber) {
    SetStage(0);
}

void SaveData::Reset() {
    // Emptied before the engine is looked up: without an engine the record has no entries, and
    // PassLevel adds level entries as results come in.
    characters.clear();
    levels.clear();
    spentMedals = 0;
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    if (!engine) return;
    for (auto& player : engine->resources().LoadAll<PlayerSO>(PLAYERS_FOLDER))
        characters.emplace_back(player->name);
    for (auto& level : engine->resources().LoadAll<LevelSO>(LEVELS_FOLDER))
        levels.emplace_back(level->name);
}

void SaveData::SetStage(std::int32_t newStage) {
    // A further pass at MAX_STAGE leaves the stage where it is. Stages 0 and 1 start the entries
    // and spent medals over, while from stage 2 on the record is kept as it stands, passed flags
    // included.
    stage = std::min(newStage, MAX_STAGE);
    if (stage > 1) return;
    Reset();
    for (auto& level : levels)
        level.passed = false;
}

// The result points into the vector, so it holds only until levels is cleared or grows, as Reset
// and PassLevel can make it do.
LevelData* SaveData::GetLevel(const std::string& name) {
    auto it =
        std::find_if(levels.begin(), levels.end(), [&](const LevelData& l) { return l.nameSO == name; });
    return it == levels.end() ? nullptr : &*it;
}

const LevelData* SaveData::GetLevel(const std::string& name) const {
    // Reuses the non-const search, which modifies nothing, and returns its result as const.
    return const_cast<SaveData*>(this)->GetLevel(name);
}

CharacterData* SaveData::GetCharacter(const std::string& name) {
    auto it = std::find_if(characters.begin(), characters.end(),
                           [&](const CharacterData& c) { return c.nameSO == name; });
    return it == characters.end() ? nullptr : &*it;
}

const CharacterData* SaveData::GetCharacter(const std::string& name) const {
    return const_cast<SaveData*>(this)->GetCharacter(name);
}

void SaveData::PassLevel(const LevelStats& stats, std::int32_t medalCount) {
    if (!stats.levelSO) {
        eng::Log::Warning("SaveData.PassLevel: the attempt names no level; nothing is recorded");
        return;
    }
    LevelData* entry = GetLevel(stats.levelSO->name);
    if (!entry) {
        // A level added after this record was reset: it gets its entry now rather than losing the result.
        levels.emplace_back(stats.levelSO->name);
        entry = &levels.back();
    }
    // Deaths and time add up over attempts, while medals keep the best result. An entry with 3
    // deaths and 7 medals that takes in 2 deaths and 5 medals ends with 5 deaths and 7 medals.
    // Negative deaths or time count as zero.
    entry->deaths = SaturatingAdd(entry->deaths, std::max(stats.deaths, 0));
    entry->elapsedTime += std::max(stats.elapsedTime, 0.0f);
    entry->medals = std::max(entry->medals, medalCount);
    entry->passed = true;
}

bool SaveData::IsLevelPassed(const LevelSO* level) const {
    const LevelData* entry = level ? GetLevel(level->name) : nullptr;
    return entry && entry->passed;
}

float SaveData::passedLevels() const {
    // Converted to float so that progress divides without dropping the fraction.
    return static_cast<float>(
        std::count_if(levels.begin(), levels.end(), [](const LevelData& l) { return l.passed; }));
}

// Counts the entries of levels outside the chain too, unlike chainMedals.
std::int32_t SaveData::reachedMedals() const {
    std::int32_t sum = 0;
    for (auto& level : levels)
        sum = SaturatingAdd(sum, level.medals);
    return sum;
}

// A chain level that has no entry in this record adds nothing.
std::int32_t SaveData::chainMedals(const std::shared_ptr<LevelSO>& first) const {
    std::int32_t sum = 0;
    for (const auto& level : LevelSO::Chain(first))
        if (const LevelData* entry = GetLevel(level->name)) sum = SaturatingAdd(sum, entry->medals);
    return sum;
}

std::int32_t SaveData::medals() const {
    // With both fields in range neither term is negative, so the subtraction cannot overflow.
    return reachedMedals() - spentMedals;
}

float SaveData::progress() const {
    return progress(Game::FirstLevel());
}

float SaveData::progress(const std::shared_ptr<LevelSO>& firstLevel) const {
    if (stage > 1) return 1;
    int chain = firstLevel ? firstLevel->chainSize() : 0;
    // Without a chain there is nothing to be part-way through; only the passes count.
    float pass = chain > 0 ? passedLevels() / static_cast<float>(chain) : 0.0f;
    // Each of the first two passes is worth half. With 3 of 12 levels passed, stage 0 gives 0.125
    // and stage 1 gives 0.625.
    return pass * 0.5f + static_cast<float>(stage) * 0.5f;
}

std::shared_ptr<LevelSO> SaveData::lastAvaliableLevel() const {
    return lastAvaliableLevel(Game::FirstLevel());
}

std::shared_ptr<LevelSO> SaveData::lastAvaliableLevel(const std::shared_ptr<LevelSO>& firstLevel) const {
    if (levels.empty()) return firstLevel;
    // The first level in chain order that is not passed is the answer. When all are passed, stage
    // 0 falls back to the first level and a later stage gives the chain's last one. Null remains
    // for a later stage whose chain is empty or was cut at a loop, where no level lacks a
    // nextLevel.
    for (auto& level : LevelSO::Chain(firstLevel)) {
        if (!IsLevelPassed(level.get())) return level;
        if (!level->nextLevel && stage > 0) return level;
    }
    return stage == 0 ? firstLevel : nullptr;
}

} // namespace game
