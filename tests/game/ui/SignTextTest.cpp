// Signs that name controls: the placeholders written for each device, and a sign that follows the device the
// player picks up while it is shown.
#include "game/input/InputRig.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/input/InputController.h"
#include "game/lang/ControlText.h"
#include "game/lang/Lang.h"
#include "game/lang/Translate.h"
#include "game/ui/SignUI.h"
#include "game/ui/UIState.h"

namespace {

using game::ExpandControls;
using game::InputController;
using input_rig::NamedPad;

// Checks how control names in braces become the key, button or touch label of a device, first
// through ExpandControls alone and then through the two components that show such text. SetUp
// writes a small English table and loads it before the game is added, because the touch labels and
// the hint text come from that table. The sign test drives a real SignUI with key taps and a
// virtual pad, reading the Text it fills after each change of device. The hint test sets a fixed
// device on a Translate component instead, so the input in use plays no part there.
class SignTextTest : public input_rig::InputRigTest {
protected:
    void SetUp() override {
        InputRigTest::SetUp();
        eng::RegisterUiTypes();
        root.Write("locales/English.json",
                   R"({"control-jump": "Jump", "control-attack": "Attack", "hint": "{attack}: next hero"})");
        game::Lang::LoadLocale("English");
        AddGame();
        Frame();
    }
};

TEST_F(SignTextTest, PlaceholdersAreWrittenForEachDevice) {
    struct Case {
        const char* device;
        // The text as it is written, with control names in braces; what stands outside the braces
        // must come through unchanged.
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"pc", "{jump}  jump", "↑  jump"},
        {"pc", "{left} {right}  run", "← →  run"},
        {"pc", "{attack}: next hero", "Left Ctrl: next hero"},
        {"pc", "{pause}: pause", "Esc: pause"},
        {"xbox", "{jump}  jump", "A  jump"},
        {"xbox", "{attack}: attack", "X: attack"},
        {"xbox", "{pause}: pause", "Menu: pause"},
        {"ps", "{jump}  jump", "✕  jump"},
        {"ps", "{attack}: attack", "□: attack"},
        {"ps", "{left} {right}  run", "← →  run"},
        {"touch", "{left} {right}  run", "◀ ▶  run"},
        {"touch", "{jump} again in the air", "[Jump] again in the air"},
        {"pc", "{fly} {jump", "{fly} {jump"}, // no control, or no closing brace: left as written
        {"pc", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + ": " + c.text);
        EXPECT_EQ(ExpandControls(c.text, c.device), c.shown);
    }
    // The rebinding comes after the table because the rows above expect the default bindings: "↑"
    // for jump on the keyboard and "□" for attack on the PlayStation pad.
    InputController::BindKey("jump", SDLK_j);
    InputController::BindPadButton("ps", "attack", "joystick button 3");
    EXPECT_EQ(ExpandControls("{jump}", "pc"), "J") << "the player's own key";
    EXPECT_EQ(ExpandControls("{attack}", "ps"), "△");
    // Braces alone are not enough: the name inside must be a known control. In the next line {sic}
    // is passed over and {jump} still counts.
    EXPECT_FALSE(game::HasControlPlaceholder("Look up: medals like heights {sic}"));
    EXPECT_TRUE(game::HasControlPlaceholder("{sic} {jump}"));
}

TEST_F(SignTextTest, AShownSignFollowsTheDeviceInUse) {
    NamedPad pad("Test Pad", input_rig::SONY_VENDOR, input_rig::DUALSHOCK4_PRODUCT);
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    eng::GameObject* object = engine->world().CreateObject("Sign UI");
    eng::Text* text = engine->world().CreateObject("Text")->AddComponent<eng::Text>();
    game::SignUI* sign = object->AddComponent<game::SignUI>();
    sign->text1 = text;
    // The pad is already attached, so a key is tapped first to make the keyboard the device in use
    // when Setup writes the text.
    Tap(SDLK_RETURN); // the keyboard in use
    sign->Setup(nullptr, false, "{jump}  jump", nullptr, false);
    EXPECT_EQ(text->text, "↑  jump");

    // Start is not the control the sign names; using the pad at all is enough to change the text.
    pad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
    Frames(2);
    EXPECT_EQ(text->text, "✕  jump");
    pad.SetButton(SDL_CONTROLLER_BUTTON_START, false);
    Tap(SDLK_a);
    EXPECT_EQ(text->text, "↑  jump") << "back to the keyboard";
    // The touch layout wins although the last input was a key, and "Jump" is the table's text for
    // control-jump.
    context->ui.mobileLayout = true;
    Frame();
    EXPECT_EQ(text->text, "[Jump]  jump");
}

TEST_F(SignTextTest, AHintForOneDeviceNamesThatDevicesControls) {
    // The last row has no device, so the placeholder stays as written.
    const std::pair<const char*, const char*> cases[] = {{"pc", "Left Ctrl: next hero"},
                                                         {"xbox", "X: next hero"},
                                                         {"ps", "□: next hero"},
                                                         {"", "{attack}: next hero"}};
    for (const auto& [device, shown] : cases) {
        SCOPED_TRACE(device);
        eng::GameObject* object = engine->world().CreateObject("Hint");
        eng::Text* text = object->AddComponent<eng::Text>();
        game::Translate* translate = object->AddComponent<game::Translate>();
        translate->key = "hint";
        translate->controls = device;
        Frame();
        EXPECT_EQ(text->text, shown);
    }
}

} // namespace
