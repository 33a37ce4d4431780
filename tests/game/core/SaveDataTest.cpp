// Save records: fresh records, stages, completed levels, the derived values and the stored JSON form.
#include "CoreFixture.h"

#include "game/core/SaveData.h"

#include "engine/assets/RecordJson.h"

namespace {

using game::LevelData;
using game::LevelStats;
using game::SaveData;

// Fixture for records handled directly in memory, without PlayerData. The descriptors written here
// decide what a record made with a slot number contains: three characters, and nine levels made up
// of the chain c1 to c8 and level-bonus, which no chain link reaches. Tests fill a record through
// PassLevel() or by setting its fields, then check the derived values or the JSON form.
class SaveDataTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        WritePlayers({"Drubek", "Gorvan", "Marvik"});
        WriteChain({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"});
        WriteLevel("level-bonus");
        MakeEngine();
    }
    // Sets the totals by hand, so no frames need to run to get an attempt with a known time and
    // number of deaths.
    LevelStats Attempt(const std::string& level, float time, int deaths) {
        LevelStats stats(Level(level));
        stats.elapsedTime = time;
        stats.deaths = deaths;
        return stats;
    }
    // Passes the first `count` levels of the chain.
    void PassChain(SaveData& record, int count) {
        // Names count from 1, and the entry is used without a null check, so count must not exceed
        // the 8 levels of the chain. Only the flag is set; medals, time and deaths stay zero.
        for (int i = 1; i <= count; ++i)
            record.GetLevel("c" + std::to_string(i))->passed = true;
    }
};

TEST_F(SaveDataTest, ANewRecordHasOneZeroEntryPerDescriptor) {
    SaveData record(2);
    EXPECT_EQ(record.slot, 2);
    EXPECT_EQ(record.stage, 0);
    EXPECT_EQ(record.spentMedals, 0);
    ASSERT_EQ(record.characters.size(), 3u);
    for (auto& c : record.characters) {
        EXPECT_EQ(c.hpLevel, 0);
        EXPECT_EQ(c.abilityLevel, 0);
    }
    EXPECT_NE(record.GetCharacter("Gorvan"), nullptr);
    // Eight chain levels and the bonus level: entries come from the level descriptors, not from
    // following the chain.
    ASSERT_EQ(record.levels.size(), 9u); // the bonus level outside the chain too
    for (auto& l : record.levels) {
        EXPECT_EQ(l.medals, 0);
        EXPECT_FALSE(l.passed);
        EXPECT_EQ(l.elapsedTime, 0.0f);
        EXPECT_EQ(l.deaths, 0);
    }
    EXPECT_NE(record.GetLevel("level-bonus"), nullptr);
    // Looking up an unknown name gives null and does not add an entry.
    EXPECT_EQ(record.GetLevel("nowhere"), nullptr);
}

TEST_F(SaveDataTest, StagesUpToOneStartAfreshLaterOnesKeepEverything) {
    struct Case {
        int stage;
        bool wiped;
    };
    // The limit lies between 1 and 2, and a negative stage falls on the wiping side.
    for (Case c : {Case{0, true}, Case{1, true}, Case{-1, true}, Case{2, false}, Case{5, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SaveData record(1);
        // Each kind of progress gets a value other than zero, so a member missed by the wipe would
        // show.
        record.GetCharacter("Marvik")->hpLevel = 2;
        record.GetCharacter("Drubek")->abilityLevel = 1;
        record.PassLevel(Attempt("c1", 30, 2), 7);
        record.spentMedals = 5;
        record.SetStage(c.stage);
        EXPECT_EQ(record.stage, c.stage);
        // The slot survives a wipe; a record that lost it would be saved under another key.
        EXPECT_EQ(record.slot, 1);
        EXPECT_EQ(record.GetCharacter("Marvik")->hpLevel, c.wiped ? 0 : 2);
        EXPECT_EQ(record.GetCharacter("Drubek")->abilityLevel, c.wiped ? 0 : 1);
        EXPECT_EQ(record.GetLevel("c1")->medals, c.wiped ? 0 : 7);
        // A wipe clears the passed flag along with the medals, so the level has to be completed
        // again.
        EXPECT_EQ(record.IsLevelPassed(Level("c1").get()), !c.wiped);
        EXPECT_EQ(record.spentMedals, c.wiped ? 0 : 5);
    }
}

TEST_F(SaveDataTest, PassingALevelKeepsTheBestMedalsAndAddsTimeAndDeaths) {
    SaveData record(0);
    record.PassLevel(Attempt("c2", 40.5f, 3), 9);
    // The second attempt is worse in medals, so the better 9 stays, while time and deaths add up:
    // 40.5 + 20.25 = 60.75 and 3 + 1 = 4.
    record.PassLevel(Attempt("c2", 20.25f, 1), 7);
    // Taken after both calls. PassLevel() can add an entry, as the last part of this test shows,
    // and a growing list may move its entries and leave an older pointer dangling.
    const LevelData* entry = record.GetLevel("c2");
    EXPECT_EQ(entry->medals, 9);
    EXPECT_FLOAT_EQ(entry->elapsedTime, 60.75f);
    EXPECT_EQ(entry->deaths, 4);
    EXPECT_TRUE(entry->passed);
    EXPECT_TRUE(record.IsLevelPassed(Level("c2").get()));
    EXPECT_FALSE(record.IsLevelPassed(Level("c3").get()));

    // A level added after the record was reset gets its entry when completed.
    WriteLevel("late");
    // A level without an entry counts as not passed; asking does not require one.
    EXPECT_FALSE(record.IsLevelPassed(Level("late").get()));
    record.PassLevel(Attempt("late", 12, 0), 3);
    ASSERT_NE(record.GetLevel("late"), nullptr);
    EXPECT_EQ(record.GetLevel("late")->medals, 3);
    EXPECT_TRUE(record.IsLevelPassed(Level("late").get()));
}

TEST_F(SaveDataTest, MedalsLeftAreTheBestCountsLessWhatWasSpent) {
    SaveData record(0);
    record.PassLevel(Attempt("c1", 1, 0), 10);
    record.PassLevel(Attempt("c2", 1, 0), 12);
    record.PassLevel(Attempt("level-bonus", 1, 0), 8);
    // Below the total reached: 10 + 12 + 8 = 30, the bonus level included, and 30 - 25 leaves 5.
    record.spentMedals = 25;
    EXPECT_EQ(record.reachedMedals(), 30);
    EXPECT_EQ(record.medals(), 5);
}

TEST_F(SaveDataTest, ProgressCountsPassesAndPassedLevels) {
    // One row: the stage, how many chain levels are passed, whether the bonus is, the level the
    // chain is measured from, and the progress expected.
    struct Case {
        int stage;
        int chainPassed;
        bool bonusPassed;
        const char* first; // "": no first level
        float progress;
    };
    // A finished pass is worth 0.5, and passed levels fill the other half in proportion to the
    // chain's length. Stage 1 with 4 of 8 gives 0.5 + 0.5 * 4 / 8 = 0.75. With the bonus, stage 0
    // gives 0.5 * 5 / 8 = 0.3125. From stage 2 on the result stays at 1, whatever is passed. In
    // the row starting at c5, c1 and c2 still count although they lie before it: 0.5 * 2 / 4 =
    // 0.25.
    const Case cases[] = {
        {0, 4, false, "c1", 0.25f}, {1, 4, false, "c1", 0.75f},
        {2, 0, false, "c1", 1.0f},  {2, 8, true, "c1", 1.0f},
        {0, 0, false, "c1", 0.0f},  {0, 4, true, "c1", 0.3125f}, // the bonus counts
        {0, 2, false, "c5", 0.25f}, // the chain is measured from the first level: 4 levels long
        {1, 3, false, "", 0.5f},    // no chain: only the passes count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", passed " << c.chainPassed);
        SaveData record(0);
        // Set on the field, because SetStage() would wipe the record for the rows with stages 0
        // and 1.
        record.stage = c.stage;
        PassChain(record, c.chainPassed);
        record.GetLevel("level-bonus")->passed = c.bonusPassed;
        auto first = *c.first ? Level(c.first) : nullptr;
        EXPECT_FLOAT_EQ(record.progress(first), c.progress);
    }
}

TEST_F(SaveDataTest, TheLevelToContinueFromFollowsTheChainAndTheStage) {
    struct Case {
        int stage;
        int chainPassed; // -1: a record with no level entries at all
        const char* first;
        const char* expected; // "": none
    };
    // The answer is the first level along the chain that is not passed, so 5 passed levels lead to
    // c6. Once all 8 are passed the stage decides: the first pass returns to c1, later ones stay
    // at c8. Without a first level there is no answer at any stage.
    const Case cases[] = {
        {0, 0, "c1", "c1"},  {0, 3, "c1", "c4"}, {0, 8, "c1", "c1"}, // every level passed in the first pass
        {1, 8, "c1", "c8"},  {3, 8, "c1", "c8"}, {1, 5, "c1", "c6"}, {0, -1, "c1", "c1"},
        {2, -1, "c1", "c1"}, {1, 0, "", ""},     {0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << ", passed " << c.chainPassed << ", first " << c.first);
        SaveData record(0);
        record.stage = c.stage;
        // With the list empty there is no entry to look up, and each level has to count as not
        // passed, which leads to c1 even at stage 2.
        if (c.chainPassed < 0)
            record.levels.clear();
        else
            PassChain(record, c.chainPassed);
        auto first = *c.first ? Level(c.first) : nullptr;
        auto level = record.lastAvaliableLevel(first);
        // The result may be null, so it is turned into text before comparing.
        EXPECT_EQ(level ? level->name : "", c.expected);
    }
}

TEST_F(SaveDataTest, ARecordIsStoredAsCompactJsonInDeclarationOrder) {
    // Made without a slot, then given its lists by hand, so the expected text does not depend on
    // the descriptors that SetUp() wrote.
    SaveData record;
    record.slot = 1;
    record.stage = 2;
    record.characters = {game::CharacterData("Gorvan"), game::CharacterData("Marvik")};
    record.characters[0].hpLevel = 2;
    record.characters[1].abilityLevel = 1;
    record.levels = {LevelData("level-forest-1"), LevelData("level-outro")};
    record.levels[0].medals = 7;
    record.levels[0].passed = true;
    // 93.25 is exact in binary, so the printed digits do not depend on rounding.
    record.levels[0].elapsedTime = 93.25f;
    record.levels[0].deaths = 3;
    record.spentMedals = 15;
    const std::string expected =
        R"({"slot":1,"stage":2,"characters":[{"nameSO":"Gorvan","hpLevel":2,"abilityLevel":0},)"
        R"({"nameSO":"Marvik","hpLevel":0,"abilityLevel":1}],"levels":[{"nameSO":"level-forest-1","medals":7,)"
        R"("passed":true,"elapsedTime":93.25,"deaths":3},{"nameSO":"level-outro","medals":0,"passed":false,)"
        R"("elapsedTime":0.0,"deaths":0}],"spentMedals":15})";
    // Compares the whole text: member order, the absence of spaces and the form 0.0 for a whole
    // float are all part of the stored form. Reordering or renaming members of the record would
    // fail here.
    EXPECT_EQ(eng::RecordToJson(record), expected);
}

TEST_F(SaveDataTest, RecordsWrittenByOtherProgramsAreReadByName) {
    // Members in another order, members we do not know, numbers with many digits and whole floats.
    const std::string foreign =
        R"({"spentMedals":4,"version":"9.1","levels":[{"deaths":2,"elapsedTime":12.345678901234567,)"
        R"("passed":true,"medals":6.0,"nameSO":"c1","rating":"A"},{"nameSO":"removed-level","medals":3}],)"
        R"("characters":[{"abilityLevel":1,"nameSO":"Drubek"}],"stage":1,"slot":0})";
    SaveData record;
    std::string error;
    // Members are matched by name, so their order is free, and the unknown "version" and "rating"
    // are skipped without an error.
    ASSERT_TRUE(eng::RecordFromJson(foreign, record, &error)) << error;
    EXPECT_EQ(record.stage, 1);
    EXPECT_EQ(record.spentMedals, 4);
    ASSERT_EQ(record.levels.size(), 2u);
    // The text says 6.0: a whole number written as a float is accepted for an integer member.
    EXPECT_EQ(record.levels[0].medals, 6);
    // More digits than a float can hold are rounded to the nearest one and not refused.
    EXPECT_FLOAT_EQ(record.levels[0].elapsedTime, 12.345679f);
    EXPECT_EQ(record.levels[0].deaths, 2);
    EXPECT_TRUE(record.levels[0].passed);
    // Missing members read as zero values.
    EXPECT_FALSE(record.levels[1].passed);
    EXPECT_EQ(record.levels[1].deaths, 0);
    // Reading does not fill in characters missing from the text, although three descriptors exist.
    ASSERT_EQ(record.characters.size(), 1u);
    EXPECT_EQ(record.characters[0].hpLevel, 0);
    EXPECT_EQ(record.characters[0].abilityLevel, 1);

    // An entry whose descriptor no longer exists is kept as it is through a rewrite.
    SaveData again;
    ASSERT_TRUE(eng::RecordFromJson(eng::RecordToJson(record), again));
    ASSERT_NE(again.GetLevel("removed-level"), nullptr);
    EXPECT_EQ(again.GetLevel("removed-level")->medals, 3);
    // Writing, reading and writing again gives the same text, so repeated saves do not drift.
    EXPECT_EQ(eng::RecordToJson(again), eng::RecordToJson(record));

    SaveData empty;
    ASSERT_TRUE(eng::RecordFromJson("{}", empty));
    // An empty object is a valid record, and writing it spells out every member with its zero
    // value.
    EXPECT_EQ(eng::RecordToJson(empty),
              R"({"slot":0,"stage":0,"characters":[],"levels":[],"spentMedals":0})");
}

TEST_F(SaveDataTest, AttemptStatisticsHaveALogForm) {
    LevelStats stats = Attempt("c1", 12.5f, 2);
    // The level appears by name, and the time is printed without trailing zeros.
    EXPECT_EQ(stats.ToString(), "LevelStats (c1): time 12.5, deaths 2");
}

} // namespace
