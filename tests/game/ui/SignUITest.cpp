// Sign panels: the text in both panels, the panel that fits the sign kept and the other one removed, a
// picture in place of the text, shown and hidden on the sign's word, following the sign on screen, the marker
// bobbing.

#include "game/ui/HudRig.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SignUI.h"

#include <cmath>

namespace {

using hud_rig::HudTest;

// What a sign is to its panel: a component with a `vertical` flag and a place in the world.
struct SignStandIn : eng::Component {
    // Set before Init, it decides which of the two panels is kept: the tall one when true, the
    // wide one when false.
    bool vertical = false;
};

// Builds the sign template and a camera for each test, then lets Panel() place a sign and attach a
// panel to it. The tests read the resulting objects by path or through the SignUI fields, and move
// the sign to see the panel follow.
class SignUITest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Both panels start inactive and the hint starts at height 150, the level the marker bobs
        // around. The tall panel's 400 x 560 differs from the picture size used below, so a resize
        // shows.
        root.WriteText("UI/Sign.json", R"({"name": "Sign", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [0, 0]},
            {"type": "SignUI", "text1": "Panel/Text", "text2": "Vertical Panel/Text", "panel": "Panel",
             "verticalPanel": "Vertical Panel", "hint": "Hint"}],
          "children": [
            {"name": "Hint", "components": [{"type": "RectTransform", "anchoredPosition": [0, 150]}]},
            {"name": "Panel", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [720, 220]}],
             "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
            {"name": "Vertical Panel", "active": false,
             "components": [{"type": "RectTransform", "sizeDelta": [400, 560]}],
             "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
        DisplayOnly();
        eng::GameObject* camera = engine->world().CreateObject("Camera");
        camera->SetTag(eng::Camera::MAIN_CAMERA_TAG);
        // Half the height of the view: 5.625 gives 11.25 units from bottom to top, and 20 units
        // across at 16:9.
        camera->AddComponent<eng::Camera>()->SetOrthographicSize(5.625f);
        camera->transform().SetPosition(eng::Vec3{0, 0, -10});
    }

    // Makes the sign first and then its panel from the template, under the HUD's sign container.
    // One frame runs before it returns, so the panel already has its place on screen, and tests
    // that count frames must include that one.
    game::SignUI& Panel(bool vertical, eng::RectTransform* picture, bool showHint, eng::Vec2 at = {0, 0}) {
        sign = engine->world().CreateObject("Sign")->AddComponent<SignStandIn>();
        sign->vertical = vertical;
        sign->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
        eng::GameObject* made =
            eng::Instantiate(services(), "UI/Sign", std::nullopt, Find("UI/Canvas/Sign Container"));
        game::SignUI* panel = made ? made->GetComponent<game::SignUI>() : nullptr;
        EXPECT_NE(panel, nullptr);
        // A picture goes with an empty text key, so a sign shows either its text or its picture.
        panel->Init(sign, picture ? "" : "sign-text", picture, showHint);
        Frames(1);
        return *panel;
    }

    // The sign made by the latest call of Panel(), owned by the world; tests move it to make the
    // panel follow.
    SignStandIn* sign = nullptr;
};

TEST_F(SignUITest, AWideSignShowsItsTextOnTheWordOfItsSign) {
    game::SignUI& panel = Panel(false, nullptr, true);
    EXPECT_EQ(panel.text1->text, "sign-text");
    // The panel that does not fit is gone from the tree, not merely inactive, so the lookup finds
    // nothing.
    EXPECT_EQ(Find("UI/Canvas/Sign Container/Sign/Vertical Panel"), nullptr) << "the tall panel is removed";
    eng::GameObject* wide = Find("UI/Canvas/Sign Container/Sign/Panel");
    ASSERT_NE(wide, nullptr);
    EXPECT_FALSE(wide->ActiveSelf()) << "hidden until a character stands at the sign";
    panel.ShowContent();
    EXPECT_TRUE(wide->ActiveSelf());
    panel.HideContent();
    EXPECT_FALSE(wide->ActiveSelf());
    // Hiding the content leaves the hint alone; it was asked for through showHint.
    EXPECT_TRUE(panel.hint->gameObject()->ActiveSelf());
}

