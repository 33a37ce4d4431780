// Reaching keys: once only, stored at once, "PLATINA" after every other key, and stored values that cannot
// be read are kept, never lost.
#include "AchievementsFixture.h"

#include "engine/core/Log.h"

#include <chrono>
#include <iostream>

namespace {

using game::Achievements;
using game::AchievementsSave;

TEST_F(AchievementsTest, AKeyIsReachedOnceLoggedOnceAndSentOnce) {
    Boot();
    UseRecordingBackend();
    // Opened after Boot, so only messages from Reach are counted.
    eng::LogCapture log;
    EXPECT_TRUE(Achievements::Reach("TROLLED"));
    EXPECT_TRUE(Achievements::IsReached("TROLLED"));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Achievements.Reach: TROLLED"));

    // The second Reach must have no effect at all: it returns false, logs nothing, and leaves one
    // entry both in the backend's list and in the stored one.
    log.Clear();
    EXPECT_FALSE(Achievements::Reach("TROLLED"));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
    EXPECT_EQ(unlocked, std::vector<std::string>{"TROLLED"});
    EXPECT_EQ(Achievements::achSave().reachedAchievements, std::vector<std::string>{"TROLLED"});
}

TEST_F(AchievementsTest, TheStoredValueIsTheRecordAsJson) {
    Boot();
    Achievements::Reach("TROLLED");
    EXPECT_EQ(store().GetString("achievements"), R"({"reachedAchievements":["TROLLED"]})");
    EXPECT_FALSE(store().IsDirty()); // flushed at once

    // A later run reads the same list back.
    MakeEngine();
    Boot();
    EXPECT_TRUE(Achievements::IsReached("TROLLED"));
    EXPECT_FALSE(Achievements::IsReached("PASS_GAME"));
}

TEST_F(AchievementsTest, WithoutPlayerDataNothingIsReached) {
    // Boot is skipped on purpose. Reach must then refuse before it touches the store or the
    // backend.
    MakeEngine(); // no game object: no player data
    UseRecordingBackend();
    EXPECT_FALSE(Achievements::Reach("TROLLED"));
    EXPECT_FALSE(store().HasKey("achievements"));
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(AchievementsTest, WithoutALoadedSlotAKeyIsStillRecordedButNeverListedTwice) {
    // With no slot loaded IsReached returns false both before and after the key is recorded. Reach
    // therefore cannot rely on that answer to spot a repeat, and the second call below must still
    // find the key in the list.
    Boot(false);
    UseRecordingBackend();
    EXPECT_FALSE(Achievements::IsReached("TROLLED"));
    EXPECT_TRUE(Achievements::Reach("TROLLED"));
    EXPECT_FALSE(Achievements::IsReached("TROLLED")); // no slot: the question cannot be answered
    EXPECT_FALSE(Achievements::Reach("TROLLED"));
    EXPECT_EQ(Achievements::achSave().reachedAchievements, std::vector<std::string>{"TROLLED"});
    EXPECT_EQ(unlocked, std::vector<std::string>{"TROLLED"});
}

TEST_F(AchievementsTest, The29thKeyBringsPlatinaWhichTheBackendHearsFirst) {
    Boot();
    UseRecordingBackend();
    const auto& keys = OtherKeys();
    // Stops one key early: 28 of the 29 are reached, which must not be enough for "PLATINA".
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        ASSERT_TRUE(Achievements::Reach(keys[i]));
    EXPECT_FALSE(Achievements::IsReached("PLATINA"));
    // Leaves only what the last Reach sends for the check below.
    unlocked.clear();

    EXPECT_TRUE(Achievements::Reach(keys.back()));
    auto& list = Achievements::achSave().reachedAchievements;
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list[28], keys.back());
    EXPECT_EQ(list[29], "PLATINA");
    // The two orders are opposite. The list holds the 29th key at index 28 and "PLATINA" at 29,
    // while the backend receives "PLATINA" first and the key after it.
    EXPECT_EQ(unlocked, (std::vector<std::string>{"PLATINA", keys.back()}));
}

TEST_F(AchievementsTest, RepeatedKeysInAStoredListCountOnceTowardsPlatina) {
    MakeEngine();
    // Builds 28 copies of "TROLLED" and one "PASS_GAME": 29 entries but two distinct keys. If the
    // raw entries were counted, this list would already look complete.
    std::string json = R"({"reachedAchievements":[)";
    for (int i = 0; i < 28; ++i)
        json += R"("TROLLED",)";
    json += R"("PASS_GAME"]})";
    // Stored before Boot, which keeps the existing engine, so the game finds this list when it
    // first reads it.
    store().SetString("achievements", json);
    Boot();
    EXPECT_TRUE(Achievements::Reach("GORVANNI"));
    // Repeats are dropped and the order of first appearance is kept, leaving three keys of the 29
    // needed.
    EXPECT_EQ(Achievements::achSave().reachedAchievements,
              (std::vector<std::string>{"TROLLED", "PASS_GAME", "GORVANNI"}));
    EXPECT_FALSE(Achievements::IsReached("PLATINA"));
}

TEST_F(AchievementsTest, TheBackendGrantsPlatinaWhenItKnowsEveryOtherKey) {
    Boot();
    RecordingBackend& backend = UseRecordingBackend();
    // The platform claims all 29 keys although the local list is empty. The grant then follows the
    // key just reached, the reverse of the order seen when the local list completes the set.
    backend.achieved = OtherKeys();
    Achievements::Reach("TROLLED");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"TROLLED", "PLATINA"}));
    EXPECT_FALSE(Achievements::IsReached("PLATINA")); // the platform's grant is not a local one

    backend.achieved.pop_back(); // one key the platform does not know: no grant
    unlocked.clear();
    Achievements::Reach("PASS_GAME");
    EXPECT_EQ(unlocked, std::vector<std::string>{"PASS_GAME"});
}

