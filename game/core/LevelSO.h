#pragma once
// A level: its theme, its place in the chain of levels, camera and music settings, its dialogs and the
// characters it offers. The asset name is the level's identity (saves, templates and text keys use it).

#include "game/core/CharacterTemplateList.h"
#include "game/core/ThemeSO.h"

#include "engine/assets/Resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct LevelSO : eng::Asset {
    std::shared_ptr<ThemeSO> theme;
    std::shared_ptr<LevelSO> nextLevel; // none on the chain's last level and outside the chain
    bool isStaticCam = false;
    bool isBoss = false;
    float cameraScale = 1;
    std::int32_t medals = 10;
    std::string customMusic; // empty: the theme's track
    float customMusicVolume = 0.5f;
    // Dialog descriptors by resource path (empty: none); the level's display loads one when it shows it.
    std::string dialogOnStart;
    std::string dialogOnFinish;
    CharacterTemplateList characters = CharacterTemplateList::Defaults();

    // The level's name in the current language, or "Untitled level" without a translation.
    std::string title() const;
    // Levels from this one to the end of its chain, this one included.
    int chainSize() const;
    // Medals of this level and every level after it in the chain.
    int chainMedalCount() const;
    // The level whose nextLevel is this one, walking from the game's first level; none for the first level
    // and for levels outside the chain.
    std::shared_ptr<LevelSO> prevLevel() const;
    std::shared_ptr<LevelSO> prevLevel(const std::shared_ptr<LevelSO>& firstLevel) const;

    // The chain from `first` along nextLevel. A chain that comes back to a level it passed is a content
    // fault: it is cut there, with an error naming the file, so no walk runs forever.
    static std::vector<std::shared_ptr<LevelSO>> Chain(const std::shared_ptr<LevelSO>& first);
    // Whether this level is one of the chain from `first` (by name: the same descriptor loaded twice is still
    // the same level), and whether it is that chain's last one, whose completion ends a pass. A level
    // outside the chain (the bonus level, say) is neither, with or without a nextLevel of its own.
    bool InChain(const std::shared_ptr<LevelSO>& first) const;
    bool EndsChain(const std::shared_ptr<LevelSO>& first) const;

    static void Describe(eng::TypeBuilder<LevelSO>& t);

private:
    // This level and the ones after it, with the same protection against loops.
    std::vector<const LevelSO*> ChainFromHere() const;
};

} // namespace game
