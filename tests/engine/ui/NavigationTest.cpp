// Selection, moves along explicit neighbours and submits: what the game's navigation drives.

#include "UiFixture.h"

#include <vector>

namespace eng::test {
namespace {

// Selection is driven through the event system by direct calls, and the tests check what is
// selected afterwards, what Move and Submit return, who is notified and how the buttons look. The
// fixture builds a column of three linked buttons that the tests then disable, unlink or hide as
// needed. Recorder components append to a list owned by the test, which makes the order of notices
// between objects visible.
class Recorder : public Component, public ISelectHandler, public IDeselectHandler {
public:
    // Must be set before the object is first selected, because the handlers use it without a null
    // check. The list belongs to the test.
    std::vector<std::string>* log = nullptr;
    void OnSelect() override { log->push_back("select " + gameObject()->Name()); }
    void OnDeselect() override { log->push_back("deselect " + gameObject()->Name()); }
};

// Three buttons in a column, A over B over C, with up and down neighbours; B can be made non-interactable.
class NavigationTest : public UiTest {
protected:
    // The base set-up runs first, as the event system and canvas are made with its helpers. Canvas
    // y points up, so A at 200 is the top button. A has no up neighbour and C no down neighbour,
    // which gives the table below its dead ends.
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas();
        a = MakeButton("A", canvas->gameObject(), {0, 200});
        b = MakeButton("B", canvas->gameObject(), {0, 0});
        c = MakeButton("C", canvas->gameObject(), {0, -200});
        a->selectOnDown = b->gameObject();
        b->selectOnUp = a->gameObject();
        b->selectOnDown = c->gameObject();
        c->selectOnUp = b->gameObject();
    }
    // An empty name matches no button and gives null, so the table can use "" for having nothing
    // selected, both as the start and as the expected result.
    GameObject* Named(const std::string& name) {
        for (Button* x : {a, b, c})
            if (x->gameObject()->Name() == name) return x->gameObject();
        return nullptr;
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Button* a = nullptr;
    Button* b = nullptr;
    Button* c = nullptr;
};

struct MoveCase {
    const char* name;
    const char* from; // empty: nothing selected
    MoveDirection direction;
    bool disableB;
    // The expected return value of Move: true if the selection moved, false if the move led
    // nowhere and the selection stayed.
    bool used;
    const char* after; // empty: nothing selected
};

class MoveTest : public NavigationTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, FollowsTheExplicitNeighbour) {
    const MoveCase& m = GetParam();
    b->interactable = !m.disableB;
    events->SetSelectedGameObject(Named(m.from));
    EXPECT_EQ(events->Move(m.direction), m.used);
    EXPECT_EQ(events->CurrentSelectedGameObject(), Named(m.after));
}

// In DisabledNeighbourIsSkipped, A's down link leads to B, which is not interactable, so the move
// goes on along B's own down link and ends on C. It still counts as one used move.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTest,
    ::testing::Values(MoveCase{"DownToNeighbour", "A", MoveDirection::Down, false, true, "B"},
                      MoveCase{"UpToNeighbour", "C", MoveDirection::Up, false, true, "B"},
                      MoveCase{"NoNeighbourUp", "A", MoveDirection::Up, false, false, "A"},
                      MoveCase{"NoNeighbourSideways", "B", MoveDirection::Left, false, false, "B"},
                      MoveCase{"NothingSelected", "", MoveDirection::Down, false, false, ""},
                      MoveCase{"DisabledNeighbourIsSkipped", "A", MoveDirection::Down, true, true, "C"},
                      MoveCase{"SkippingLeadsNowhere", "C", MoveDirection::Down, true, false, "C"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NavigationTest, MoveToAnInactiveNeighbourIsNotUsed) {
    a->selectOnDown = b->gameObject();
    b->gameObject()->SetActive(false);
    // B's onward link is cut so that there is nothing further to skip to. With it in place, the
    // move could carry on to C and be used.
    b->selectOnDown.Reset();
    events->SetSelectedGameObject(a->gameObject());
    EXPECT_FALSE(events->Move(MoveDirection::Down));
    EXPECT_EQ(events->CurrentSelectedGameObject(), a->gameObject());
}

TEST_F(NavigationTest, SelectionChangesNotifyBothSides) {
    std::vector<std::string> log;
    a->gameObject()->AddComponent<Recorder>()->log = &log;
    b->gameObject()->AddComponent<Recorder>()->log = &log;
    std::vector<GameObject*> changes;
    // This listener hears of the new selection only, whereas the recorders hear from the side that
    // loses it as well.
    events->onSelectionChanged.Add([&](GameObject* o) { changes.push_back(o); });

    events->SetSelectedGameObject(a->gameObject());
    events->SetSelectedGameObject(a->gameObject()); // no change, no notices
    events->Move(MoveDirection::Down);
    events->ClearSelection();

    // The old object is told before the new one, and selecting A a second time leaves no trace in
    // either list.
    EXPECT_EQ(log, (std::vector<std::string>{"select A", "deselect A", "select B", "deselect B"}));
    // Clearing the selection is reported as a change to null, so listeners must accept a null
    // object.
    EXPECT_EQ(changes, (std::vector<GameObject*>{a->gameObject(), b->gameObject(), nullptr}));
    EXPECT_FALSE(b->IsSelected());
}

TEST_F(NavigationTest, FirstSelectedIsSelectedAtStart) {
    events->firstSelected = b->gameObject();
    // Assigning firstSelected does not select anything by itself; it takes effect when a frame
    // runs.
    Frames(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), b->gameObject());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(b->State(), SelectionState::Selected);
}

TEST_F(NavigationTest, SubmitPressesOnlyTheSelectedInteractableButton) {
    int clicksA = 0, clicksB = 0;
    a->onClicked.Add([&] { ++clicksA; });
    b->onClicked.Add([&] { ++clicksB; });

    EXPECT_FALSE(events->Submit()) << "nothing selected";
    events->SetSelectedGameObject(b->gameObject());
    EXPECT_TRUE(events->Submit());
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);

