#include "game/ui/DialogController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "game/audio/AudioController.h"
#include "game/input/InputController.h"
#include "game/run/RunServices.h"
#include "game/ui/UIController.h"
#include "game/ui/UIState.h"

namespace game {

void DialogController::Describe(eng::TypeBuilder<DialogController>& t) {
    t.Field("currentFramePhase", &DialogController::currentFramePhase);
    t.Op("ShowNextFrame", &DialogController::ShowNextFrame).Op("Finish", &DialogController::Finish);
}

bool DialogController::ShowDialog(std::shared_ptr<DialogSO> newDialog, std::function<void()> onFinish) {
    // The dialog started last is kept by the run (the context's ui.lastShowedDialog), across scenes.
    std::shared_ptr<DialogSO>& lastShowedDialog = UIStateOf(*this).lastShowedDialog;
    if (newDialog == lastShowedDialog) return false;
    // A dialog started over another one starts at its own first replica, not one later.
    ClearCurrentFrame();
    finishCallback = std::move(onFinish);
    InputController::State().listener = InputController::LISTENER_DIALOG;
    currentFrameId = 0;
    dialog = std::move(newDialog);
    running = true;
    ShowNextFrame();
    lastShowedDialog = dialog;
    // A dialog that had nothing to show has finished already; the display must not cover what came next.
    if (running)
        if (UIController* ui = UIController::instance()) ui->ShowDialogUI();
    return true;
}

void DialogController::ShowNextFrame() {
    currentFramePhase = 0;
    ClearCurrentFrame();
    std::vector<Replica> lines = dialog ? dialog->replicas() : std::vector<Replica>{};
    if (currentFrameId >= static_cast<int>(lines.size())) {
        Finish();
        return;
    }
    const Replica& replica = lines[static_cast<std::size_t>(currentFrameId)];
    currentReplica = replica;
    eng::GameObject* frameObject =
        eng::Instantiate(services(), replica.leftSide ? FRAME_LEFT : FRAME_RIGHT, std::nullopt, gameObject());
    DialogFrame* frame = frameObject ? frameObject->GetComponent<DialogFrame>() : nullptr;
    if (frameObject && !frame)
        eng::Log::Error("DialogController: the dialog frame template has no DialogFrame");
    if (frameObject) frameObject->transform().SetParent(&transform(), false);
    currentFrame = frame;
    if (frame) frame->Init(replica);
    // Without a frame the replica still counts as shown, so the next press moves on instead of sticking.
    frameOnScreen = frameObject;
    AudioController::PlayVoice(replica.text);
}

void DialogController::ClearCurrentFrame() {
    AudioController::StopVoice();
    eng::GameObject* shown = frameOnScreen.Get();
    // With no frame and no replica there is nothing to step past, so the index stays put. This is
    // why the clear inside a new dialog's first ShowNextFrame leaves it at 0.
    if (!shown && !currentReplica) return;
    if (shown) gameObject()->GetWorld().Destroy(shown);
    frameOnScreen.Reset();
    currentFrame.Reset();
    currentReplica.reset();
    currentFrameId += 1;
}

void DialogController::Finish() {
    running = false;
    InputController::State().listener = InputController::LISTENER_PLAYER;
    // Taken out first: the callback may start the next dialog, which brings its own.
    std::function<void()> callback = std::move(finishCallback);
    finishCallback = nullptr;
    if (callback) callback();
}

bool DialogController::AdvancePressed() {
    bool touchBegan = eng::Input::TouchCount(RunServices()) > 0 &&
                      eng::Input::GetTouch(RunServices(), 0).phase == eng::TouchPhase::Began;
    return touchBegan || InputController::GetButtonUp(InputController::BUTTON_ATTACK) ||
           InputController::GetButtonUp(InputController::BUTTON_JUMP) ||
           eng::Input::GetMouseButtonDown(RunServices(), 0);
}

void DialogController::Update() {
    currentFramePhase += eng::Time::fixedDeltaTime();
    if (InputController::State().listener != InputController::LISTENER_DIALOG) return;
    if (InputController::GetButtonUp(InputController::BUTTON_BACK)) {
        ClearCurrentFrame();
        Finish();
        return;
    }
    if (AdvancePressed() && currentFramePhase > NEXT_GUARD) ShowNextFrame();
}

} // namespace game
