/*
 * Follows the nextLevel links and answers questions about the chain they form: its length, its
 * medals, whether a level belongs to it or ends it, and which level comes before another. Chain
 * and ChainFromHere do the walking, and the chain queries run over the lists they return, so the
 * loop check covers them too. Nothing is cached: each query walks again.
 */
#include "game/core/LevelSO.h"

#include "game/core/Game.h"
#include "game/core/Localize.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

void ReportLoop(const LevelSO& level) {
    eng::Log::Error(level.path + ".json: the level chain comes back to \"" + level.name +
                    "\"; the chain is cut before it");
}

} // namespace

std::string LevelSO::title() const {
    // Localize hands the key back when it has no text for it, so getting the key unchanged means
    // there is no translation.
    std::string key = name + "-title";
    std::string text = Localize(key);
    return text == key ? "Untitled level" : text;
}

std::vector<const LevelSO*> LevelSO::ChainFromHere() const {
    std::vector<const LevelSO*> out;
    std::set<const LevelSO*> seen;
    for (const LevelSO* cur = this; cur; cur = cur->nextLevel.get()) {
        // insert reports false for a level already in the set. With links A, B, C and back to B,
        // the list is A, B, C and the error names B.
        if (!seen.insert(cur).second) {
            ReportLoop(*cur);
            break;
        }
        out.push_back(cur);
    }
    return out;
}

// Lists shared pointers, so a caller can keep a level from the result, while ChainFromHere starts
// at this and lists raw ones.
std::vector<std::shared_ptr<LevelSO>> LevelSO::Chain(const std::shared_ptr<LevelSO>& first) {
    std::vector<std::shared_ptr<LevelSO>> out;
    std::set<const LevelSO*> seen;
    for (auto cur = first; cur; cur = cur->nextLevel) {
        if (!seen.insert(cur.get()).second) {
            ReportLoop(*cur);
            break;
        }
        out.push_back(cur);
    }
    return out;
}

bool LevelSO::InChain(const std::shared_ptr<LevelSO>& first) const {
    for (const auto& level : Chain(first))
        if (level->name == name) return true;
    return false;
}

bool LevelSO::EndsChain(const std::shared_ptr<LevelSO>& first) const {
    const auto chain = Chain(first);
    // A null first level gives an empty chain, and calling back() on an empty vector is undefined.
    return !chain.empty() && chain.back()->name == name;
}

int LevelSO::chainSize() const {
    return static_cast<int>(ChainFromHere().size());
}

// Adds up what the descriptors offer; SaveData::chainMedals adds up what a record has earned.
int LevelSO::chainMedalCount() const {
    int sum = 0;
    for (const LevelSO* level : ChainFromHere())
        sum += level->medals;
    return sum;
}

std::shared_ptr<LevelSO> LevelSO::prevLevel() const {
    return prevLevel(Game::FirstLevel());
}

std::shared_ptr<LevelSO> LevelSO::prevLevel(const std::shared_ptr<LevelSO>& firstLevel) const {
    // Compared by address, not by name as in InChain: this must be the very object that the chain
    // links to.
    for (auto& level : Chain(firstLevel))
        if (level->nextLevel.get() == this) return level;
    return nullptr;
}

void LevelSO::Describe(eng::TypeBuilder<LevelSO>& t) {
    // A broken level ends the chain before it: the levels up to it, and the game, still start.
    t.Field("theme", &LevelSO::theme).Field("nextLevel", &LevelSO::nextLevel).CutWhenBroken();
    t.Field("isStaticCam", &LevelSO::isStaticCam).Field("isBoss", &LevelSO::isBoss);
    t.Field("cameraScale", &LevelSO::cameraScale).Field("medals", &LevelSO::medals);
    t.Field("customMusic", &LevelSO::customMusic).Field("customMusicVolume", &LevelSO::customMusicVolume);
    t.Field("dialogOnStart", &LevelSO::dialogOnStart).Field("dialogOnFinish", &LevelSO::dialogOnFinish);
    t.Field("characters", &LevelSO::characters);
}

} // namespace game
