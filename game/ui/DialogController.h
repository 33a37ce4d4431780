#pragma once
// Plays a dialog replica by replica: "attack" or "jump" released, a touch or a click shows the next one,
// "back" released skips the rest. While a dialog runs the input listener is "dialog". It refuses the dialog
// it started last, so a level restarted after a death does not repeat its opening dialog. Its clock is the
// physics step per frame, so dialogs run while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/DialogSO.h"

#include <functional>
#include <memory>
#include <optional>

namespace game {

class DialogController : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "UI/Dialog Controller";
    static constexpr const char* FRAME_LEFT = "UI/Dialog Left";
    static constexpr const char* FRAME_RIGHT = "UI/Dialog Right";
    // One press must not run through several replicas.
    static constexpr float NEXT_GUARD = 0.2f;
    static constexpr float IDLE_PHASE = 99;

    std::shared_ptr<DialogSO> dialog;
    std::optional<Replica> currentReplica;
    eng::Handle<DialogFrame> currentFrame;
    int currentFrameId = 0;
    std::function<void()> finishCallback;
    float currentFramePhase = IDLE_PHASE;

    static void Describe(eng::TypeBuilder<DialogController>& t);

    // False (and nothing happens) for the dialog started last, both empty included.
    bool ShowDialog(std::shared_ptr<DialogSO> newDialog, std::function<void()> onFinish);
    void ShowNextFrame();
    void ClearCurrentFrame();
    void Finish();

    bool IsRunning() const { return running; }

protected:
    void Update() override;

private:
    static bool AdvancePressed();

    bool running = false;
    eng::Handle<eng::GameObject> frameOnScreen;
};

} // namespace game
