// The level selection of a saved game: browsing stops at the save's last available level, and each level
// shows its picture, its theme and either its medals or why there are none.
#include "MenuFixture.h"

namespace {

using main_menu_rig::MainMenuTest;

using game::LevelSelectorUI;

// Each test fills a save record, hands it to the menu through Browse, then reads the screen's
// widgets by their path below the menu's screens. The selector is driven by its buttons, by keys,
// or by direct method calls where the button is hidden and could not be pressed.
class LevelSelectorTest : public MainMenuTest {
protected:
    LevelSelectorUI* Selector() { return Get<LevelSelectorUI>("Levels"); }
    // The level's asset name, such as "l2", not its displayed title; empty while no level is
    // selected. This overload would hide the fixture's Shown(path), so that one is brought back by
    // the using line below.
    std::string Shown() { return Selector()->currentLevel ? Selector()->currentLevel->name : ""; }
    // The frame after opening lets the screen settle before a test reads it. Calling this again
    // with the same record applies changes made to it since.
    void Browse(const game::SaveData& record) {
        Menu()->ShowLevelSelector(record);
        Frame();
    }
    using MainMenuTest::Shown;
};

TEST_F(LevelSelectorTest, BrowsingGoesFromTheFirstLevelUpToTheLastAvailableOneOnly) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    game::SaveData record(0);
    // With l1 passed, l2 becomes available, and the selection opens there rather than at the start
    // of the chain.
    record.GetLevel("l1")->passed = true;
    Browse(record);

    EXPECT_EQ(Shown(), "l2");
    EXPECT_TRUE(Shown("Levels/Prev"));
    EXPECT_FALSE(Shown("Levels/Next"));
    EXPECT_EQ(TextOf("Levels/LevelName"), "Deep woods");
    EXPECT_EQ(TextOf("Levels/Location"), "Forest");

    // The hidden button is only half of the limit: NextLevel itself must also stay put, since the
    // keys have to stop at the same end.
    Selector()->NextLevel();
    EXPECT_EQ(Shown(), "l2");
    Click("Levels/Prev");
    EXPECT_EQ(Shown(), "l1");
    EXPECT_FALSE(Shown("Levels/Prev"));
    EXPECT_TRUE(Shown("Levels/Next"));
    Selector()->PrevLevel();
    EXPECT_EQ(Shown(), "l1");

    // The keys step through the levels while Play holds the selection.
    EXPECT_EQ(Selected(), "Play");
    Tap(SDLK_RIGHT);
    EXPECT_EQ(Shown(), "l2");
    Tap(SDLK_RIGHT);
    EXPECT_EQ(Shown(), "l2");
    Tap(SDLK_LEFT);
    EXPECT_EQ(Shown(), "l1");
}

TEST_F(LevelSelectorTest, TheChainsLastLevelHasNoNextButtonEvenInALaterPass) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    game::SaveData record(0);
    // A later stage with all four levels passed must not wrap round or offer anything beyond l4,
    // which names no next level in the fixture.
    record.stage = 1;
    for (const char* name : {"l1", "l2", "l3", "l4"})
        record.GetLevel(name)->passed = true;
    Browse(record);
    EXPECT_EQ(Shown(), "l4");
    EXPECT_TRUE(Shown("Levels/Prev"));
    EXPECT_FALSE(Shown("Levels/Next"));
}

struct MedalCase {
    // Becomes the test's name suffix, so it has to be unique and made of characters GoogleTest
    // accepts in a name.
    const char* label;
    const char* level;
    bool passed;
    // Medals written to the save record, as opposed to medalsShown, which counts the icons visible
    // on screen, held and missing together.
    int held;
    const char* message; // "" when the medals are shown
    int medalsShown;
    float rowX;
};

class LevelMedalsTest : public LevelSelectorTest, public ::testing::WithParamInterface<MedalCase> {};

