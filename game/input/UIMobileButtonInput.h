#pragma once
// An on-screen button of the phone layout: while a finger (or the mouse) holds it, it sets the input facade's
// touch flag for its role. Left and right hold their flag until released; jump and fire are a pulse that
// lasts until the button's next frame, so every reader sees one press once.
//
// The button runs before the event system in each frame. A touch that lands in frame N (the event system's
// pointer step) is therefore read by every game component's Update in frame N and cleared at the start of
// frame N+1, before anyone reads again. A tap released within the frame it began still lasts that frame.

#include "game/input/EMobileInput.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <string>

namespace game {

class UIMobileButtonInput : public eng::Component,
                            public eng::IPointerDownHandler,
                            public eng::IPointerUpHandler {
public:
    static constexpr const char* TYPE_NAME = "UIMobileButtonInput";
    // Before eng::EventSystem (-50), which delivers this frame's touches.
    static constexpr int EXECUTION_ORDER = -60;
    static constexpr const char* ICON_CHILD = "Icon";

    EMobileInput input = EMobileInput::jump;
    // Shown on the button's image while a finger is on it (empty: the image stays as it is).
    std::string pressedSprite;
    // The picture of the role, taken on the first frame from `iconSheet` ("<sheet>#arrow-left",
    // "#arrow-right", "#jump", "#fire"), so one template serves all four buttons. Empty: left as set.
    // `icon` empty: the image of the child named "Icon" (a template nested in another cannot name it).
    eng::Handle<eng::Image> icon;
    std::string iconSheet;

    static void Describe(eng::TypeBuilder<UIMobileButtonInput>& t);

    // Writes `flag` into the facade's flag for `input`.
    void SetButton(bool flag);
    void OnPointerDown(const eng::PointerEventData& eventData) override;
    void OnPointerUp(const eng::PointerEventData& eventData) override;

    bool IsPulse() const { return input == EMobileInput::jump || input == EMobileInput::fire; }

    // The icon frame of a role in the sheet.
    static const char* IconFrame(EMobileInput role);

protected:
    void Start() override;
    void Update() override;
    // A button hidden or destroyed under a finger gets no release; its flag must not stick.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPressed();

    int heldPointers = 0;
    std::int64_t pulseFrame = -1; // the frame a pulse was set in
};

} // namespace game
