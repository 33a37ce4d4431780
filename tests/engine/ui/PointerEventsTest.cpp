// Pointer events from the mouse and from several fingers at once, delivered to the topmost target.

#include "UiFixture.h"

#include <vector>

namespace eng::test {
namespace {

// Logs every pointer event it receives as "<object> <event> <pointer id>".
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // Points to the fixture's list and must be set before the first event, since Write uses it
    // without a null check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Write("click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Write("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Write("exit", e); }

private:
    void Write(const char* what, const PointerEventData& e) {
        log->push_back(gameObject()->Name() + " " + what + " " + std::to_string(e.pointerId));
    }
};

// On the frame of a press both down and held are true, on later frames only held, and on release
// only up. The second member marks the pointer as a mouse, and the logs below show its id as -1.
Pointer Mouse(Vec2 at, bool down, bool held, bool up) {
    return {MOUSE_POINTER_ID, true, at, down, held, up};
}
// The id tells fingers apart and has to stay the same from press to release, as each call to
// ProcessPointers describes the pointers afresh.
Pointer Finger(int id, Vec2 at, bool down, bool held, bool up) {
    return {id, false, at, down, held, up};
}

// A 1920x1080 canvas (scale 1): screen point = (960 + x, 540 - y) for canvas point (x, y).
class PointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas();
    }
    // All buttons write to the one list, so a test can check the order of events across objects as
    // well as per object. Without a parent the button goes on the fixture's canvas.
    Button* LoggedButton(const std::string& name, Vec2 center, GameObject* parent = nullptr) {
        Button* b = MakeButton(name, parent ? parent : canvas->gameObject(), center);
        b->gameObject()->AddComponent<PointerLog>()->log = &log;
        return b;
    }
    // Press and release are two separate calls, like two frames. Each list holds the pointers
    // present in that frame.
    void Tap(const std::vector<Pointer>& down, const std::vector<Pointer>& up) {
        events->ProcessPointers(down);
        events->ProcessPointers(up);
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerTest, MouseClickOnOverlappingControlsReachesOnlyTheTopmost) {
    Button* below = LoggedButton("Below", {0, 0});
    Button* above = LoggedButton("Above", {50, 0}); // a later sibling, drawn on top
    int clicksBelow = 0, clicksAbove = 0;
    below->onClicked.Add([&] { ++clicksBelow; });
    above->onClicked.Add([&] { ++clicksAbove; });

    // Screen x 1000 is canvas x 40, which lies on both buttons: their centres are at 0 and 50.
    Vec2 overlap{1000, 540};
    Tap({Mouse(overlap, true, true, false)}, {Mouse(overlap, false, false, true)});
    EXPECT_EQ(clicksAbove, 1);
    EXPECT_EQ(clicksBelow, 0);
    EXPECT_EQ(events->CurrentSelectedGameObject(), above->gameObject()) << "a press selects the control";
    // There is no exit at the end, because a mouse still hovers over the button after its release.
    // A finger behaves differently, as the touch test shows.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Above enter -1", "Above down -1", "Above up -1", "Above click -1"}));

    // Where only the lower one lies, it is the one hit.
    Vec2 belowOnly{870, 540};
    Tap({Mouse(belowOnly, true, true, false)}, {Mouse(belowOnly, false, false, true)});
    EXPECT_EQ(clicksBelow, 1);
}

TEST_F(PointerTest, TouchOnOverlappingControlsReachesOnlyTheTopmostCanvas) {
    // The higher order puts this canvas in front, so two buttons at exactly the same place are
    // told apart by their canvases.
    Canvas* top = MakeCanvas(5);
    Button* low = LoggedButton("Low", {0, 0});
    Button* high = LoggedButton("High", {0, 0}, top->gameObject());
    int lowClicks = 0, highClicks = 0;
    low->onClicked.Add([&] { ++lowClicks; });
    high->onClicked.Add([&] { ++highClicks; });

    Tap({Finger(3, {960, 540}, true, true, false)}, {Finger(3, {960, 540}, false, false, true)});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // A lifted finger is no longer anywhere, so the exit follows straight after the click.
    EXPECT_EQ(log, (std::vector<std::string>{"High enter 3", "High down 3", "High up 3", "High click 3",
                                             "High exit 3"}));
}

TEST_F(PointerTest, NonRaycastGraphicsLetPointersThrough) {
    Button* button = LoggedButton("Button", {0, 0});
    // Made after the button on the same canvas, so it lies on top and covers the button
    // completely.
    Image* veil = MakeImage("Veil", canvas->gameObject(), {0, 0}, {400, 400}, {0, 0, 0, 0.5f});
    // The veil is still drawn. Only its part in hit testing ends, and the button beneath becomes
    // the topmost hit.
    veil->raycastTarget = false;
    EXPECT_EQ(EventSystem::Raycast({960, 540}), button->gameObject());
    veil->raycastTarget = true;
    EXPECT_EQ(EventSystem::Raycast({960, 540}), veil->gameObject());
    veil->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({960, 540}), button->gameObject());
    // Screen (10, 10) is canvas (-950, 530), far from both graphics, and a miss gives null.
    EXPECT_EQ(EventSystem::Raycast({10, 10}), nullptr);
}