TEST_P(LevelMedalsTest, ShowTheSavedMedalsOrSayWhyThereAreNone) {
    const MedalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    game::SaveData record(0);
    record.GetLevel(c.level)->passed = c.passed;
    record.GetLevel(c.level)->medals = c.held;
    Browse(record);
    // Browse opens at the last available level, which need not be the one under test: with l1
    // passed it would be l2. The case's level is therefore set directly.
    Selector()->SetLevel(engine->resources().Load<game::LevelSO>(std::string("SO/Levels/") + c.level));
    Frame();

    bool medals = std::string(c.message).empty();
    EXPECT_EQ(Shown("Levels/Medals"), medals);
    EXPECT_EQ(Shown("Levels/MedalsText"), !medals);
    // Cases with a message stop here, so their medalsShown and rowX are never compared.
    if (!medals) {
        EXPECT_EQ(TextOf("Levels/MedalsText"), c.message);
        return;
    }
    int shown = 0;
    // Ten icons is the largest row in the cases. Hidden ones are skipped and the rest counted:
    // with 3 held of 5, icons 0 to 2 must have the held colour and the other two the missing
    // colour.
    for (int i = 0; i < 10; ++i) {
        std::string path = "Levels/Medals/Row/Medal" + std::to_string(i);
        if (!Shown(path)) continue;
        ++shown;
        eng::Color expected = i < c.held ? LevelSelectorUI::MEDAL_HELD : LevelSelectorUI::MEDAL_MISSING;
        EXPECT_EQ(Get<eng::Image>(path)->color, expected) << "medal " << i;
    }
    EXPECT_EQ(shown, c.medalsShown);
    EXPECT_FLOAT_EQ(Get<eng::RectTransform>("Levels/Medals/Row")->anchoredPosition.x, c.rowX);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelMedalsTest,
    ::testing::Values(MedalCase{"SevenOfTen", "l1", true, 7, "", 10, 0},
                      MedalCase{"FiveMedalLevel", "l2", true, 3, "", 5, LevelSelectorUI::FIVE_MEDALS_ROW_X},
                      MedalCase{"NotPassed", "l1", false, 0, "Not passed yet", 0, 0},
                      MedalCase{"PassedWithoutMedals", "l4", true, 0, "Not passed yet", 0, 0},
                      MedalCase{"Boss", "l3", true, 0, "Boss fight", 0, 0}),
    [](const ::testing::TestParamInfo<MedalCase>& param) { return param.param.label; });

// The secret bonus level stays out of the selection until the record has it completed; then it is one stop
// past the last available level of the chain, with the way back and none further.
TEST_F(LevelSelectorTest, TheBonusLevelIsOfferedPastTheLastAvailableOneOnceFound) {
    // No level names this one as its next, so it can't be reached by following the chain. It is
    // written before the menu opens, along with the fixture's own levels.
    WriteLevel("level-gorvanni", "\"medals\": 5");
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    game::SaveData record(0);
    record.GetLevel("l1")->passed = true;
    ASSERT_NE(record.GetLevel("level-gorvanni"), nullptr);
    Browse(record);
    EXPECT_EQ(Shown(), "l2");
    EXPECT_FALSE(Shown("Levels/Next")) << "not found yet";
    Selector()->NextLevel();
    EXPECT_EQ(Shown(), "l2");

    // Only the bonus level's flag changes. l2 is still not passed, so the chain still ends there
    // and the bonus level comes directly after it.
    record.GetLevel("level-gorvanni")->passed = true;
    Browse(record);
    EXPECT_TRUE(Shown("Levels/Next"));
    Click("Levels/Next");
    EXPECT_EQ(Shown(), "level-gorvanni");
    EXPECT_FALSE(Shown("Levels/Next"));
    EXPECT_TRUE(Shown("Levels/Prev"));
    Selector()->NextLevel();
    EXPECT_EQ(Shown(), "level-gorvanni");
    Click("Levels/Prev");
    EXPECT_EQ(Shown(), "l2") << "back to where the chain's browsing ends";
}

TEST_F(LevelSelectorTest, ALevelWithoutAPictureOfItsOwnShowsTheStandIn) {
    // Only the sprite's name is compared, so the file needs no real image data. l1 gets a picture
    // and l2 has none; the selection opens on l2, then steps back to l1.
    root.Write("Levels Thumbs/l1.png", "a picture");
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    game::SaveData record(0);
    record.GetLevel("l1")->passed = true;
    Browse(record);
    EXPECT_EQ(Get<eng::Image>("Levels/Thumb")->sprite, LevelSelectorUI::NO_IMAGE);
    Selector()->PrevLevel();
    EXPECT_EQ(Get<eng::Image>("Levels/Thumb")->sprite, "Levels Thumbs/l1");
}

TEST_F(LevelSelectorTest, TheShopButtonOpensTheShop) {
    SaveRecord(0, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // Going through the slot list, rather than Browse, opens the stored record the way a player
    // would.
    Click("Main/Play");
    Click("Slots/Slot0");
    Click("Levels/Shop");
    Frames(2);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "Shop");
}

TEST_F(LevelSelectorTest, PlayStartsTheLevelShown) {
    SaveRecord(0, 2);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    // The record must be loaded into the game's own player data first, because the next line
    // dereferences it and Play starts the game from there.
    game::Game::Instance()->PlayerData().Load(0);
    Browse(*game::Game::Instance()->PlayerData().SaveData());
    // Two passed levels open the selection at l3. Stepping back to l2 shows that Play takes the
    // level on display, not the one it opened with.
    Selector()->PrevLevel();
    Click("Levels/Play");
    Frames(2);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "Game");
    ASSERT_NE(game::Game::Instance()->currentLevelSO, nullptr);
    EXPECT_EQ(game::Game::Instance()->currentLevelSO->name, "l2");
}

} // namespace
