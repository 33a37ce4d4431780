/*
 * Runs the character choice at the start of a level. The constructor places a marker and the first
 * character at the spawn point; Update, called from LevelController, then either confirms the
 * character standing there or starts a switch. A switch goes round through events: the current
 * character fades out, the fade-out handler picks its neighbour in the list, and Spawn builds that
 * one and opens the choice again. lastChar carries the place in the list from one step to the
 * next, and once choiceEnded is set the choice stays closed.
 */
#include "game/level/PlayerSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"
#include "game/core/Game.h"
#include "game/core/PlayerSO.h"
#include "game/input/InputController.h"
#include "game/level/CameraController.h"
#include "game/level/ChangeMarker.h"
#include "game/level/ILevelDisplay.h"
#include "game/level/LevelController.h"
#include "game/level/LevelState.h"
#include "game/level/Spawn.h"
#include "game/run/RunHooks.h"
#include "game/run/RunServices.h"

#include <SDL_keycode.h>

#include <algorithm>

namespace game {

PlayerSpawner::PlayerSpawner(LevelController& controller)
    : levelController(&controller), lastChar(LevelStateOf(controller).lastChar) {
    dirNext = true;
    isSelectChar = true;
    // "--hero": the run's first choice opens on that hero, as if the player had just played him.
    if (!lastChar && !Launch().hero.empty()) lastChar = HERO_FOLDER + Launch().hero;
    eng::GameObject* marker = eng::Instantiate(RunServices(), MARKER_TEMPLATE);
    changeMarker = marker ? marker->GetComponent<ChangeMarker>() : nullptr;

    eng::Transform* spawn = controller.transform().Find(SPAWN_NAME);
    // Only a direct child of the controller counts; a "Spawn" found under another parent is
    // refused too.
    if (!spawn || spawn->Parent() != &controller.transform()) {
        std::string level = controller.levelSO ? controller.levelSO->name : controller.gameObject()->Name();
        eng::Log::Error("PlayerSpawner: the level " + level +
                        " has no \"Spawn\" child; no character is placed");
        // A level started from the game cannot be played without one: back to the main menu.
        Game* game = Game::Instance();
        eng::Engine* engine = controller.FindService<eng::Engine>();
        // Only in the game scene is the level left for the menu, with the input handed back to the
        // player first. In other scenes the level just goes on without a character.
        if (game && engine && engine->scenes().ActiveSceneName() == Game::SCENE_GAME) {
            InputController::State().listener = InputController::LISTENER_PLAYER;
            game->StartLevel(nullptr);
        }
        // spawnPoint stays empty on this path, which makes a later Spawn return early.
        return;
    }
    spawnPoint = spawn->gameObject();
    if (marker) marker->transform().SetPosition(spawn->Position());

    const std::vector<std::string>& offered = Characters();
    if (offered.empty()) {
        eng::Log::Error("PlayerSpawner: the level offers no characters");
        return;
    }
    // The last character may not be offered by this level; the first in the list is then used.
    bool lastOffered = lastChar && std::find(offered.begin(), offered.end(), *lastChar) != offered.end();
    Spawn(lastOffered ? *lastChar : offered.front());
}

PlayerSpawner::~PlayerSpawner() {
    // The handlers capture this spawner, so they must be off the character before the spawner is
    // gone.
    Unsubscribe();
}

// The list is copied from the level on the first call and kept. Spawn removes broken entries from
// this copy, so the level's own list stays whole.
const std::vector<std::string>& PlayerSpawner::Characters() {
    if (!characters) {
        characters.emplace();
        LevelController* lc = levelController.Get();
        if (lc && lc->levelSO)
            characters->assign(lc->levelSO->characters.begin(), lc->levelSO->characters.end());
    }
    return *characters;
}

int PlayerSpawner::GetPlayerIndex(const std::string& playerName) {
    if (playerName == "Gorvan") return 1;
    if (playerName == "Drubek") return 2;
    return 0;
}

void PlayerSpawner::Spawn(const std::string& characterTemplate) {
    // A choice once ended stays ended, whatever still arrives from a switch.
    isSelectChar = !choiceEnded;
    eng::GameObject* spawn = spawnPoint.Get();
    if (!spawn) return;
    // A copy is needed: the argument may refer to an element of the very list that the loop below
    // erases from.
    std::string next = characterTemplate;
    // A character that cannot be built is dropped from the choice and the next one in the running
    // direction is tried, so a broken template never leaves the player with nothing to pick.
    while (!CreateChar(spawn->transform(), next)) {
        auto& list = *characters;
        auto at = std::find(list.begin(), list.end(), next);
        std::size_t index = at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin());
        if (at != list.end()) list.erase(at);
        if (list.empty()) {
            eng::Log::Error("PlayerSpawner: none of the level's characters can be created");
            return;
        }
        // After the erase, the old index already points at the following entry. With A, B, C and B
        // broken, index 1 of A, C is C going forward, and index 0 is A going back. Both directions
        // wrap at the ends.
        if (dirNext)
            index = index % list.size();
        else
            index = index == 0 ? list.size() - 1 : index - 1;
        next = list[index];
    }
    LevelController* lc = levelController.Get();
    PlayerController* controller = currentPlayerController.Get();
    ILevelDisplay* ui = lc ? lc->UIController() : nullptr;
    if (!ui || !controller || !controller->playerSO) return;
    ui->UpdateBarSize(*controller);
    if (IUIPlayer* display = ui->PlayerDisplay().Get())
        display->SetIcon(GetPlayerIndex(controller->playerSO->name));
}

