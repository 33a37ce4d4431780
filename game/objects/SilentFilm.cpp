/*
 * Runs a level's title cards and its silent, grey presentation. ShowCard puts a card in the queue
 * and Pump instantiates it under the canvas; the card counts its own time and destroys itself,
 * which empties the handle the level keeps. The Pump in a later Update then shows the next card or
 * releases the hold on the game. Start switches sound and colour off, and OnDestroy undoes both
 * along with any hold, so leaving in the middle of a card does not leave the game held.
 */
#include "game/objects/SilentFilm.h"

#include "game/actors/CombatReach.h"
#include "game/audio/AudioController.h"
#include "game/audio/AudioState.h"
#include "game/core/CoreState.h"
#include "game/core/Game.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"
#include "game/level/LevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace game {

void UISilentMovieText::SetText(const std::string& value) {
    if (eng::Text* field = text.Get()) field->text = value;
}

void UISilentMovieText::Update() {
    // The press that brought the card up (a trigger walked into while holding "submit") does not skip it.
    const bool skipped = !firstFrame && InputController::GetButtonDown(InputController::BUTTON_SUBMIT);
    firstFrame = false;
    // Unscaled time, since a card counting held time would never reach its end.
    shown += eng::Time::unscaledDeltaTime(services());
    if (shown > lifeTime || skipped) gameObject()->GetWorld().Destroy(gameObject());
}

void FlickardLevel::Describe(eng::TypeBuilder<FlickardLevel>& t) {
    t.Field("SilentMovieTextPref", &FlickardLevel::SilentMovieTextPref);
    t.Op("StartText", &FlickardLevel::StartText).Op("GorvanText", &FlickardLevel::GorvanText);
    t.Op("SmokingRoomText", &FlickardLevel::SmokingRoomText)
        .Op("SwineDeathText", &FlickardLevel::SwineDeathText);
    t.Op("ProletariiText", &FlickardLevel::ProletariiText).Op("WrongWayText", &FlickardLevel::WrongWayText);
    t.Op("PresuesText", &FlickardLevel::PresuesText);
}

void FlickardLevel::Start() {
    SetSound(false);
    SetGrey(true);
    // On the level's own object, or on an object of the map under it.
    for (eng::Transform* at = &transform(); at && !level; at = at->Parent())
        level = at->gameObject()->GetComponent<LevelController>();
    if (LevelController* controller = level.Get()) {
        eng::Handle<FlickardLevel> self(this);
        completeId = controller->LevelCompleteEvent.Add([self] {
            if (FlickardLevel* film = self.Get()) film->SetSound(true);
        });
    } else {
        CombatReach::Warn(*this, "no level controller on its object or above it: the sound comes back only "
                                 "when the level is left");
    }
}

void FlickardLevel::Update() {
    Pump();
}

void FlickardLevel::OnDestroy() {
    // The controller may be destroyed before this component, in which case there is nothing to
    // unsubscribe from.
    if (LevelController* controller = level.Get()) controller->LevelCompleteEvent.Remove(completeId);
    queue.clear();
    Hold(false);
    SetSound(true);
    SetGrey(false);
}

void FlickardLevel::ShowCard(const std::string& key, float seconds) {
    // A card plays once an attempt: a hero walks into its trigger with each of its boxes, and back again.
    if (!played.insert(key).second) return;
    queue.push_back(Card{key, seconds});
    Pump();
}

void FlickardLevel::Pump() {
    if (showing) return;
    // A card that cannot be made is passed over, so the loop ends with a card showing or the queue
    // empty.
    while (!queue.empty() && !showing) {
        const Card card = queue.front();
        queue.pop_front();
        eng::GameObject* canvas = gameObject()->GetWorld().Find(CANVAS_NAME);
        eng::GameObject* made =
            canvas ? eng::Instantiate(services(), SilentMovieTextPref, std::nullopt, canvas) : nullptr;
        auto* shown = made ? made->GetComponent<UISilentMovieText>() : nullptr;
        if (!shown) {
            CombatReach::Warn(*this, "the card \"" + card.key + "\" has nowhere to show (no " + CANVAS_NAME +
                                         ", or the template " + SilentMovieTextPref + " has no card)");
            // Without the card component it would never destroy itself and would stay on the
            // canvas.
            if (made) made->GetWorld().Destroy(made);
            continue;
        }
        shown->SetText(Lang::Get(card.key));
        shown->lifeTime = card.seconds;
        showing = shown;
    }
    // Reached only after the next card has been tried, so the hold stays on without a gap between
    // two queued cards.
    Hold(static_cast<bool>(showing));
}

void FlickardLevel::Hold(bool hold) {
    // Only changes are passed on, so calling Pump every frame does not repeat the hold, and
    // OnDestroy releases nothing that this level did not take.
    if (hold == holding) return;
    holding = hold;
    const CoreState* core = FindState<CoreState>(*this);
    if (Game* game = core ? core->game.Get() : nullptr) game->Hold(hold);
}

void FlickardLevel::SetSound(bool on) {
    const AudioState* audio = FindState<AudioState>(*this);
    if (AudioController* controller = audio ? audio->controller.Get() : nullptr) controller->SetIsSound(on);
}

void FlickardLevel::SetGrey(bool on) {
    if (auto* render = FindService<eng::RenderSystem>())
        render->SetColourMatrix(on ? std::optional(eng::ColourMatrix::Greyscale()) : std::nullopt);
}

} // namespace game
