// The on-screen buttons of the phone layout, pressed through the event system as a finger or the mouse
// would: which flag each role drives, how long it lasts, and that nothing sticks when a button goes.
#include "game/input/InputRig.h"
#include "game/input/UIMobileButtonInput.h"

#include "engine/input/InputTestEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

#include <functional>

namespace {

using game::EMobileInput;
using game::InputController;
using game::UIMobileButtonInput;
using input_rig::InputRigTest;

// The canvas has no screen to fit here, so it keeps its 1920x1080 reference: one unit, one pixel.
constexpr int CENTER_X = 960;
// Mouse events take this point in pixels, while finger events take fractions of the screen: 0.5 of
// 1920 is 960 and 0.5 of 1080 is 540, so both press the same spot.
constexpr int CENTER_Y = 540;

// The switch has no default, so a compiler can warn when a new role lacks a case. The return after
// it covers a value outside the enumerators.
bool FlagOf(EMobileInput role) {
    switch (role) {
    case EMobileInput::jump:
        return InputController::State().IS_JUMP;
    case EMobileInput::fire:
        return InputController::State().IS_FIRE;
    case EMobileInput::left:
        return InputController::State().IS_LEFT;
    case EMobileInput::right:
        return InputController::State().IS_RIGHT;
    }
    return false;
}

// What a game component reading the flags in its own Update sees, frame by frame.
class FlagReader : public eng::Component {
public:
    EMobileInput role = EMobileInput::jump;
    std::vector<bool> seen;

protected:
    // One entry is added per update, so comparing the whole vector checks both how many frames ran
    // and what each of them saw.
    void Update() override { seen.push_back(FlagOf(role)); }
};

// Fixture that builds a small scene around one button and presses it with real input events. What
// comes out is read in two ways: from the flags directly, or from the frame-by-frame record of a
// component in the same world. The world owns the objects, and roots only notes what ClearScene()
// must destroy.
class MobileButtonTest : public InputRigTest {
protected:
    UIMobileButtonInput* MakeButton(EMobileInput role) {
        eng::RegisterUiTypes();
        // The screen size has to match the canvas reference, or the press coordinates would no
        // longer fall where the button is laid out.
        input->SetScreenSize(1920, 1080);
        roots.push_back(AddGame());
        eng::GameObject* readerObject = engine->world().CreateObject("Reader");
        roots.push_back(readerObject);
        reader = readerObject->AddComponent<FlagReader>();
        reader->role = role;
        eng::GameObject* canvas = engine->world().CreateObject("Canvas");
        roots.push_back(canvas);
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* eventsObject = engine->world().CreateObject("EventSystem");
        roots.push_back(eventsObject);
        eventsObject->AddComponent<eng::EventSystem>();
        // This object is left out of roots because it hangs under the canvas and goes with it. A
        // test may also have destroyed it already.
        eng::GameObject* o = engine->world().CreateObject("Touch button");
        o->transform().SetParent(&canvas->transform(), false);
        o->AddComponent<eng::RectTransform>()->sizeDelta = {200, 200};
        o->AddComponent<eng::Image>();
        auto* button = o->AddComponent<UIMobileButtonInput>();
        button->input = role;
        // The new scene gets a frame before any press. The reader records that frame too, which is
        // why tests call Seen() once before they start counting.
        Frame();
        return button;
    }
    void Mouse(bool down) {
        input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, down, CENTER_X, CENTER_Y));
    }
    void Finger(Uint32 type, SDL_FingerID finger) {
        input->HandleEvent(input_test::FingerEvent(type, finger, 0.5f, 0.5f));
    }
    // What the reader saw in the frames since the last call.
    std::vector<bool> Seen() {
        std::vector<bool> out = reader->seen;
        reader->seen.clear();
        return out;
    }

    // Ends the scene MakeButton built.
    void ClearScene() {
        for (eng::GameObject* o : roots)
            engine->world().Destroy(o);
        // The pointers are dropped at once, since the objects behind them are going. The reader
        // pointer is not reset, so Seen() must wait until MakeButton() has built the next scene.
        roots.clear();
        Frame();
    }

    FlagReader* reader = nullptr;
    std::vector<eng::GameObject*> roots;
};

