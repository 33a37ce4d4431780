// The shipped selector, Languages/Language Select, as the main menu holds it: directly under the scene's
// "Canvas", beside the menu "Menu". It must build from the real resources without an error, come up on its
// language row, and flip and accept through its own controls.
#include "LangFixture.h"

#include "game/types/GameContext.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/LanguageSelectUI.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace {

using game::Lang;
using game::LanguageSelectUI;

class SelectorTemplateTest : public LangTest {
protected:
    void SetUp() override {
        LangTest::SetUp();
        eng::RegisterUiTypes();
        eng::EngineConfig cfg;
        cfg.assetsRoot = HOGFRONT_TEST_ASSETS;
        engine = std::make_unique<eng::Engine>(cfg);
        NewRun();
        Lang::Init();
    }
    // The canvas with the menu and the selector, built the way a scene file builds it.
    eng::GameObject* BuildCanvas() {
        const eng::Json node = eng::Json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Events", "components": [{"type": "EventSystem"}]},
                         {"name": "Menu", "components": [{"type": "RectTransform"}]},
                         {"template": "Languages/Language Select"}]})");
        std::vector<std::string> errors;
        auto scene = eng::Template::FromJson(engine->resources(), node, "Scenes/Test.json", errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return scene ? scene->Instantiate(engine->world()) : nullptr;
    }
    eng::GameObject* Part(eng::GameObject* canvas, const std::string& path) {
        eng::Transform* t = canvas->transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(SelectorTemplateTest, TheShippedSelectorFlipsAndAcceptsThroughItsControls) {
    eng::LogCapture log;
    eng::GameObject* canvas = BuildCanvas();
    ASSERT_NE(canvas, nullptr);
    eng::GameObject* frame = Part(canvas, "Language Select");
    ASSERT_NE(frame, nullptr);
    auto* selector = frame->GetComponent<LanguageSelectUI>();
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->mainMenu);
    EXPECT_EQ(selector->mainMenu.Get(), Part(canvas, "Menu"));
    EXPECT_FALSE(frame->ActiveSelf()); // hidden until the menu opens it

    selector->Show();
    Frames(2);
    auto* label = Part(canvas, "Language Select/Container/Name")->GetComponent<eng::Text>();
    auto* flag = Part(canvas, "Language Select/Container/Flag")->GetComponent<eng::Image>();
    auto* title = Part(canvas, "Language Select/Title")->GetComponent<eng::Text>();
    eng::GameObject* row = Part(canvas, "Language Select/Container");
    EXPECT_EQ(services().Find<eng::EventSystem>()->CurrentSelectedGameObject(), row);
    EXPECT_EQ(label->text, "English");
    EXPECT_EQ(flag->sprite, "Languages/English");
    EXPECT_EQ(title->text, "LANGUAGE");

    // A sideways push on the row flips; the whole screen follows at once.
    eng::InvokeAll(row->GetComponent<game::ButtonUI>()->onRight);
    Frames(1);
    EXPECT_EQ(label->text, "Русский");
    EXPECT_EQ(title->text, "ЯЗЫК");
    EXPECT_EQ(Lang::Get("menu-play"), "Играть");
    // The arrows and the accept button are the controls a finger presses.
    eng::GameObject* next = row->transform().GetChild(3)->gameObject();
    ASSERT_EQ(next->Name(), "Button");
    EXPECT_TRUE(next->GetComponent<eng::Button>()->Press());
    EXPECT_EQ(label->text, "Українська");
    EXPECT_FALSE(store().HasKey("language"));
    EXPECT_TRUE(Part(canvas, "Language Select/Button")->GetComponent<eng::Button>()->Press());
    EXPECT_EQ(store().GetString("language"), "Ukrainian");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

} // namespace
