#include "game/types/GameContext.h"

#include "game/achievements/AchievementController.h"
#include "game/run/RunServices.h"

#include "engine/core/World.h"

namespace game {
namespace {

// Calls `each(part)` for every part of `context`, so providing and withdrawing cannot miss one.
template <class Context, class Each> void ForEachPart(Context& context, Each&& each) {
    each(context.run);
    each(context.input);
    each(context.audio);
    each(context.cutscenes);
    each(context.lang);
    each(context.core);
    each(context.achievements);
    each(context.actors);
    each(context.level);
    each(context.ui);
}

} // namespace

GameContext::GameContext() {
    core.startBackends = [](EPlatform platform) { AchievementController::Init(platform); };
    ForEachPart(*this, [this](auto& part) { parts.Provide(&part); });
}

GameContext::~GameContext() {
    UnbindRunServices(parts);
}

void Attach(GameContext& context, eng::World& world) {
    ForEachPart(context, [&world](auto& part) { world.GetServices().Provide(&part); });
    BindRunServices(context.Parts());
}

void Detach(GameContext& context, eng::World& world) {
    ForEachPart(context, [&world](auto& part) { world.GetServices().Withdraw(&part); });
    UnbindRunServices(context.Parts());
}

void Bind(GameContext& context) {
    BindRunServices(context.Parts());
}

} // namespace game
