// The save-slot list of the main menu: what each entry says about its record, what choosing an entry does,
// and deleting a slot through "extra", the dialog and the entries' own delete buttons.
#include "MenuFixture.h"

namespace {

using main_menu_rig::MainMenuTest;

using game::SlotUI;

struct SlotCase {
    const char* label;
    int passed = -1; // -1: nothing saved in the slot
    int stage = 0;
    bool withoutChain = false; // the game has no first level
    const char* title;
    const char* mission;
    const char* progress; // "" when the progress text is hidden
};

class SlotEntryTest : public MainMenuTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotEntryTest, ShowsWhatTheRecordHolds) {
    const SlotCase& c = GetParam();
    if (c.passed >= 0) SaveRecord(1, c.passed, c.stage);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    if (c.withoutChain) game::Game::Instance()->firstLevel.reset();
    Menu()->ShowSlotList();
    Frame();

    EXPECT_EQ(TextOf("Slots/Slot1/Title"), c.title);
    EXPECT_EQ(TextOf("Slots/Slot1/Mission"), c.mission);
    bool saved = c.passed >= 0;
    EXPECT_EQ(Shown("Slots/Slot1/Progress"), saved);
    EXPECT_EQ(Shown("Slots/Slot1/Empty"), !saved);
    if (saved) {
        EXPECT_EQ(TextOf("Slots/Slot1/Progress"), c.progress);
    }
    // An empty slot has nothing to delete: no button, and the entry takes the whole row.
    EXPECT_EQ(Shown("Slots/Delete1"), saved);
    EXPECT_FLOAT_EQ(Get<eng::RectTransform>("Slots/Slot1")->sizeDelta.x,
                    saved ? SlotUI::WIDTH_WITH_DELETE : SlotUI::WIDTH_ALONE);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SlotEntryTest,
    ::testing::Values(
        SlotCase{"Empty", -1, 0, false, "Slot 2", "Edge of the woods", ""},
        // Four levels in the chain, one passed: 0.125, and a half rounds to the even 12.
        SlotCase{"OnePassed", 1, 0, false, "Slot 2", "Deep woods", "12%"},
        SlotCase{"ThreePassed", 3, 0, false, "Slot 2", "Clearing", "38%"},
        SlotCase{"SecondPass", 0, 1, false, "Slot 2   <color=#3f9>NG+</color>", "Edge of the woods", "50%"},
        SlotCase{"NoMissionLeft", 0, 1, true, "Slot 2   <color=#3f9>NG+</color>", "No missions left", "50%"}),
    [](const ::testing::TestParamInfo<SlotCase>& param) { return param.param.label; });

TEST_F(MainMenuTest, ChoosingASavedSlotOpensItsLevelsAndAnEmptyOneStartsANewGame) {
    SaveRecord(0, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Menu()->ShowSlotList();
    Frame();

    Click("Slots/Slot0");
    const game::SaveData* loaded = game::Game::Instance()->PlayerData().SaveData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->slot, 0);
    EXPECT_EQ(VisibleScreen(), "Levels");
    ASSERT_NE(Get<game::LevelSelectorUI>("Levels")->currentLevel, nullptr);
    EXPECT_EQ(Get<game::LevelSelectorUI>("Levels")->currentLevel->name, "l2");

    Menu()->ShowSlotList();
    Frame();
    Click("Slots/Slot2");
    Frames(2);
    EXPECT_EQ(engine->scenes().ActiveSceneName(), "Game");
    EXPECT_TRUE(Stored(2));
    ASSERT_NE(game::Game::Instance()->currentLevelSO, nullptr);
    EXPECT_EQ(game::Game::Instance()->currentLevelSO->name, "l1");
}

TEST_F(MainMenuTest, ExtraOnTheSelectedSlotAsksAndTheConfirmationDeletesItAndRebuildsTheList) {
    SaveRecord(0, 1);
    SaveRecord(1, 2);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Menu()->ShowSlotList();
    Frame();
    Select("Slots/Slot1");
    Frame();

    Tap(SDLK_DELETE);
    EXPECT_EQ(VisibleScreen(), "DeleteDialog");
    Click("DeleteDialog/Yes");
    EXPECT_FALSE(Stored(1));
    EXPECT_TRUE(Stored(0));
    EXPECT_EQ(VisibleScreen(), "Slots");
    EXPECT_TRUE(Shown("Slots/Slot1/Empty"));
    EXPECT_FALSE(Shown("Slots/Delete1"));

    // "extra" on an empty slot still asks; confirming removes nothing that was there.
    Select("Slots/Slot2");
    Frame();
    Tap(SDLK_DELETE);
    EXPECT_EQ(VisibleScreen(), "DeleteDialog");
    Click("DeleteDialog/Yes");
    EXPECT_TRUE(Stored(0));
    EXPECT_EQ(VisibleScreen(), "Slots");
}

TEST_F(MainMenuTest, AnEntrysDeleteButtonDeletesThatEntryWhateverWasSelectedBefore) {
    SaveRecord(0, 1);
    SaveRecord(1, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Menu()->ShowSlotList();
    Frame();
    Select("Slots/Slot0");
    Frame();

    // A mouse goes straight to the second entry's delete button, without selecting the entry itself.
    Click("Slots/Delete1");
    EXPECT_EQ(VisibleScreen(), "DeleteDialog");
    Click("DeleteDialog/Yes");
    EXPECT_FALSE(Stored(1));
    EXPECT_TRUE(Stored(0));
}

TEST_F(MainMenuTest, NoSelectionEverMeansTheConfirmationDeletesNothing) {
    SaveRecord(0, 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    context->ui.selectedSlot = -1;
    Get<game::SlotSelectUI>("Slots")->OnDeleteSelected();
    Frame();
    EXPECT_TRUE(Stored(0));
    EXPECT_EQ(VisibleScreen(), "Slots");
}

} // namespace
