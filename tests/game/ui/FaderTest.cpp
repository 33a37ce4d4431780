// The screen fade frame by frame: its delay, its one unit of phase, where each direction ends, and the one
// fader per scene that the canvas and the screens share.
#include "game/types/GameContext.h"
#include "game/ui/FaderUI.h"
#include "game/ui/MenuRig.h"

#include "engine/core/Time.h"

namespace {

using game::FaderUI;
using menu_rig::MenuRigTest;

// At speed 1 the phase moves 1/60 per frame, so a count of frames divided by this constant is the
// progress expected of a fade.
constexpr int FRAMES_PER_UNIT = 60; // a fade of speed 1 takes 60 physics steps per unit of phase

class FaderTest : public MenuRigTest {};

TEST_F(FaderTest, GetInstanceBuildsOneNamedFaderUnderTheCanvasFromItsTemplate) {
    // The tests that pass true expect the canvas to open the scene with a fade; false is used
    // where the test drives the fader itself.
    eng::GameObject* canvas = MakeCanvas(false);
    FaderUI* fader = FaderUI::GetInstance();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->gameObject()->Name(), FaderUI::OBJECT_NAME);
    EXPECT_EQ(fader->gameObject()->Parent(), canvas);
    // Either the filled handle or the component on the object is enough, so the check does not
    // depend on the image field being set this early.
    ASSERT_NE(fader->image.Get() ? fader->image.Get() : fader->gameObject()->GetComponent<eng::Image>(),
              nullptr);
    EXPECT_EQ(FaderUI::GetInstance(), fader) << "a second call finds the same fader";
    EXPECT_EQ(world().FindObjectsOfType<FaderUI>(true).size(), 1u);
}

TEST_F(FaderTest, InWithADelayStaysClearThenDarkensOverOneUnitAndStaysDark) {
    MakeCanvas(false);
    FaderUI* fader = FaderUI::GetInstance();
    Frame();
    fader->In(2);
    // The delay of 2 is 120 frames. After 119 the alpha is still 0; the next 31 reach frame 150,
    // 30 past the delay, for 30/60 = 0.5; the last 30 reach frame 180 and finish the unit.
    Frames(2 * FRAMES_PER_UNIT - 1);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0) << "still inside the delay";
    EXPECT_EQ(fader->action, FaderUI::ACTION_IN);
    Frames(FRAMES_PER_UNIT / 2 + 1);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 1.0f / FRAMES_PER_UNIT) << "half-way through the unit";
    Frames(FRAMES_PER_UNIT / 2);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
    EXPECT_TRUE(fader->IsIdle());
    Frames(30);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1) << "an ended fade in stays opaque";
    EXPECT_TRUE(fader->gameObject()->ActiveSelf());
}

TEST_F(FaderTest, OutOnAClearFaderStillRunsItsWholeFadeFromOpaqueThenHides) {
    MakeCanvas(false);
    FaderUI* fader = FaderUI::GetInstance();
    // Starting from clear makes the next check meaningful: the opaque alpha can only have come
    // from Out, and it is there before any frame has run.
    fader->SetAlpha(0);
    fader->Out(0);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1) << "the fade starts opaque whatever the alpha was";
    // Fifteen frames take off 15/60, leaving 0.75; the remaining 45 complete the unit, and only
    // then is the object hidden.
    Frames(FRAMES_PER_UNIT / 4);
    EXPECT_NEAR(fader->Alpha(), 0.75f, 1e-4f);
    EXPECT_TRUE(fader->gameObject()->ActiveSelf());
    Frames(FRAMES_PER_UNIT * 3 / 4);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0);
    EXPECT_TRUE(fader->IsIdle());
    EXPECT_FALSE(fader->gameObject()->ActiveSelf()) << "an ended fade out hides the fader";
}

TEST_F(FaderTest, FadesRunOnWhileTheGameIsPaused) {
    MakeCanvas(false);
    FaderUI* fader = FaderUI::GetInstance();
    // Scaled time stands still at 0, so a full fade in 60 frames shows that the fader counts time
    // the scale does not touch.
    eng::Time::SetTimeScale(services(), 0);
    fader->In(0);
    Frames(FRAMES_PER_UNIT);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
    eng::Time::SetTimeScale(services(), 1);
}

