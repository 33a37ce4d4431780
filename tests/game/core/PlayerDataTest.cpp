// Save slots in the persistent store: keys, writes, deletes, and what happens to values that cannot be read.
#include "CoreFixture.h"

#include "game/core/PlayerData.h"

#include "engine/assets/RecordJson.h"
#include "engine/store/Store.h"

#include <fstream>
#include <sstream>

namespace {

using game::PlayerData;

// Fixture with two players and a chain of two levels. It makes no engine in SetUp(): each test
// calls MakeEngine() itself, because one needs a store backed by a directory and another needs a
// new engine for each value it tries.
class PlayerDataTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        WritePlayers({"Gorvan", "Marvik"});
        WriteChain({"a", "b"});
    }
    // Asked for on each call, since a test may replace the engine and a reference kept from before
    // would belong to the old one.
    eng::Store& store() { return engine->store(); }
    // Reads the file itself, past the store's memory, so it shows only what has been flushed. A
    // file that cannot be opened gives an empty text.
    std::string FileText() {
        std::ifstream in(dataDir.Path() / "store.json");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    TempDir dataDir;
};

TEST_F(PlayerDataTest, ASlotIsSavedUnderItsKeyAndReadBack) {
    MakeEngine();
    PlayerData data;
    data.NewGame(2);
    ASSERT_NE(data.SaveData(), nullptr);
    // NewGame() writes the record at once, and the stored text is exactly its JSON form.
    EXPECT_EQ(store().GetString("save2"), eng::RecordToJson(*data.SaveData()));
    EXPECT_FALSE(store().HasKey("save0"));

    data.SaveData()->GetLevel("a")->medals = 6;
    data.SaveData()->spentMedals = 2;
    data.Save();
    // A second object, so the values must come back through the store and not from the memory of
    // the first.
    PlayerData other;
    other.Load(2);
    ASSERT_NE(other.SaveData(), nullptr);
    EXPECT_EQ(eng::RecordToJson(*other.SaveData()), eng::RecordToJson(*data.SaveData()));

    // The record of slot 2 is still held here, so loading a slot without one must also drop what
    // was loaded before.
    other.Load(3); // never written
    EXPECT_EQ(other.SaveData(), nullptr);
    store().SetString("save4", "");
    other.Load(4);
    EXPECT_EQ(other.SaveData(), nullptr);

    // Moves stage 0 to 1, which starts the levels afresh: the 6 medals become 0. It also saves by
    // itself, as the load below shows.
    data.NewStage();
    EXPECT_EQ(data.SaveData()->stage, 1);
    EXPECT_EQ(data.SaveData()->GetLevel("a")->medals, 0);
    other.Load(2);
    EXPECT_EQ(other.SaveData()->stage, 1);
}

TEST_F(PlayerDataTest, SavingReachesTheDiskAtOnceDeletingWaitsForTheNextFlush) {
    MakeEngine(dataDir.Path());
    PlayerData data;
    data.NewGame(0);
    EXPECT_NE(FileText().find("save0"), std::string::npos);
    EXPECT_FALSE(store().IsDirty());

    // Static, so no loaded record is needed. The key leaves the store's memory at once, but the
    // file keeps it until something flushes.
    PlayerData::Delete(0);
    EXPECT_FALSE(store().HasKey("save0"));
    EXPECT_TRUE(store().IsDirty());
    EXPECT_NE(FileText().find("save0"), std::string::npos);
    // The object still holds the record from NewGame(); deleting the slot does not tell it,
    // loading again does.
    data.Load(0);
    EXPECT_EQ(data.SaveData(), nullptr);
}

// A value that is not a record: the slot reads as empty, the error names the key, and the value is kept.
TEST_F(PlayerDataTest, AnUnreadableSlotReadsAsEmptyAndItsValueIsKeptAside) {
    // Each value fails at another point: broken JSON, a wrong outer type, a wrong member type, one
    // nested in a list, and a number out of range. The largest float is about 3.4e38, so 1e39 does
    // not fit.
    const char* values[] = {
        "{\"slot\":0,\"stage\":1,\"levels\":[{\"nameSO\":\"a\"", // cut off mid-write
        "not a record at all",
        "[1,2,3]",
        "{\"stage\":\"second\"}",
        "{\"levels\":[{\"nameSO\":\"a\",\"medals\":\"many\"}]}",
        "{\"levels\":[{\"nameSO\":\"a\",\"elapsedTime\":1e39}]}", // beyond a float: it would never write back
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // A new engine for each value, so the numbering of the copies starts at 1 every time.
        MakeEngine();
        store().SetString("save0", value);
        eng::LogCapture log;
        PlayerData data;
        data.Load(0);
        EXPECT_EQ(data.SaveData(), nullptr);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"save0\""));
        EXPECT_EQ(store().GetString("save0"), value);
        EXPECT_EQ(store().GetString("save0.corrupt-1"), value);

        // Reading it again keeps the one copy; starting afresh in the slot leaves the copy alone.
        data.Load(0);
        // The second load finds the same text already kept, so it adds no second copy.
        EXPECT_FALSE(store().HasKey("save0.corrupt-2"));
        data.NewGame(0);
        EXPECT_NE(store().GetString("save0"), value);
        EXPECT_EQ(store().GetString("save0.corrupt-1"), value);
    }
}

