// The shipped in-level display as the player sees it: which of its layers covers which, and what its screens
// do before anything shows them (a scene whose level is missing keeps only the display's own start).
#include "game/ui/MenuRig.h"
#include "game/ui/SignUI.h"
#include "game/ui/UIController.h"

#include "engine/anim/AnimTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiHierarchy.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using menu_rig::MenuRigTest;
using menu_rig::Played;

const std::string TECH1 = "Audio/Sounds/tech1";

class LevelDisplayLayersTest : public MenuRigTest {
protected:
    void SetUp() override {
        MenuRigTest::SetUp();
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        eng::RegisterRenderTypes();
    }

    game::UIController* MakeDisplay() {
        eng::GameObject* display = eng::Instantiate(services(), "UI/Game UI");
        return display ? display->GetComponent<game::UIController>() : nullptr;
    }
    static int SelectionsHeard(const std::vector<Played>& sounds) {
        return static_cast<int>(
            std::count_if(sounds.begin(), sounds.end(), [](const Played& p) { return p.name == TECH1; }));
    }
};

// The canvas draws its objects one after another, each over the ones before. With a sign's panel and marker
// up and every panel of the display shown, each panel and the level title come after the whole sign layer.
TEST_F(LevelDisplayLayersTest, SignPanelsAndMarkersLieUnderEveryPanelAndTheLevelTitle) {
    game::UIController* ui = MakeDisplay();
    ASSERT_NE(ui, nullptr);
    Frame();
    eng::GameObject* canvas = ui->CanvasUI()->gameObject();
    eng::Transform* layer = canvas->transform().Find(game::UIController::SIGN_CONTAINER_NAME);
    ASSERT_NE(layer, nullptr);
    eng::GameObject* panel = eng::Instantiate(services(), "UI/Sign", std::nullopt, layer->gameObject());
    ASSERT_NE(panel, nullptr);
    game::SignUI* sign = panel->GetComponent<game::SignUI>();
    sign->Setup(nullptr, false, "Jump!", nullptr, true);
    sign->ShowContent();
    for (eng::Transform* child : canvas->transform().Children())
        child->gameObject()->SetActive(true);
    Frame();

    std::vector<eng::GameObject*> order;
    eng::UiHierarchy::Collect(canvas, order);
    auto at = [&](const eng::GameObject* o) {
        return static_cast<int>(std::find(order.begin(), order.end(), o) - order.begin());
    };
    int lastSign = -1;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->transform().IsChildOf(layer)) lastSign = static_cast<int>(i);
    ASSERT_GE(lastSign, at(sign->PanelInUse()->gameObject())) << "the sign's panel is drawn";
    ASSERT_GE(lastSign, at(sign->hint->gameObject())) << "and its marker";

    std::vector<eng::GameObject*> above = {ui->pauseMenu->gameObject(), ui->levelComplete->gameObject(),
                                           ui->failedAttempt->gameObject(), ui->selectChar.Get(),
                                           ui->DialogUI()->gameObject()};
    for (const char* layout : {"Gameplay", "Mobile Gameplay"}) {
        eng::Transform* title = canvas->transform().Find(std::string(layout) + "/Mission Name");
        ASSERT_NE(title, nullptr) << layout;
        above.push_back(title->gameObject());
    }
    for (eng::GameObject* o : above) {
        SCOPED_TRACE(o->Name());
        ASSERT_LT(at(o), static_cast<int>(order.size())) << "drawn at all";
        EXPECT_GT(at(o), lastSign) << "drawn over the signs";
    }
}

// A display with no level to hide its screens: the completion screen and the failed-attempt panel are hidden
// from the start and select nothing, so none of their buttons is heard; shown, each selects its first button,
// heard once.
TEST_F(LevelDisplayLayersTest, TheResultsAndTheFailedPanelStayHiddenAndSilentUntilShown) {
    PastQuietStart();
    TakeSounds();
    game::UIController* ui = MakeDisplay();
    ASSERT_NE(ui, nullptr);
    Frames(3);
    EXPECT_FALSE(ui->levelComplete->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(ui->failedAttempt->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(SelectionsHeard(TakeSounds()), 0) << "no screen selected a button";
    eng::EventSystem* selection = services().Find<eng::EventSystem>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->CurrentSelectedGameObject(), nullptr);

    struct Case {
        game::FrameUI* screen;
        const char* first;
    };
    for (const Case& c : {Case{ui->levelComplete.Get(), "Next"}, Case{ui->failedAttempt.Get(), "Retry"}}) {
        SCOPED_TRACE(c.first);
        ui->HideAll();
        c.screen->SetActive(true);
        Frames(3);
        EXPECT_TRUE(c.screen->gameObject()->ActiveInHierarchy());
        ASSERT_NE(selection->CurrentSelectedGameObject(), nullptr);
        EXPECT_EQ(selection->CurrentSelectedGameObject()->Name(), c.first);
        EXPECT_EQ(SelectionsHeard(TakeSounds()), 1);
    }
}

} // namespace