TEST_F(SignUITest, APictureTakesThePlaceOfTheTextInTheTallPanel) {
    eng::GameObject* picture = engine->world().CreateObject("Picture");
    auto* pictureRect = picture->AddComponent<eng::RectTransform>();
    pictureRect->sizeDelta = {300, 420};
    // An off-centre start, so that the check for (0, 0) below proves the picture was moved to the
    // middle of its panel.
    pictureRect->anchoredPosition = {55, 66};
    game::SignUI& panel = Panel(true, pictureRect, false);
    eng::RectTransform* tall = panel.PanelInUse();
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->gameObject()->Name(), "Vertical Panel");
    EXPECT_EQ(Find("UI/Canvas/Sign Container/Sign/Panel"), nullptr);
    EXPECT_EQ(tall->sizeDelta, (eng::Vec2{300, 420})) << "the panel is sized to the picture";
    EXPECT_EQ(picture->Parent(), tall->gameObject());
    EXPECT_EQ(pictureRect->anchoredPosition, (eng::Vec2{0, 0}));
    EXPECT_EQ(panel.text2->text, "");
    EXPECT_FALSE(panel.hint->gameObject()->ActiveSelf());
}

TEST_F(SignUITest, ThePanelFollowsItsSignAndTheMarkerBobsEvenWhilePaused) {
    // The view is 20 x 11.25 units around the camera: a quarter to the right and up from the centre.
    game::SignUI& panel = Panel(false, nullptr, true, {5, 2.8125f});
    auto* rect = panel.gameObject()->GetComponent<eng::RectTransform>();
    // The view starts at -10, so x = 5 is 15 of 20 units across: 0.75 of 1920 is 1440. Likewise y
    // = 2.8125 is 8.4375 of 11.25 units up, and 0.75 of 1080 is 810.
    EXPECT_NEAR(rect->anchoredPosition.x, 1440, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, 810, 0.01f);
    // The lower left corner of the view, which is the origin of the canvas position.
    sign->transform().SetPosition(eng::Vec3{-10, -5.625f, 0});
    Frames(1);
    EXPECT_NEAR(rect->anchoredPosition.x, 0, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, 0, 0.01f);

    // Stops scaled time only; the marker must keep its pace from the frames themselves.
    eng::Time::SetTimeScale(services(), 0);
    Frames(20);
    // With a phase of 22/60 the sine is taken of 1.1, about 0.891, so the marker stands near
    // 158.9, well over the 5 pixels asked for below.
    float expected = 150 + 10 * std::sin(3 * panel.phase);
    // The 22 frames are one inside Panel(), one after the sign was moved and 20 while paused.
    EXPECT_NEAR(panel.phase, 22.0f / 60.0f, 1e-4f) << "one step a frame, the paused ones too";
    EXPECT_NEAR(panel.hint->anchoredPosition.y, expected, 1e-3f);
    EXPECT_GT(std::fabs(panel.hint->anchoredPosition.y - 150), 5.0f)
        << "a third of a second in, it has moved";
    // Puts normal speed back after the pause.
    eng::Time::SetTimeScale(services(), 1);
}

TEST_F(SignUITest, OnAPhonesLongScreenThePanelStillMeetsItsSign) {
    // 19.5:9: the world's 16:9 picture sits between bars, 210 pixels each side; the canvas spans it all.
    eng::RenderSettings settings;
    settings.width = 2340;
    settings.height = 1080;
    settings.headless = true;
    // A local object that the engine only points to, so it has to be taken out again before the
    // test ends.
    eng::RenderSystem screen(*engine, settings);
    engine->AddSystem(&screen);
    Frames(1);
    game::SignUI& panel = Panel(false, nullptr, true, {0, 0});
    auto* rect = panel.gameObject()->GetComponent<eng::RectTransform>();
    // The picture is 1920 wide at a height of 1080, which leaves (2340 - 1920) / 2 = 210 on each
    // side. The centre is then 210 + 960 = 1170.
    EXPECT_NEAR(rect->anchoredPosition.x, 1170, 0.5f) << "the middle of the view is the middle of the screen";
    EXPECT_NEAR(rect->anchoredPosition.y, 540, 0.5f);
    sign->transform().SetPosition(eng::Vec3{10, 0, 0});
    Frames(1);
    // x = 10 is the right edge of the view: 210 + 1920 = 2130, not the 2340 of the whole canvas.
    EXPECT_NEAR(rect->anchoredPosition.x, 2130, 0.5f) << "the view's right edge is where the bar begins";
    engine->RemoveSystem(&screen);
}

} // namespace
