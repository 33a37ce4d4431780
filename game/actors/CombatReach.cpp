/*
 * Answers questions about the run by looking up the engine, the running game and the input state
 * on every call, so no result is kept here. Level questions go through CurrentLevel, which is null
 * without a game or a level; the snow test then says no and the map name falls back to a fixed
 * phrase. SwitchOff and Warn share Describe, so their messages open the same way.
 */
#include "game/actors/CombatReach.h"

#include "game/core/Game.h"
#include "game/core/LevelLoader.h"
#include "game/core/LevelSO.h"
#include "game/core/ThemeSO.h"
#include "game/input/InputController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/run/RunServices.h"

namespace game {

namespace {

std::string Describe(const eng::Component& component) {
    return component.TypeName() + ": " + CombatReach::MapName() + ", object \"" +
           component.gameObject()->Name() + "\"";
}

} // namespace

std::shared_ptr<const eng::Template> CombatReach::LoadTemplate(const std::string& path) {
    eng::Engine* engine = RunServices().Find<eng::Engine>();
    // An empty path gives null without reaching the loader, so callers must test the result.
    if (!engine || path.empty()) return nullptr;
    return eng::Template::Load(engine->resources(), path);
}

namespace {

// The level being played, as the game's flow knows it: the fighting code sits below the level controller.
const LevelSO* CurrentLevel() {
    Game* game = Game::Instance();
    return game ? game->currentLevelSO.get() : nullptr;
}

} // namespace

bool CombatReach::IsSnowLevel() {
    const LevelSO* level = CurrentLevel();
    return level && level->theme && level->theme->isSnow;
}

bool CombatReach::IsGamePaused() {
    Game* game = Game::Instance();
    // A held game counts as paused too; without a game nothing is paused.
    return game && (game->IsPause() || game->IsHeld());
}

bool CombatReach::ListenerIsPlayer() {
    return InputController::State().listener == InputController::LISTENER_PLAYER;
}

std::string CombatReach::MapName() {
    const LevelSO* level = CurrentLevel();
    if (!level) return "the scene";
    return std::string(LevelLoader::LEVELS_FOLDER) + level->name + ".tmj";
}

void CombatReach::SwitchOff(eng::Component& component, const std::string& why) {
    eng::Log::Error(Describe(component) + ": " + why + "; the object is switched off");
    // This stops the whole object, not just the component that complained.
    component.gameObject()->SetActive(false);
}

void CombatReach::Warn(const eng::Component& component, const std::string& what) {
    eng::Log::Warning(Describe(component) + ": " + what);
}

} // namespace game