TEST_F(PlayerDataTest, WritingOverAnUnreadValueKeepsItFirst) {
    MakeEngine();
    store().SetString("save1", "garbage");
    store().SetString("save1.corrupt-1", "older garbage");
    store().SetInt("save2", 42); // a number where a text belongs
    PlayerData data;
    // No Load() comes first, so the write itself must notice the unreadable value. Number 1 is
    // taken by a different text, which must survive, so the copy goes to number 2.
    data.NewGame(1);
    EXPECT_EQ(store().GetString("save1.corrupt-1"), "older garbage");
    EXPECT_EQ(store().GetString("save1.corrupt-2"), "garbage");

    data.Load(2);
    EXPECT_EQ(data.SaveData(), nullptr);
    // The number is kept as its text, although it was not stored as one.
    EXPECT_EQ(store().GetString("save2.corrupt-1"), "42");
}

TEST_F(PlayerDataTest, TheKeyDecidesTheSlotSoSavingNeverWritesOverAnother) {
    MakeEngine();
    PlayerData first;
    first.NewGame(0);
    std::string slot0 = store().GetString("save0");
    // Stored under save1 but claiming slot 0. Believing the member would send the next Save() over
    // the record in save0.
    store().SetString("save1", R"({"slot":0,"stage":2,"characters":[],"levels":[],"spentMedals":9})");
    PlayerData data;
    data.Load(1);
    ASSERT_NE(data.SaveData(), nullptr);
    EXPECT_EQ(data.SaveData()->slot, 1);
    data.Save();
    EXPECT_EQ(store().GetString("save0"), slot0);
    // The other members are taken as stored; only the slot is corrected.
    EXPECT_NE(store().GetString("save1").find("\"spentMedals\":9"), std::string::npos);
}

// A record edited by hand or by another program: every field out of the game's range is brought into it on
// load with a warning, so no sum overflows later (finishing the chain once more from the highest stage
// wrapped the stage round to a new game and wiped the record).
TEST_F(PlayerDataTest, OutOfRangeValuesAreClampedOnLoadWithAWarning) {
    MakeEngine();
    store().SetString("save0", R"({"slot":0,"stage":2147483647,
        "characters":[{"nameSO":"Gorvan","hpLevel":2147483647,"abilityLevel":-2147483648},
                      {"nameSO":"Marvik","hpLevel":1,"abilityLevel":2}],
        "levels":[{"nameSO":"a","medals":-3,"passed":true,"elapsedTime":-2.5,"deaths":-1},
                  {"nameSO":"b","medals":2147483647,"passed":true,"elapsedTime":12,"deaths":4}],
        "spentMedals":-4})");
    eng::LogCapture log;
    PlayerData data;
    data.Load(0);
    ASSERT_NE(data.SaveData(), nullptr);
    const game::SaveData& record = *data.SaveData();
    EXPECT_EQ(record.stage, game::SaveData::MAX_STAGE);
    EXPECT_EQ(record.GetCharacter("Gorvan")->hpLevel, 2);
    EXPECT_EQ(record.GetCharacter("Gorvan")->abilityLevel, 0);
    EXPECT_EQ(record.GetCharacter("Marvik")->hpLevel, 1) << "values in range stay";
    EXPECT_EQ(record.GetCharacter("Marvik")->abilityLevel, 2);
    EXPECT_EQ(record.GetLevel("a")->medals, 0);
    EXPECT_EQ(record.GetLevel("a")->deaths, 0);
    EXPECT_EQ(record.GetLevel("a")->elapsedTime, 0.0f);
    EXPECT_EQ(record.GetLevel("b")->medals, game::LevelData::MAX_MEDALS);
    EXPECT_EQ(record.GetLevel("b")->deaths, 4);
    EXPECT_EQ(record.spentMedals, 0);
    EXPECT_EQ(record.reachedMedals(), game::LevelData::MAX_MEDALS);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 8) << "one warning per field out of range";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "save slot 0: stage of 2147483647"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"Gorvan\": hpLevel of 2147483647"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"a\": medals of -3"));

    // Finishing the chain again from there keeps the record.
    data.NewStage();
    EXPECT_EQ(data.SaveData()->stage, game::SaveData::MAX_STAGE);
    EXPECT_TRUE(data.SaveData()->GetLevel("b")->passed);
    PlayerData again;
    again.Load(0);
    ASSERT_NE(again.SaveData(), nullptr);
    EXPECT_EQ(again.SaveData()->stage, game::SaveData::MAX_STAGE);
}

} // namespace
