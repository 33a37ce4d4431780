/*
 * Hands the parts of one run to a service table: its own at construction, a world's on Attach.
 * Binding then picks which table the static facades read.
 */
#include "game/types/GameContext.h"

#include "game/achievements/AchievementController.h"
#include "game/run/RunServices.h"

#include "engine/core/World.h"

namespace game {
namespace {

// Calls `each(part)` for every part of `context`, so providing and withdrawing cannot miss one.
template <class Context, class Each> void ForEachPart(Context& context, Each&& each) {
    // A new part must be added to this list, or it is neither provided nor withdrawn.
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
    // The table is given the members' addresses, so the context must stay in place while in use.
    ForEachPart(*this, [this](auto& part) { parts.Provide(&part); });
}

GameContext::~GameContext() {
    UnbindRunServices(parts);
    if (attached) UnbindRunServices(*attached);
}

void Attach(GameContext& context, eng::World& world) {
    eng::Services& services = world.GetServices();
    ForEachPart(context, [&services](auto& part) { services.Provide(&part); });
    context.attached = &services;
    BindRunServices(services);
}

void Detach(GameContext& context, eng::World& world) {
    eng::Services& services = world.GetServices();
    ForEachPart(context, [&services](auto& part) { services.Withdraw(&part); });
    UnbindRunServices(services);
    // After a move to a newer world, detaching the old one keeps the newer record for the
    // destructor.
    if (context.attached == &services) context.attached = nullptr;
}

void Bind(GameContext& context) {
    BindRunServices(context.Parts());
}

} // namespace game