TEST_F(MobileButtonTest, EachRoleSetsItsOwnFlagAndNoOther) {
    for (EMobileInput role :
         {EMobileInput::jump, EMobileInput::fire, EMobileInput::left, EMobileInput::right}) {
        SCOPED_TRACE(static_cast<int>(role));
        // A fresh run state keeps a flag set for one role from showing up in the checks of the
        // next. The button here is driven by SetButton() alone, without canvas, events or frames.
        NewRun();
        auto* button = engine->world().CreateObject("Button")->AddComponent<UIMobileButtonInput>();
        button->input = role;
        button->SetButton(true);
        for (EMobileInput other :
             {EMobileInput::jump, EMobileInput::fire, EMobileInput::left, EMobileInput::right})
            EXPECT_EQ(FlagOf(other), other == role) << static_cast<int>(other);
        button->SetButton(false);
        EXPECT_FALSE(FlagOf(role));
    }
}

TEST_F(MobileButtonTest, AHeldDirectionStaysSetAcrossFramesUntilReleased) {
    MakeButton(EMobileInput::left);
    Seen();
    Mouse(true);
    Frames(10);
    // Ten entries, all true, mean that the first frame after the press already sees the direction
    // and no later one loses it.
    EXPECT_EQ(Seen(), std::vector<bool>(10, true));
    Mouse(false);
    Frames(2);
    EXPECT_EQ(Seen(), (std::vector<bool>{false, false}));
}

TEST_F(MobileButtonTest, AJumpTouchIsSeenInExactlyOneFrameHoweverLongTheFingerStays) {
    MakeButton(EMobileInput::jump);
    Seen();
    Finger(SDL_FINGERDOWN, 1);
    Frames(5);
    // The touch lasts five frames but the flag shows in the first alone, unlike a direction, which
    // stays set for as long as it is held.
    EXPECT_EQ(Seen(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(InputController::GetButtonDown(InputController::BUTTON_JUMP))
        << "a held finger is not a new jump";
    Finger(SDL_FINGERUP, 1);
    Frames(2);
    EXPECT_EQ(Seen(), (std::vector<bool>{false, false}));
}

TEST_F(MobileButtonTest, AJumpTapReachesTheLogicalButtonOnce) {
    MakeButton(EMobileInput::jump);
    int jumps = 0;
    // The logical button is asked after the press frame and again after the release frame. Each
    // tap should give 1 and then 0, so two taps make 2; counting the release as well would make 4.
    for (int i = 0; i < 2; ++i) {
        Finger(SDL_FINGERDOWN, 3);
        Frame();
        jumps += InputController::GetButtonDown(InputController::BUTTON_JUMP) ? 1 : 0;
        Finger(SDL_FINGERUP, 3);
        Frame();
        jumps += InputController::GetButtonDown(InputController::BUTTON_JUMP) ? 1 : 0;
    }
    EXPECT_EQ(jumps, 2) << "two taps, two jumps";
}

TEST_F(MobileButtonTest, HidingOrDestroyingAHeldButtonClearsItsFlag) {
    const std::vector<std::pair<const char*, std::function<void(eng::GameObject*)>>> endings = {
        {"destroyed", [this](eng::GameObject* o) { engine->world().Destroy(o); }},
        {"hidden", [](eng::GameObject* o) { o->SetActive(false); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        UIMobileButtonInput* button = MakeButton(EMobileInput::right);
        Mouse(true);
        Frames(3);
        // This proves the flag was set before the button goes; without it the check below could
        // pass on a press that never arrived.
        ASSERT_TRUE(InputController::State().IS_RIGHT.Touched());
        // The mouse is still down here, so the flag has to clear through the button's own end and
        // not through a release event. The button pointer must not be used after this, as one of
        // the endings destroys the object.
        end(button->gameObject());
        Frame();
        EXPECT_FALSE(InputController::State().IS_RIGHT.Touched()) << "the held direction does not stick";
        // The release comes after the check and before the next scene, so the next case starts
        // with a new press.
        Mouse(false);
        ClearScene();
    }
}

} // namespace