// Builds one character and makes it the current one. The early failures return before lastChar,
// the subscriptions or the old character are touched, so Spawn can simply try another template.
bool PlayerSpawner::CreateChar(eng::Transform& spawn, const std::string& characterTemplate) {
    LevelController* lc = levelController.Get();
    if (!lc) return false;
    bool isFlip = false;
    if (auto* mark = spawn.gameObject()->GetComponent<game::Spawn>()) isFlip = mark->IsFlip;

    eng::GameObject* created =
        eng::Instantiate(RunServices(), characterTemplate, spawn.Position(), lc->gameObject());
    if (!created) {
        eng::Log::Error("PlayerSpawner: the character " + characterTemplate +
                        " could not be created; skipped");
        return false;
    }
    auto* controller = created->GetComponent<PlayerController>();
    if (!controller || !controller->playerSO) {
        eng::Log::Error("PlayerSpawner: the character " + characterTemplate +
                        " has no PlayerController with a player descriptor; skipped");
        created->GetWorld().Destroy(created);
        return false;
    }
    lastChar = characterTemplate;
    created->transform().SetRotation(0);

    auto player = std::make_shared<Player>(*controller->playerSO);
    eng::Handle<LevelController> level = lc;
    // Subscribed before the controller's own handler (added in Init), so the level hears of the death first.
    player->OnDie.Add([level]() {
        // The level is held by handle and checked, so a death reported after the controller is
        // gone does nothing.
        if (LevelController* l = level.Get()) l->Player_OnDie();
    });
    controller->Init(player, isFlip);
    controller->Appear();

    // The previous character's handlers go first, because the ids needed to remove them are
    // overwritten just below.
    Unsubscribe();
    subscribed = controller;
    fadeOutId = controller->AddOnFadeOutEvent([this]() { OnFadeOutHandler(); });
    appearId = controller->OnAppearEvent.Add([this]() { OnAppearHandler(); });
    if (ILevelDisplay* ui = lc->UIController()) controller->SetUIPlayer(ui->PlayerDisplay());

    created->SetName(CHARACTER_NAME);
    // The old character is destroyed only now that its replacement is fully set up.
    if (eng::GameObject* old = playerTransform.Get()) old->GetWorld().Destroy(old);
    playerTransform = created;
    currentPlayerController = controller;

    if (ChangeMarker* marker = changeMarker.Get()) marker->SetBigSprite(controller->playerSO->name);
    if (!(lc->levelSO && lc->levelSO->isStaticCam))
        if (CameraController* camera = CameraController::instanse()) camera->SetTarget(&created->transform());
    return true;
}

