// The settings' picture switch: automatic, pixel perfect, fill and round again, applied to the screen and
// stored where the game reads it when it opens its window. (A headless screen has no window to make full.)
#include "MenuRig.h"

#include "engine/store/Store.h"
#include "game/ui/SettingsUI.h"

namespace {

using menu_rig::MenuRigTest;

TEST_F(MenuRigTest, ThePictureSwitchCyclesThreeWaysAndIsStored) {
    eng::GameObject* canvas = MakeCanvas();
    game::SettingsUI* settings = MakeChild("Settings", canvas)->AddComponent<game::SettingsUI>();
    Frame();
    ASSERT_EQ(render->Scaling(), eng::PictureScaling::Auto);
    const std::pair<eng::PictureScaling, const char*> expected[] = {
        {eng::PictureScaling::PixelPerfect, "pixel"},
        {eng::PictureScaling::Fill, "fill"},
        {eng::PictureScaling::Auto, "auto"},
    };
    for (const auto& [scaling, stored] : expected) {
        SCOPED_TRACE(stored);
        settings->NextPictureScaling();
        EXPECT_EQ(render->Scaling(), scaling);
        EXPECT_EQ(engine->store().GetString(game::SettingsUI::KEY_PICTURE_SCALING), stored);
    }
    settings->ToggleFullscreen();
    EXPECT_EQ(engine->store().GetInt(game::SettingsUI::KEY_FULLSCREEN, -1), 0)
        << "no window: it stays windowed, and says so";
}

} // namespace
