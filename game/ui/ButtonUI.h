#pragma once
// A menu button's voice and sideways actions, beside an eng::Button: a click plays "tech2", taking the
// selection plays "tech1" (silent in the first second of a run, so the first screen's automatic selection is
// not heard), and pushing the selected button left or right fires `onLeft` or `onRight` once per push, which
// is how a volume bar or a choice of language is changed in place. A push is heard ("tech2") only when the
// button has an action that way.
//
// One push is one action: the "Horizontal" axis already carries the arrow keys and A/D as well as sticks, so
// the button reads that axis alone; reading the keys too would fire twice for one key press.
//
// While it holds the selection the button shows its eng::Button's `selectedSprite` on its image: the canvas
// turns the engine's state looks off, so that only a real selection (not a pointer passing over) is shown.

#include "engine/assets/EventBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace game {

using OnPushDel = eng::MulticastDel<>;

class ButtonUI : public eng::Component, public eng::ISelectHandler, public eng::IDeselectHandler {
public:
    static constexpr const char* TYPE_NAME = "ButtonUI";
    static constexpr const char* SOUND_CLICK = "tech2";
    static constexpr const char* SOUND_SELECT = "tech1";
    static constexpr float CLICK_VOLUME = 0.5f;
    static constexpr float SELECT_VOLUME = 0.2f;
    static constexpr float PUSH_VOLUME = 1.0f;
    // Selections within this long of start-up are silent.
    static constexpr float SILENT_START_SECONDS = 1.0f;
    static constexpr float AXIS_DEAD_ZONE = 0.1f;

    std::vector<eng::Handle<eng::GameObject>> visibleOnFocus;
    std::vector<eng::EventBinding> onLeft;
    std::vector<eng::EventBinding> onRight;
    float horizontalAxis = 0; // the direction seen last frame: -1, 0 or 1
    bool selected = false;

    // The same pushes for handlers added in code, after the ones bound in data.
    OnPushDel onLeftPushed;
    OnPushDel onRightPushed;

    static void Describe(eng::TypeBuilder<ButtonUI>& t);

    void OnClick();
    void OnSelect() override;
    void OnDeselect() override;
    // Kept for the screens that call it; the objects it names are left as they are.
    void SetVisibleOnFocusShow(bool value);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Push(int direction);
    void FollowSelection();
    void ShowSelected();

    eng::Handle<eng::Button> hookedButton;
    eng::DelegateId clickHook = 0;
};

} // namespace game
