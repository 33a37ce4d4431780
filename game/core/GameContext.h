#pragma once
// The game's run state: what lives for one run of the game and is shared by its scenes (who listens to the
// input, the chosen layout, the last character and dialog, the achievement monitor's counters...). The game's
// assembly owns one and provides it to the world's services; a test makes a fresh one, so no test has to put
// anything back by hand afterwards.
//
// Components reach it through Context(*this). The static facades (InputController, Lang, Achievements,
// AchievementsMonitor, ResDB, the sound operations) and the design's static accessors (Game::Instance and the
// like) are called from places with no component at hand; they read the context bound by Attach, the one
// pointer to the run state the program keeps. Whoever owns the context attaches it once its world exists;
// the context unbinds itself when it goes.

#include "game/achievements/AchievementState.h"
#include "game/audio/AudioState.h"
#include "game/input/InputState.h"
#include "game/lang/LangState.h"
#include "game/level/LevelState.h"
#include "game/run/RunHooks.h"
#include "game/ui/UIState.h"

#include "engine/core/Handle.h"

#include <map>
#include <memory>
#include <string>

namespace eng {
class Component;
class Template;
class World;
} // namespace eng

namespace game {

class Game;

struct GameContext {
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // What the command line asked of this run; empty fields mean the game starts as a player would start it.
    LaunchRequest launch;
    // The persistent game object, once it has started up.
    eng::Handle<Game> game;
    InputState input;
    LangState lang;
    AchievementState achievements;
    AudioState audio;
    UIState ui;
    LevelState level;
    // The effect templates ResDB loaded, by effect name.
    std::map<std::string, std::shared_ptr<const eng::Template>> effects;
    // The intro's first dialog began; every level start clears it (a restart keeps it).
    bool introShowed = false;
};

// Provides `context` to the world's services and binds it for the static facades. Attaching another
// context (or the same one to a new world) replaces the binding.
void Attach(GameContext& context, eng::World& world);
// Withdraws `context` from the world and unbinds it when it is the bound one.
void Detach(GameContext& context, eng::World& world);

// Binds `context` for the static facades without a world (a tool or fuzz target that only reads tables).
void Bind(GameContext& context);

// The context of the world `component` lives in. A world without one is a wiring fault of the assembly: the
// error names the component and the program stops.
GameContext& Context(const eng::Component& component);
// The bound context, for the static facades. None bound is the same wiring fault.
GameContext& BoundContext();

} // namespace game
