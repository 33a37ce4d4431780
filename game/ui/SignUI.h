#pragma once
// The panel a sign shows on screen while a character stands at it: a wide or a tall panel with the sign's
// text (or a picture in place of the text), following its sign across the screen, with a small bobbing
// marker. The root of the template "UI/Sign", placed under the display's "Sign Container". A text that names
// controls through placeholders ("{jump}  jump") follows the device the player uses, live.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class SignUI : public eng::Component {
public:
    static constexpr float HINT_AMPLITUDE = 10;
    static constexpr float HINT_SPEED = 3;

    eng::Handle<eng::Component> sign;
    eng::Handle<eng::Text> text1;
    eng::Handle<eng::Text> text2;
    eng::Handle<eng::RectTransform> panel;
    eng::Handle<eng::RectTransform> verticalPanel;
    eng::Handle<eng::RectTransform> hint;
    float phase = 0;
    eng::Vec3 hintStartPos;
    eng::Vec2 canvasResolution{1920, 1080};

    static void Describe(eng::TypeBuilder<SignUI>& t);

    // Called by the sign that owns the panel. `container` (may be null) is a picture shown instead of the
    // text; the sign's `vertical` picks the tall panel.
    template <class S>
    void Init(S* signOwner, const std::string& shownText, eng::RectTransform* container, bool showHint) {
        Setup(signOwner, signOwner && signOwner->vertical, shownText, container, showHint);
    }
    void Setup(eng::Component* signOwner, bool vertical, const std::string& shownText,
               eng::RectTransform* container, bool showHint);

    void ShowContent();
    void HideContent();
    // The panel in use: the tall one for a vertical sign, else the wide one.
    eng::RectTransform* PanelInUse() const { return (isVertical ? verticalPanel : panel).Get(); }
    // Where a world point lands in the sign container, in canvas units from its lower-left corner.
    eng::Vec2 CanvasPointOf(eng::Vec2 world) const;

protected:
    void Start() override;
    void Update() override;

private:
    // Shows the text with its control placeholders written for the device in use (see ControlText.h).
    void ShowText();

    bool isVertical = false;
    std::string rawText;
    std::string shownDevice;
};

} // namespace game
