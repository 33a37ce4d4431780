/*
 * Keeps a sign's panel placed over its sign and its text matched to the device in use. Setup
 * settles the content: it picks one of the two panels, destroys the other, and either moves a
 * picture into the panel or keeps the raw text. ShowText writes the labels from that raw text, and
 * Update calls it again when the device changes. Update also moves the panel, with CanvasPointOf
 * turning the sign's world position into canvas units.
 */
#include "game/ui/SignUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/input/InputController.h"
#include "game/lang/ControlText.h"
#include "game/level/CameraController.h"
#include "game/ui/UIController.h"

#include <cmath>

namespace game {
namespace {

// The device whose controls a sign names: the on-screen buttons with the phone's layout, else the input set
// in use ("pc", "xbox", "ps").
std::string ControlDeviceInUse() {
    if (UIController::IsMobileLayout()) return CONTROLS_OF_TOUCH;
    InputController::Init();
    const InputState& state = InputController::State();
    // Until an input set has been chosen, the pc controls are named.
    return state.currentSet ? state.currentSet->inputType : std::string(InputController::INPUT_TYPE_PC);
}

} // namespace

void SignUI::Describe(eng::TypeBuilder<SignUI>& t) {
    t.Field("sign", &SignUI::sign)
        .Field("text1", &SignUI::text1)
        .Field("text2", &SignUI::text2)
        .Field("panel", &SignUI::panel)
        .Field("verticalPanel", &SignUI::verticalPanel)
        .Field("hint", &SignUI::hint)
        .Field("phase", &SignUI::phase);
    t.Op("ShowContent", &SignUI::ShowContent).Op("HideContent", &SignUI::HideContent);
}

void SignUI::Setup(eng::Component* signOwner, bool vertical, const std::string& shownText,
                   eng::RectTransform* container, bool showHint) {
    sign = signOwner;
    isVertical = vertical;
    std::string content = shownText;
    eng::RectTransform* used = PanelInUse();
    if (container && used) {
        // A picture not yet laid out anywhere has only its own size.
        bool sized = container->anchorMin == container->anchorMax;
        // With equal anchors sizeDelta is the size itself; with stretched ones it is only a
        // difference from the parent, so the laid-out size is taken. This has to be read before
        // SetParent, which changes the parent it depends on.
        used->sizeDelta = sized ? container->sizeDelta : container->RectSize();
        container->transform().SetParent(&used->transform(), false);
        container->anchoredPosition = {0, 0};
        container->transform().SetLocalPosition(eng::Vec3{0, 0, 0});
        // The picture replaces the text, so both labels are emptied by the ShowText call below.
        content.clear();
    }
    rawText = content;
    // Forgets the device of an earlier text; otherwise Update would keep comparing devices for a
    // text without placeholders.
    shownDevice.clear();
    ShowText();
    eng::RectTransform* unused = (isVertical ? panel : verticalPanel).Get();
    // The choice is final: a later Setup with the other orientation would find no panel to use.
    if (unused) gameObject()->GetWorld().Destroy(unused->gameObject());
    if (isVertical)
        panel.Reset();
    else
        verticalPanel.Reset();
    if (eng::RectTransform* marker = hint.Get()) marker->gameObject()->SetActive(showHint);
}

void SignUI::ShowText() {
    // Expansion starts from rawText each time, because a text already expanded has no placeholders
    // left to rewrite for another device.
    std::string shown = rawText;
    if (HasControlPlaceholder(rawText)) {
        shownDevice = ControlDeviceInUse();
        shown = ExpandControls(rawText, shownDevice);
    }
    if (eng::Text* t = text1.Get()) t->SetText(shown);
    if (eng::Text* t = text2.Get()) t->SetText(shown);
}

void SignUI::ShowContent() {
    if (eng::RectTransform* used = PanelInUse()) used->gameObject()->SetActive(true);
}

void SignUI::HideContent() {
    if (eng::RectTransform* used = PanelInUse()) used->gameObject()->SetActive(false);
}

void SignUI::Start() {
    // Update sets the marker's position from this resting point and not from its last position, so
    // the bobbing cannot drift.
    if (eng::RectTransform* marker = hint.Get())
        hintStartPos = {marker->anchoredPosition.x, marker->anchoredPosition.y, 0};
    canvasResolution = {1920, 1080};
}

eng::Vec2 SignUI::CanvasPointOf(eng::Vec2 world) const {
    eng::Camera* camera = nullptr;
    if (CameraController* controller = CameraController::instanse())
        camera = controller->gameObject()->GetComponent<eng::Camera>();
    if (!camera) camera = eng::Camera::Main();
    if (!camera) return {0, 0};
    eng::Vec3 point{world.x, world.y, 0};
    // Through the screen: the world's picture keeps 16:9 with bars beside it on a phone's long screen, while
    // the canvas spans the whole screen, so the viewport scaled to 1920 x 1080 would miss the sign there.
    eng::GameObject* parent = gameObject()->Parent();
    eng::RectTransform* container = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    eng::Canvas* canvas = container ? container->FindCanvas() : nullptr;
    if (canvas && canvas->ScaleFactor() > 0) {
        eng::Vec3 screen = camera->WorldToScreenPoint(point);
        eng::Rect area = container->ScreenRect();
        float scale = canvas->ScaleFactor();
        // The subtraction from the area's lower edge turns a y that grows downwards into one that
        // grows upwards. With scale 2 and an area at 0, 0 that is 2160 high, the screen point 400,
        // 1960 becomes 200, 100.
        return {(screen.x - area.x) / scale, (area.y + area.h - screen.y) / scale};
    }
    eng::Vec3 viewport = camera->WorldToViewportPoint(point);
    // Without a scaled canvas the viewport fraction is used: 0.5, 0.5 becomes 960, 540.
    return {viewport.x * canvasResolution.x, viewport.y * canvasResolution.y};
}

void SignUI::Update() {
    // Like the character choice's hint: a pad picked up at a sign changes the sign at once.
    if (!shownDevice.empty() && ControlDeviceInUse() != shownDevice) ShowText();
    if (eng::Component* followed = sign.Get()) {
        eng::Vec3 world = followed->transform().Position();
        eng::Vec2 at = CanvasPointOf({world.x, world.y});
        if (auto* rect = gameObject()->GetComponent<eng::RectTransform>()) rect->anchoredPosition = at;
    }
    // One full bob takes 2 pi / HINT_SPEED, about 2.1 of phase, and stays within 10 units of the
    // resting height.
    phase += eng::Time::fixedDeltaTime();
    if (eng::RectTransform* marker = hint.Get())
        marker->anchoredPosition = {hintStartPos.x,
                                    hintStartPos.y + HINT_AMPLITUDE * std::sin(HINT_SPEED * phase)};
}

} // namespace game