struct StoredCase {
    const char* name;
    const char* value; // nullptr: the key is absent
    // Whether reading the value must log one error and later keep the old text under another key.
    bool corrupt;
};

TEST_F(AchievementsTest, StoredValuesThatAreEmptyOrUnreadable) {
    const StoredCase cases[] = {
        {"absent", nullptr, false},
        {"empty text", "", false},
        {"empty object", "{}", false},
        {"not JSON", "{\"reachedAchievements\": [\"TROLLED\"", true},
        {"not an object", "[\"TROLLED\"]", true},
        {"list of numbers", "{\"reachedAchievements\": [1, 2]}", true},
        {"empty key", "{\"reachedAchievements\": [\"\"]}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeEngine();
        store().DeleteAll(); // the folder is shared by the cases
        if (c.value) store().SetString("achievements", c.value);
        Boot();
        eng::LogCapture log;
        EXPECT_TRUE(Achievements::achSave().reachedAchievements.empty());
        EXPECT_EQ(log.Count(eng::LogLevel::Error), c.corrupt ? 1 : 0);
        if (c.corrupt) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"achievements\""));
        }
        // Reaching a key afterwards keeps the unreadable value aside.
        EXPECT_TRUE(Achievements::Reach("TROLLED"));
        EXPECT_EQ(store().HasKey(AchievementsSave::CorruptKeyOf(1)), c.corrupt);
        if (c.corrupt) {
            EXPECT_EQ(store().GetString(AchievementsSave::CorruptKeyOf(1)), c.value);
        }
    }
}

TEST_F(AchievementsTest, ANumberStoredUnderTheKeyIsKeptAside) {
    MakeEngine();
    // A number where text is expected takes the same path as unreadable text: one error, the value
    // kept as the text "7", and a fresh list under the original key.
    store().SetInt("achievements", 7);
    Boot();
    eng::LogCapture log;
    EXPECT_TRUE(Achievements::Reach("TROLLED"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_EQ(store().GetString(AchievementsSave::CorruptKeyOf(1)), "7");
    EXPECT_EQ(store().GetString("achievements"), R"({"reachedAchievements":["TROLLED"]})");
}

TEST_F(AchievementsTest, DeleteRemovesTheStoredList) {
    Boot();
    Achievements::Reach("TROLLED");
    AchievementsSave::Delete();
    // The key itself must be gone, not merely hold an empty list.
    EXPECT_FALSE(store().HasKey("achievements"));
}

// A store holding 200,000 reached keys (written by a tool, or by a bug) once made every level crawl: each
// check walked the whole list, and reading it compared every key with every other. Both are set lookups now.
TEST_F(AchievementsTest, AHugeStoredListIsReadAndCheckedQuickly) {
    const int stored = 200000;
    MakeEngine();
    std::string json = R"({"reachedAchievements":[)";
    for (int i = 0; i < stored; ++i)
        json += "\"OLD_" + std::to_string(i) + "\",";
    json += R"("OLD_7","TROLLED"]})"; // a repeat counts once
    store().SetString("achievements", json);
    Boot();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(Achievements::IsReached("TROLLED"));
    EXPECT_EQ(Achievements::achSave().reachedAchievements.size(), static_cast<std::size_t>(stored) + 1);
    int found = 0;
    for (int frame = 0; frame < 20000; ++frame)
        found += Achievements::IsReached("OLD_" + std::to_string(frame * 7)) ? 1 : 0;
    EXPECT_EQ(found, 20000);
    EXPECT_FALSE(Achievements::IsReached("PASS_GAME"));
    EXPECT_TRUE(Achievements::Reach("PASS_GAME"));
    EXPECT_FALSE(Achievements::Reach("OLD_3"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The old lookups took minutes here; a set takes a fraction of a second even on a busy machine.
    EXPECT_LT(seconds, 5.0);
    std::cout << "200,000 stored keys: read, 20,000 checks and one key reached in " << seconds << " s\n";
}

} // namespace