void PlayerSpawner::Unsubscribe() {
    if (PlayerController* c = subscribed.Get()) {
        c->RemoveOnFadeOutEvent(fadeOutId);
        c->OnAppearEvent.Remove(appearId);
    }
    subscribed.Reset();
}

void PlayerSpawner::Update() {
    if (!isSelectChar || InputController::State().listener != InputController::LISTENER_PLAYER) return;
    // "left" and "right" go down for the player's keys and for the D-pad of every pad, even one plugged in
    // just now that has pressed nothing yet (the axis adds the D-pad only of the pad in use).
    bool moved = std::abs(InputController::GetAxis(eng::NamedAxis::Horizontal)) > AXIS_THRESHOLD ||
                 InputController::GetButtonDown(InputController::BUTTON_DPAD_LEFT) ||
                 InputController::GetButtonDown(InputController::BUTTON_DPAD_RIGHT) ||
                 InputController::GetButtonDown(InputController::BUTTON_JUMP);
    // Confirming comes before switching: if a move and the attack button arrive in the same frame,
    // the choice ends with the current character.
    if (moved) {
        OnCharSelected();
        return;
    }
    if (InputController::GetButtonDown(InputController::BUTTON_ATTACK) && Characters().size() > 1) NextChar();
}

void PlayerSpawner::StartSwitch(bool next) {
    PlayerController* current = currentPlayerController.Get();
    if (!current) return;
    // Closes the choice during the fade, so Update ignores further presses until Spawn opens it
    // again.
    isSelectChar = false;
    current->FadeOut();
    AudioController::PlaySound(SOUND_SWITCH, 0.25f, eng::Random::Effects().Range(0.9f, 1.1f));
    dirNext = next;
}

void PlayerSpawner::NextChar() {
    StartSwitch(true);
}
void PlayerSpawner::PrevChar() {
    StartSwitch(false);
}

void PlayerSpawner::OnFadeOutHandler() {
    Unsubscribe();
    const std::vector<std::string>& list = Characters();
    if (list.empty()) return;
    int count = static_cast<int>(list.size());
    auto at = lastChar ? std::find(list.begin(), list.end(), *lastChar) : list.end();
    // A character missing from the list gives -1, from which forward leads to the first entry and
    // back to the last. Otherwise the step wraps: of three, 2 goes forward to 0 and 0 goes back to
    // 2.
    int index = at == list.end() ? -1 : static_cast<int>(at - list.begin());
    if (dirNext)
        index = index + 1 >= count ? 0 : index + 1;
    else
        index = index - 1 < 0 ? count - 1 : index - 1;
    Spawn(list[static_cast<std::size_t>(index)]);
}

void PlayerSpawner::OnAppearHandler() {
    ChangeMarker* marker = changeMarker.Get();
    PlayerController* current = currentPlayerController.Get();
    // The small picture changes only when the character has appeared, while the big one was set as
    // soon as it was built.
    if (marker && current && current->playerSO) marker->SetSmallSprite(current->playerSO->name);
}

void PlayerSpawner::OnCharSelected() {
    isSelectChar = false;
    // Unlike isSelectChar, this is not reset by Spawn, so a late switch cannot reopen the choice.
    choiceEnded = true;
    // Lifts the pause that LevelController set when the level started.
    if (Game* game = Game::Instance()) game->Pause(false);
    if (LevelController* lc = levelController.Get())
        if (ILevelDisplay* ui = lc->UIController()) ui->ShowGameplayUI();
    if (ChangeMarker* marker = changeMarker.Get())
        marker->gameObject()->GetWorld().Destroy(marker->gameObject());
}

} // namespace game