TEST_F(PointerTest, ALabelPassesItsPointerToTheButtonBelowIt) {
    Button* button = LoggedButton("Button", {0, 0});
    Image* label = MakeImage("Label", button->gameObject(), {0, 0}, {50, 50}, Color::White());
    int clicks = 0;
    button->onClicked.Add([&] { ++clicks; });
    // The raycast reports the label itself. The button is clicked only because the event then
    // passes up from the hit graphic to its parent, which handles it.
    EXPECT_EQ(EventSystem::Raycast({960, 540}), label->gameObject());
    Tap({Mouse({960, 540}, true, true, false)}, {Mouse({960, 540}, false, false, true)});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TwoFingersHoldAndTapTwoButtonsAtOnce) {
    Button* left = LoggedButton("Left", {-400, 0});
    Button* right = LoggedButton("Right", {400, 0});
    Vec2 leftAt{560, 540}, rightAt{1360, 540};

    events->ProcessPointers({Finger(0, leftAt, true, true, false)});
    // Finger 0 is listed again as held although nothing about it changed. Leaving it out would
    // count as lifting it, as the vanishing finger test shows.
    events->ProcessPointers({Finger(0, leftAt, false, true, false), Finger(1, rightAt, true, true, false)});
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    // Finger 1 lifts while finger 0 stays, so each pointer must keep its own record of the button
    // it pressed.
    events->ProcessPointers({Finger(0, leftAt, false, true, false), Finger(1, rightAt, false, false, true)});
    EXPECT_TRUE(left->IsPressed()) << "lifting one finger leaves the other's button held";
    EXPECT_FALSE(right->IsPressed());
    events->ProcessPointers({Finger(0, leftAt, false, false, true)});
    EXPECT_FALSE(left->IsPressed());

    // The events of the two fingers interleave in frame order, and each button sees a single id
    // from enter to exit.
    EXPECT_EQ(log, (std::vector<std::string>{"Left enter 0", "Left down 0", "Right enter 1", "Right down 1",
                                             "Right up 1", "Right click 1", "Right exit 1", "Left up 0",
                                             "Left click 0", "Left exit 0"}));
}

TEST_F(PointerTest, UpGoesToTheControlItWentDownOnWithoutAClickElsewhere) {
    Button* start = LoggedButton("Start", {-400, 0});
    Button* end = LoggedButton("End", {400, 0});
    int startClicks = 0, endClicks = 0;
    start->onClicked.Add([&] { ++startClicks; });
    end->onClicked.Add([&] { ++endClicks; });

    events->ProcessPointers({Mouse({560, 540}, true, true, false)});
    // Drags the held mouse from Start to End. Exit and enter follow the pointer during the drag,
    // while the press stays with Start.
    events->ProcessPointers({Mouse({1360, 540}, false, true, false)});
    events->ProcessPointers({Mouse({1360, 540}, false, false, true)});

    // A click needs press and release on the same control, so neither button gets one.
    EXPECT_EQ(startClicks, 0);
    EXPECT_EQ(endClicks, 0);
    EXPECT_FALSE(start->IsPressed());
    // The final up goes to Start even though the mouse is over End, which lets Start drop its
    // pressed state instead of staying stuck in it.
    EXPECT_EQ(log, (std::vector<std::string>{"Start enter -1", "Start down -1", "Start exit -1",
                                             "End enter -1", "Start up -1"}));
}

TEST_F(PointerTest, AFingerThatVanishesLetsGoOfItsButton) {
    Button* button = LoggedButton("Button", {0, 0});
    events->ProcessPointers({Finger(7, {960, 540}, true, true, false)});
    EXPECT_TRUE(button->IsPressed());
    // An empty list means that no pointer is present any more, with no up flag having been seen
    // for finger 7.
    events->ProcessPointers({});
    EXPECT_FALSE(button->IsPressed());
    // The button gets its up and exit but no click, so a touch that is lost does not trigger the
    // button's action.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Button enter 7", "Button down 7", "Button up 7", "Button exit 7"}));
}

TEST_F(PointerTest, PressOnEmptySpaceClearsTheSelection) {
    Button* button = LoggedButton("Button", {0, 0});
    events->SetSelectedGameObject(button->gameObject());
    // Nothing lies under (10, 10), so the press has no target, and that alone drops the selection
    // set directly above.
    Tap({Mouse({10, 10}, true, true, false)}, {Mouse({10, 10}, false, false, true)});
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(PointerTest, DisabledButtonTakesNoClick) {
    Button* button = LoggedButton("Button", {0, 0});
    button->interactable = false;
    int clicks = 0;
    button->onClicked.Add([&] { ++clicks; });
    Tap({Mouse({960, 540}, true, true, false)}, {Mouse({960, 540}, false, false, true)});
    EXPECT_EQ(clicks, 0);
    // The press does not select the disabled button either, unlike a press on an interactable one.
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

} // namespace
} // namespace eng::test