TEST_F(FaderTest, ANewFadeRestartsFromItsDelayAndTheColourIsKept) {
    MakeCanvas(false);
    FaderUI* fader = FaderUI::GetInstance();
    const eng::Color before = fader->gameObject()->GetComponent<eng::Image>()->color;
    fader->In(0);
    Frames(FRAMES_PER_UNIT / 2);
    // The fade in is dropped half-way. Of the 90 frames that follow, 60 are the new delay, held at
    // opaque, and 30 are fade, which gives 0.5.
    fader->Out(1);
    Frames(FRAMES_PER_UNIT - 1);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1) << "out waits its delay at opaque";
    Frames(FRAMES_PER_UNIT / 2 + 1);
    EXPECT_NEAR(fader->Alpha(), 0.5f, 1.0f / FRAMES_PER_UNIT);
    const eng::Color after = fader->gameObject()->GetComponent<eng::Image>()->color;
    // The old alpha is put into the new colour, so comparing whole colours checks red, green and
    // blue alone.
    EXPECT_EQ((eng::Color{after.r, after.g, after.b, before.a}), before) << "only the alpha moves";
}

TEST_F(FaderTest, TheCanvasOpensItsSceneWithAFadeFromOpaque) {
    MakeCanvas(true);
    Frame();
    // The plain lookup is used here because GetInstance would build a missing fader and hide the
    // fact that the canvas had made none.
    FaderUI* fader = FaderUI::instance();
    ASSERT_NE(fader, nullptr) << "the canvas's first frame made the fader";
    EXPECT_EQ(fader->action, FaderUI::ACTION_OUT);
    EXPECT_GT(fader->Alpha(), 0.9f);
    Frames(FRAMES_PER_UNIT);
    EXPECT_FALSE(fader->gameObject()->ActiveSelf());
}

TEST_F(FaderTest, AFaderPlacedInTheSceneIsTheOneTheCanvasFadesWith) {
    eng::GameObject* canvas = MakeCanvas(true);
    eng::GameObject* placed = MakeChild("Scene fader", canvas);
    placed->AddComponent<eng::RectTransform>();
    placed->AddComponent<eng::Image>();
    FaderUI* fader = placed->AddComponent<FaderUI>();
    // The placed fader is complete before the canvas has its first frame, which is when the canvas
    // would otherwise make one.
    Frame();
    EXPECT_EQ(FaderUI::instance(), fader);
    EXPECT_EQ(world().FindObjectsOfType<FaderUI>(true).size(), 1u) << "no second fader was made";
    EXPECT_EQ(fader->action, FaderUI::ACTION_OUT) << "the canvas opened the scene with it";
    // The object was created as "Scene fader", so this name shows that a placed fader's object
    // gets renamed.
    EXPECT_EQ(placed->Name(), FaderUI::OBJECT_NAME);
}

TEST_F(FaderTest, AfterASceneChangeTheNextFaderIsBuiltUnderTheNewCanvas) {
    MakeCanvas(false);
    FaderUI* first = FaderUI::GetInstance();
    ASSERT_NE(first, nullptr);
    const int oldScene = world().ActiveScene();
    // The new scene becomes active before the old one is unloaded, so the canvas made below has a
    // scene to go into.
    world().SetActiveScene(world().CreateScene("Next"));
    world().UnloadScene(oldScene);
    EXPECT_EQ(FaderUI::instance(), nullptr) << "the old fader went with its scene";
    eng::GameObject* canvas = MakeCanvas(false);
    FaderUI* second = FaderUI::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->Parent(), canvas);
}

TEST_F(FaderTest, AMissingTemplateStillGivesAWorkingFaderAndNamesTheTemplate) {
    // A resource root without "UI/Fader".
    eng::EngineConfig config;
    config.assetsRoot = logDir.Path().string();
    // The rig's systems go with the engine they were built for; the new engine gets a screen of its own.
    DropSystems();
    // Reset comes first because the assignment alone would build the new engine while the old one
    // still existed.
    engine.reset();
    engine = std::make_unique<eng::Engine>(config);
    game::Attach(context, engine->world());
    StartScreen(SCREEN_W, SCREEN_H);
    MakeCanvas(false);
    // Capturing starts after the canvas is made, so the error has to come from the call that
    // builds the fader.
    eng::LogCapture capture;
    FaderUI* fader = FaderUI::GetInstance();
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "UI/Fader"));
    fader->In(0);
    Frames(FRAMES_PER_UNIT);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
}

} // namespace
