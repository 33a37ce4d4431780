// The menu pieces' templates as shipped: each loads without a message, every sprite it names exists, and the
// on-screen button works from its template alone.
#include "game/input/UIMobileButtonInput.h"
#include "game/ui/MenuRig.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneManager.h"

#include <functional>

namespace {

using menu_rig::MenuRigTest;

class MenuTemplatesTest : public MenuRigTest {};

// Every image in the tree, hidden ones included.
std::vector<eng::Image*> ImagesIn(eng::GameObject* root) {
    std::vector<eng::Image*> out;
    std::function<void(eng::GameObject*)> visit = [&](eng::GameObject* o) {
        for (eng::Image* image : o->GetComponents<eng::Image>())
            out.push_back(image);
        for (eng::Transform* child : o->transform().Children())
            visit(child->gameObject());
    };
    visit(root);
    return out;
}

TEST_F(MenuTemplatesTest, EachTemplateLoadsCleanAndItsSpritesExist) {
    eng::GameObject* canvas = MakeCanvas(false);
    for (const char* path : {"UI/Fader", "UI/Loading Screen", "UI/Mobile Button"}) {
        SCOPED_TRACE(path);
        eng::LogCapture log;
        eng::GameObject* root = eng::Instantiate(path, std::nullopt, canvas);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0);
        for (eng::Image* image : ImagesIn(root)) {
            if (image->sprite.empty()) continue;
            EXPECT_TRUE(image->ActiveSprite()) << image->gameObject()->Name() << ": " << image->sprite;
        }
        if (auto* loading = root->GetComponent<game::LoadingScreenUI>()) {
            ASSERT_NE(loading->runner.Get(), nullptr);
            for (const std::string& frame : loading->frames) {
                loading->runner->sprite = frame;
                EXPECT_TRUE(loading->runner->ActiveSprite()) << frame;
            }
        }
        if (auto* touch = root->GetComponent<game::UIMobileButtonInput>()) {
            eng::Image* pad = root->GetComponent<eng::Image>();
            pad->SetOverrideSprite(touch->pressedSprite);
            EXPECT_TRUE(pad->ActiveSprite()) << touch->pressedSprite;
            pad->SetOverrideSprite({});
        }
    }
}

TEST_F(MenuTemplatesTest, TheMobileButtonTemplateSetsItsFlagAndShowsThePressWhileTouched) {
    eng::GameObject* canvas = MakeCanvas(false);
    eng::GameObject* root = eng::Instantiate("UI/Mobile Button", std::nullopt, canvas);
    ASSERT_NE(root, nullptr);
    auto* touch = root->GetComponent<game::UIMobileButtonInput>();
    ASSERT_NE(touch, nullptr);
    touch->input = game::EMobileInput::left;
    Frame();
    // The button sits in the middle of the 1280x720 screen.
    input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, true, SCREEN_W / 2, SCREEN_H / 2));
    Frames(3);
    EXPECT_TRUE(game::InputController::IS_LEFT.Touched());
    EXPECT_EQ(root->GetComponent<eng::Image>()->ActiveSpriteName(), touch->pressedSprite);
    input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, false, SCREEN_W / 2, SCREEN_H / 2));
    Frame();
    EXPECT_FALSE(game::InputController::IS_LEFT.Touched());
    EXPECT_EQ(root->GetComponent<eng::Image>()->ActiveSpriteName(), "UI/MobileButtons#pad");
}

TEST_F(MenuTemplatesTest, TheMenuSandboxIsWorkedByKeysThroughItsFrame) {
    eng::LogCapture log;
    engine->scenes().LoadScene("MenuSandbox");
    Frames(2);
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0);
    events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->CurrentSelectedGameObject(), nullptr) << "the frame selected its default";
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Play");
    Tap(SDLK_DOWN);
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Options");
    Tap(SDLK_UP);
    Tap(SDLK_RETURN); // "Darken": the scene's fader fades in
    game::FaderUI* fader = game::FaderUI::instance.Get();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->action, game::FaderUI::ACTION_IN);
}

} // namespace
