/*
 * Takes a cutscene from a stopped animator, through one run, to handing the level back. StartStep
 * must come before OnStart, because it finds the animator that OnStart switches on. While
 * `inProgress` holds, each Step switches off what would disturb the scene, notes it in `turnedOff`
 * and times the skip hold. A skip closes the dialog and goes through SkipToEnd, which by default
 * ends in FinishCutscene like an ordinary finish. CutsceneState names the running scene for the
 * rest of the game.
 */
#include "game/story/CutsceneBase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/cutscenes/CutsceneState.h"
#include "game/input/InputController.h"
#include "game/lang/Lang.h"
#include "game/level/ChangeMarker.h"
#include "game/story/CutsceneCameraController.h"
#include "game/ui/DialogController.h"
#include "game/ui/UIController.h"

namespace game {

void CutsceneBase::StartStep() {
    animator = gameObject()->GetComponent<eng::Animator>();
    if (!animator)
        eng::Log::Error("Cutscene \"" + gameObject()->Name() +
                        "\": no Animator on its object; the scene has no timeline and only a skip ends it");
    if (eng::Animator* a = animator.Get()) a->SetEnabled(false);
    turnedOff.clear();
    ShowHint(false);
}

void CutsceneBase::OnStart() {
    // `inProgress` cannot serve here: it falls again at the finish, and a scene that keeps its
    // object could then be started twice.
    if (startedOnce) return;
    startedOnce = true;
    if (eng::Animator* a = animator.Get()) a->SetEnabled(true);
    inProgress = true;
    runTime = 0;
    CutsceneState& state = CutsceneStateOf(*this);
    state.running = eng::Handle<eng::Component>(this);
    state.runningName = gameObject()->Name();
}

// Accepts null, so Step can pass on whatever its searches return. The cutscene's own object is
// left alone, or the scene would switch itself off. Handles are kept because an object may be
// destroyed before the finish.
void CutsceneBase::SwitchOffOne(eng::GameObject* object) {
    if (!object || object == gameObject()) return;
    turnedOff.emplace_back(object);
    object->SetActive(false);
}

void CutsceneBase::Step() {
    if (!inProgress) return;
    eng::World& world = gameObject()->GetWorld();
    SwitchOffOne(world.FindWithTag(TAG_PLAYER));
    SwitchOffOne(world.Find(SELECT_CHAR_NAME));
    if (ChangeMarker* marker = world.FindObjectOfType<ChangeMarker>()) SwitchOffOne(marker->gameObject());
    // The signs' panel too: a hero switched off beside a sign never leaves it, and its panel would stay up.
    SwitchOffOne(world.Find(UIController::SIGN_CONTAINER_NAME));
    runTime += eng::Time::fixedDeltaTime();
    StepSkip();
}

void CutsceneBase::StepSkip() {
    // The clock is the physics step per frame, so a cutscene played over the paused character choice (the
    // intro) can be skipped as well.
    const eng::Services& world = services();
    // A hold begins only with a fresh press or touch, so a button already down when the scene
    // starts does not count towards a skip. `byTouch` remembers which kind began the hold, and
    // only that kind can end it.
    const bool touching = eng::Input::TouchCount(world) > 0;
    if (InputController::GetButtonDown(InputController::BUTTON_SUBMIT) ||
        InputController::GetButtonDown(InputController::BUTTON_BACK)) {
        holding = true;
        byTouch = false;
    }
    if (touching && eng::Input::GetTouch(world, 0).phase == eng::TouchPhase::Began) {
        holding = true;
        byTouch = true;
    }
    if (!byTouch && (InputController::GetButtonUp(InputController::BUTTON_SUBMIT) ||
                     InputController::GetButtonUp(InputController::BUTTON_BACK)))
        holding = false;
    // A touch hold lasts until no finger is left on the screen, not until the first one lifts.
    if (byTouch && !touching) holding = false;
    // Letting go drops the count to zero, so short presses never add up. With a step of 0.02 s a
    // skip takes about 50 frames of unbroken holding.
    skipHeld = holding ? skipHeld + eng::Time::fixedDeltaTime() : 0;
    ShowHint(runTime < HINT_SECONDS || skipHeld > 0);
    if (skipHeld >= SKIP_HOLD) Skip();
}

void CutsceneBase::ShowHint(bool shown) {
    eng::Text* text = skipHint.Get();
    if (!text) return;
    if (shown) {
        // The text is chosen anew on every call that shows the hint, so it follows a change of
        // input device during the scene. With no current set the keyboard text is used, and the
        // mobile layout wins over any device.
        const InputState& input = InputController::State();
        const std::string type =
            input.currentSet ? input.currentSet->inputType : InputController::INPUT_TYPE_PC;
        text->SetText(Lang::Get(UIController::IsMobileLayout()             ? HINT_KEY_TOUCH
                                : type == InputController::INPUT_TYPE_PS   ? HINT_KEY_PS
                                : type == InputController::INPUT_TYPE_XBOX ? HINT_KEY_PAD
                                                                           : HINT_KEY_KEYS));
    }
    if (text->gameObject()->ActiveSelf() != shown) text->gameObject()->SetActive(shown);
}

void CutsceneBase::Skip() {
    if (!inProgress) return;
    // The dialog under way goes without its end handler: the scene's own end comes instead.
    if (UIController* ui = UIController::instance())
        if (DialogController* dialog = ui->DialogUI(); dialog && dialog->IsRunning()) {
            // Cleared before Finish, or the handler could set off the scene's next part just as
            // the scene is being ended.
            dialog->finishCallback = nullptr;
            dialog->ClearCurrentFrame();
            dialog->Finish();
        }
    SkipToEnd();
}

void CutsceneBase::FinishCutscene(bool autoremove) {
    ListenerPlayer();
    inProgress = false;
    skipHeld = 0;
    holding = false;
    ShowHint(false);
    if (eng::Animator* a = animator.Get()) a->SetEnabled(false);
    // Going off makes the controller give the level its camera size back, which is needed even
    // when the cutscene's object stays.
    if (CutsceneCameraController* cam = gameObject()->GetComponentInChildren<CutsceneCameraController>(true))
        cam->SetEnabled(false);
    for (eng::Handle<eng::GameObject>& handle : turnedOff)
        if (eng::GameObject* object = handle.Get()) object->SetActive(true);
    CutsceneState& state = CutsceneStateOf(*this);
    // Cleared only while the entry is still this scene's, so a scene that has started since keeps
    // its own.
    if (state.running.Get() == this) {
        state.running.Reset();
        state.runningName.clear();
    }
    if (autoremove) gameObject()->GetWorld().Destroy(gameObject());
}

void CutsceneBase::OnDestroy() {
    // Covers a scene destroyed before its finish. The state is looked up with FindState because
    // the run may already have left the world, where requiring it would stop the program.
    CutsceneState* state = FindState<CutsceneState>(*this);
    if (state && state->running.Get() == this) {
        state->running.Reset();
        state->runningName.clear();
    }
}

void CutsceneBase::StartDialogThen(const std::string& dialogPath, const std::function<void()>& onEnd) {
    // `onEnd` is copied into the callback, since the caller's reference may be gone by the time
    // the dialog ends.
    auto then = [onEnd] {
        if (onEnd) onEnd();
        ListenerNull();
    };
    UIController* ui = UIController::instance();
    if (!ui) eng::Log::Error("Cutscene \"" + gameObject()->Name() + "\": no level display for " + dialogPath);
    // Refused (no display, the dialog shown last, a broken file): on to its end handler at once.
    if (!ui || !ui->ShowDialogThen(dialogPath, then)) then();
}

void CutsceneBase::Play(const std::string& state) {
    if (eng::Animator* a = animator.Get()) a->Play(state);
}

void CutsceneBase::ListenerNull() {
    InputController::State().listener = InputController::LISTENER_NULL;
}

void CutsceneBase::ListenerPlayer() {
    InputController::State().listener = InputController::LISTENER_PLAYER;
}

float CutsceneBase::Between(float a, float b) {
    return eng::Random::Effects().Range(a, b);
}

} // namespace game
