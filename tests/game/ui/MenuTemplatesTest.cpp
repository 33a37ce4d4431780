// The menu pieces' templates as shipped: each loads without a message, every sprite it names exists, and the
// on-screen button works from its template alone.
#include "game/input/UIMobileButtonInput.h"
#include "game/ui/MenuRig.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

#include <functional>

namespace {

using menu_rig::MenuRigTest;

// Instantiates the shipped interface templates on the rig's bench and checks the log, the pictures
// and the component state that come out. Most cases hang a template under a canvas built in code
// without CanvasUI, set fields on the new instance, then run frames and look at the images. The
// nested case builds its outer tree from JSON in memory, and the sandbox case loads a whole scene
// and drives it with keys. Input events are fed first and show their effect after a frame has run,
// so checks on touches and keys come after Frame, Frames or Tap.
class MenuTemplatesTest : public MenuRigTest {};

// Every image in the tree, hidden ones included.
std::vector<eng::Image*> ImagesIn(eng::GameObject* root) {
    std::vector<eng::Image*> out;
    // A std::function rather than a plain lambda, because the walk has to call itself by name. It
    // collects an object's own images before those of its children.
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
        // Declared inside the loop and before Instantiate, so each template is judged by its own
        // messages.
        eng::LogCapture log;
        eng::GameObject* root = eng::Instantiate(services(), path, std::nullopt, canvas);
        // A failed ASSERT leaves the whole test, so the templates after this one in the list are
        // then not tried.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0);
        for (eng::Image* image : ImagesIn(root)) {
            // An image that names no sprite has nothing to resolve and is passed over rather than
            // failed.
            if (image->sprite.empty()) continue;
            EXPECT_TRUE(image->ActiveSprite()) << image->gameObject()->Name() << ": " << image->sprite;
        }
        if (auto* loading = root->GetComponent<game::LoadingScreenUI>()) {
            ASSERT_NE(loading->runner.Get(), nullptr);
            // The loading screen's animation frames are names in a list, and the walk above reads
            // only what an image holds at that moment. Each name is put on the runner in turn to
            // make it resolve.
            for (const std::string& frame : loading->frames) {
                loading->runner->sprite = frame;
                EXPECT_TRUE(loading->runner->ActiveSprite()) << frame;
            }
        }
        if (auto* touch = root->GetComponent<game::UIMobileButtonInput>()) {
            eng::Image* pad = root->GetComponent<eng::Image>();
            // The pressed picture is also just a name in a component, so it is laid over the pad
            // as an override, checked, and taken off again.
            pad->SetOverrideSprite(touch->pressedSprite);
            EXPECT_TRUE(pad->ActiveSprite()) << touch->pressedSprite;
            pad->SetOverrideSprite({});
        }
    }
}

TEST_F(MenuTemplatesTest, TheMobileButtonTemplateSetsItsFlagAndShowsThePressWhileTouched) {
    eng::GameObject* canvas = MakeCanvas(false);
    eng::GameObject* root = eng::Instantiate(services(), "UI/Mobile Button", std::nullopt, canvas);
    ASSERT_NE(root, nullptr);
    auto* touch = root->GetComponent<game::UIMobileButtonInput>();
    ASSERT_NE(touch, nullptr);
    // The role is written on the new instance before its first frame; it decides which flag the
    // touch raises, here IS_LEFT.
    touch->input = game::EMobileInput::left;
    Frame();
    // The button sits in the middle of the 1280x720 screen.
    input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, true, SCREEN_W / 2, SCREEN_H / 2));
    // No release is fed in between, so the press at pixel 640, 360 is held for three frames, and
    // the flag and the pressed picture must still be there at the end.
    Frames(3);
    EXPECT_TRUE(game::InputController::State().IS_LEFT.Touched());
    EXPECT_EQ(root->GetComponent<eng::Image>()->ActiveSpriteName(), touch->pressedSprite);
    input->HandleEvent(input_test::MouseButtonEvent(SDL_BUTTON_LEFT, false, SCREEN_W / 2, SCREEN_H / 2));
    Frame();
    EXPECT_FALSE(game::InputController::State().IS_LEFT.Touched());
    // After the release the pad shows its plain picture again, so the pressed one does not stick.
    EXPECT_EQ(root->GetComponent<eng::Image>()->ActiveSpriteName(), "UI/MobileButtons#pad");
}

