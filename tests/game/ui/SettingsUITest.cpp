// The volume settings: a tenth per press, kept within 0..1, stored at once, and bars as long as the volumes.
#include "MenuFixture.h"

namespace {

using main_menu_rig::MainMenuTest;

using game::AudioController;
using game::SettingsUI;

// Checks the volume settings from two sides: by calling the step methods directly, and by keys and
// clicks in the opened menu. Each row of the table gives both volumes the same start, presses one
// method a number of times and states where both must end, so a press that moves the wrong volume
// shows up too. The results are read from the audio state shared by the game and from the store.
struct VolumeCase {
    const char* label;
    float start;
    // A pointer to member lets one test body run any of the four step methods.
    void (SettingsUI::*press)();
    int presses;
    float music; // expected afterwards
    float sound;
};

class VolumeStepTest : public MainMenuTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeStepTest, EachPressIsOneTenthWithinTheRangeAndIsStored) {
    const VolumeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    AudioController::State().musicVolume = c.start;
    AudioController::State().soundVolume = c.start;
    // Without this a flag stored earlier could pass for one written by the presses.
    engine->store().DeleteKey(AudioController::KEY_AUDIO_CONFIG);
    SettingsUI* settings = Get<SettingsUI>("Settings");
    ASSERT_NE(settings, nullptr);
    for (int i = 0; i < c.presses; ++i)
        (settings->*c.press)();

    EXPECT_FLOAT_EQ(AudioController::State().musicVolume, c.music);
    EXPECT_FLOAT_EQ(AudioController::State().soundVolume, c.sound);
    // Stored even when the bar was already at its end.
    EXPECT_EQ(engine->store().GetInt(AudioController::KEY_AUDIO_CONFIG, 0), 1);
    // The default of -1 lies outside the volume range, so a value that was not stored cannot
    // match.
    EXPECT_FLOAT_EQ(engine->store().GetFloat(AudioController::KEY_MUSIC_VOLUME, -1), c.music);
    EXPECT_FLOAT_EQ(engine->store().GetFloat(AudioController::KEY_SOUND_VOLUME, -1), c.sound);
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
// In SoundDownToTheBottom's row 0.2 falls to 0.1 and then 0, and the two presses left over change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Presses, VolumeStepTest,
    ::testing::Values(VolumeCase{"MusicUpThrice", 0.3f, &SettingsUI::MusicMore, 3, 0.6f, 0.3f},
                      VolumeCase{"MusicAtTheTop", 1, &SettingsUI::MusicMore, 1, 1, 1},
                      VolumeCase{"SoundDownToTheBottom", 0.2f, &SettingsUI::SoundsLess, 4, 0.2f, 0},
                      VolumeCase{"SoundFromSilenceToFull", 0, &SettingsUI::SoundsMore, 10, 0, 1},
                      VolumeCase{"MusicDownOnce", 0.5f, &SettingsUI::MusicLess, 1, 0.4f, 0.5f}),
    [](const ::testing::TestParamInfo<VolumeCase>& param) { return param.param.label; });

TEST_F(MainMenuTest, HoldingRightOnTheMusicRowRaisesItOneStepAndTheBarsFollowTheVolumes) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    AudioController::State().musicVolume = 0.5f;
    AudioController::State().soundVolume = 0.25f;
    Click("Main/Settings");
    EXPECT_EQ(VisibleScreen(), "Settings");
    EXPECT_EQ(Selected(), "Music");

    Key(SDLK_RIGHT, true);
    // Twenty frames of holding still count as one step, from 0.5 to 0.6.
    Frames(20);
    Key(SDLK_RIGHT, false);
    Frame();
    EXPECT_FLOAT_EQ(AudioController::State().musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(AudioController::State().soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(Get<eng::RectTransform>("Settings/MusicBar/Fill")->sizeDelta.x,
                    0.6f * SettingsUI::fillWidth);
    // The sound row has had no press yet, so this bar can only have its length from the volume set
    // above: a quarter of fillWidth.
    EXPECT_FLOAT_EQ(Get<eng::RectTransform>("Settings/SoundBar/Fill")->sizeDelta.x,
                    0.25f * SettingsUI::fillWidth);

    // The arrows beside the bar are buttons of their own, for pointers and fingers.
    Click("Settings/SoundLess");
    // One tenth off 0.25, though the keys were last used on the music row.
    EXPECT_FLOAT_EQ(AudioController::State().soundVolume, 0.15f);
}

} // namespace
