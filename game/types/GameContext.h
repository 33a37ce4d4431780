#pragma once
// The game's state for one run: who listens to the input, the chosen layout, the last character and dialog,
// the achievement monitor's counters... Each folder keeps its own part (game/X/XState.h) and reaches it
// through the world's services or, for the static facades, through the bound run (game/run/RunServices.h).
// A GameContext owns every part. The game's assembly makes one and attaches it to its world; a test makes a
// fresh one, so no test has to put anything back by hand afterwards.

#include "game/achievements/AchievementState.h"
#include "game/actors/ActorState.h"
#include "game/audio/AudioState.h"
#include "game/core/CoreState.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/input/InputState.h"
#include "game/lang/LangState.h"
#include "game/level/LevelState.h"
#include "game/run/RunState.h"
#include "game/ui/UIState.h"

#include "engine/core/Services.h"

namespace eng {
class World;
}

namespace game {

struct GameContext {
    GameContext();
    // Unbinds the run when it is the bound one, so no facade reads what it left behind.
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    RunState run;
    InputState input;
    AudioState audio;
    CutsceneState cutscenes;
    LangState lang;
    CoreState core;
    AchievementState achievements;
    ActorState actors;
    LevelState level;
    UIState ui;

    // Every part above, by type: what a world-less binding (Bind) gives the static facades.
    const eng::Services& Parts() const { return parts; }

private:
    friend void Attach(GameContext& context, eng::World& world);
    friend void Detach(GameContext& context, eng::World& world);

    eng::Services parts;
    // The services of the world the parts were last provided to; compared, never read, by the destructor.
    const eng::Services* attached = nullptr;
};

// Provides every part of `context` to the world's services and binds those services as the running world's
// (RunServices): the static facades then reach the same parts, and the engine's systems, that the world's
// components do. Attaching another context (or the same one to a new world) replaces the binding.
void Attach(GameContext& context, eng::World& world);
// Withdraws `context`'s parts from the world and unbinds the world's services when they are the bound ones.
void Detach(GameContext& context, eng::World& world);

// Binds `context`'s parts alone for the static facades, with no world and so no engine systems (a tool or
// fuzz target that only reads tables).
void Bind(GameContext& context);

} // namespace game