TEST_F(MenuTemplatesTest, OneMobileButtonTemplateShowsTheIconOfEachRole) {
    eng::GameObject* canvas = MakeCanvas(false);
    const std::pair<game::EMobileInput, const char*> roles[] = {
        {game::EMobileInput::left, "UI/MobileButtons#arrow-left"},
        {game::EMobileInput::right, "UI/MobileButtons#arrow-right"},
        {game::EMobileInput::jump, "UI/MobileButtons#jump"},
        {game::EMobileInput::fire, "UI/MobileButtons#fire"},
    };
    // Each round adds another button to the same canvas and the earlier ones stay. The icon is
    // therefore looked up from this round's root, not by a path from the canvas, where the names
    // repeat.
    for (const auto& [role, sprite] : roles) {
        SCOPED_TRACE(sprite);
        eng::GameObject* root = eng::Instantiate(services(), "UI/Mobile Button", std::nullopt, canvas);
        ASSERT_NE(root, nullptr);
        root->GetComponent<game::UIMobileButtonInput>()->input = role;
        // The icon follows the role during this frame, so the role must be set before it and the
        // sprite read after it.
        Frame();
        eng::Image* icon = root->transform()
                               .Find(game::UIMobileButtonInput::ICON_CHILD)
                               ->gameObject()
                               ->GetComponent<eng::Image>();
        EXPECT_EQ(icon->sprite, sprite);
        EXPECT_TRUE(icon->ActiveSprite());
    }
}

TEST_F(MenuTemplatesTest, NestedInAnotherTreeThePiecesStillFindTheirParts) {
    // Names in a nested template are looked up from the outer tree's root, so the pieces find their own
    // children by name instead.
    const eng::Json node = eng::Json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"template": "UI/Mobile Button", "set": {"UIMobileButtonInput.input": "fire"}},
                     {"template": "UI/Loading Screen"}]})");
    std::vector<std::string> errors;
    auto outer = eng::Template::FromJson(engine->resources(), node, "nested.json", errors);
    // The parser reports through the errors list; its first entry becomes the failure text, with a
    // guard for an empty list.
    ASSERT_TRUE(outer) << (errors.empty() ? "" : errors.front());
    // Capture starts after parsing and covers Instantiate and the first frame, when the pieces
    // look for their parts.
    eng::LogCapture log;
    eng::GameObject* root = outer->Instantiate(world());
    ASSERT_NE(root, nullptr);
    Frame();
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    // The JSON gives the nested button no name of its own, so this path also shows that it keeps
    // the name from its template. The fire icon below shows that the "set" value reached the
    // component in time.
    eng::GameObject* icon = world().Find("Canvas/Mobile Button/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<eng::Image>()->sprite, "UI/MobileButtons#fire");
    auto* loading = world().FindObjectOfType<game::LoadingScreenUI>(true);
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->runner.Get(), nullptr);
}

TEST_F(MenuTemplatesTest, TheMenuSandboxIsWorkedByKeysThroughItsFrame) {
    eng::LogCapture log;
    engine->scenes().LoadScene("MenuSandbox");
    Frames(2);
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0);
    // This test never calls MakeCanvas, which is what fills the rig's events pointer, so the
    // scene's own event system is looked up here.
    events = services().Find<eng::EventSystem>();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->CurrentSelectedGameObject(), nullptr) << "the frame selected its default";
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Play");
    Tap(SDLK_DOWN);
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Options");
    // Moves back from Options to Play, so that Return presses the control selected at the start.
    Tap(SDLK_UP);
    Tap(SDLK_RETURN); // "Darken": the scene's fader fades in
    game::FaderUI* fader = game::FaderUI::instance();
    ASSERT_NE(fader, nullptr);
    // This checks the direction the fader was given, not that the fade has finished.
    EXPECT_EQ(fader->action, game::FaderUI::ACTION_IN);
}

} // namespace