    b->interactable = false;
    // The result is left unchecked here; what matters is that the click count stays at 1.
    events->Submit();
    EXPECT_EQ(clicksB, 1) << "a disabled button ignores submits";
}

TEST_F(NavigationTest, ClickHandlersBoundInDataCallTheirOperation) {
    GameObject* target = world().CreateObject("Target");
    auto* text = target->AddComponent<Text>();
    // A binding holds the target object, the name of an operation and its argument. This is the
    // list filled from data, separate from onClicked, which takes callbacks from code.
    a->onClick.push_back(EventBinding{Handle<GameObject>(target), "SetText", OpArg::Text("pressed")});
    // Press is called on the button directly, so neither selection nor a pointer is involved.
    EXPECT_TRUE(a->Press());
    EXPECT_EQ(text->text, "pressed");
}

TEST_F(NavigationTest, StatesShowAsTintOrSprite) {
    Image* image = a->gameObject()->GetComponent<Image>();
    // Two distinct colours, so each check below can tell which state set the tint.
    a->selectedColor = {1, 0, 0, 1};
    a->disabledColor = {0, 0, 1, 1};
    events->SetSelectedGameObject(a->gameObject());
    EXPECT_EQ(image->Tint(), (Color{1, 0, 0, 1}));

    b->transition = SelectionTransition::SpriteSwap;
    b->selectedSprite = "UI/Kit#button-selected";
    Image* imageB = b->gameObject()->GetComponent<Image>();
    imageB->sprite = "UI/Kit#button";
    // One move changes both looks: B shows its selected sprite and A falls back to its normal
    // colour, with no frame run in between.
    events->Move(MoveDirection::Down);
    EXPECT_EQ(imageB->ActiveSpriteName(), "UI/Kit#button-selected");
    EXPECT_EQ(image->Tint(), a->normalColor);
    events->ClearSelection();
    // Once deselected, the image shows its own sprite again, so the swap must not have overwritten
    // that field.
    EXPECT_EQ(imageB->ActiveSpriteName(), "UI/Kit#button");

    a->interactable = false;
    // The flag is a plain field and assigning it notifies nobody, so the new look needs a frame to
    // appear, unlike a selection change.
    Frames(1);
    EXPECT_EQ(image->Tint(), a->disabledColor) << "the look follows the interactable flag";
}

} // namespace
} // namespace eng::test
