#include "engine/store/Store.h"

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "fuzz/StoreRoundTrip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::Store;
using storetest::ReadText;
using storetest::TempFolder;
using storetest::WriteText;
using testing::ElementsAre;
using testing::HasSubstr;

// Lists copies kept aside for one file. rfind with position 0 can match only at the start of the
// entry, so this is a prefix test.
std::vector<std::string> KeptAside(const TempFolder& folder, const std::string& name) {
    std::vector<std::string> kept;
    for (const std::string& entry : folder.Names())
        if (entry.rfind(name + ".corrupt-", 0) == 0) kept.push_back(entry);
    return kept;
}

// Joins the captured messages into text for a failed check, so that an unexpected entry can be
// read in the test output.
std::string Describe(const LogCapture& log) {
    std::string text;
    for (const eng::LogEntry& entry : log.Entries())
        text += entry.message + "\n";
    return text;
}

// Values are chosen at the edges of each type, where text and back is most likely to lose
// something.
TEST(StoreTest, EveryTypeSurvivesAFlushAndAReload) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    // The value with a NUL in it needs its length given; built from the literal alone it would end
    // after "a".
    const std::map<std::string, std::string> strings = {{"Empty", ""},
                                                        {"Name", "Ґанна «їжак» є"},
                                                        {"Escapes", "say \"hi\"\\ \n\t"},
                                                        {"Nul", std::string("a\0b", 3)}};
    const std::map<std::string, int32_t> ints = {{"Min", std::numeric_limits<int32_t>::min()},
                                                 {"Max", std::numeric_limits<int32_t>::max()},
                                                 {"Zero", 0}};
    const std::map<std::string, float> floats = {{"Tenth", 0.1f},
                                                 {"NegativeZero", -0.0f},
                                                 {"Biggest", FLT_MAX},
                                                 {"Lowest", -FLT_MAX},
                                                 {"Tiny", std::numeric_limits<float>::denorm_min()},
                                                 {"Third", 1.0f / 3.0f},
                                                 {"Whole", 3.0f},
                                                 {"Small", 1e-7f}};
    {
        Store store(file);
        for (const auto& [key, value] : strings)
            store.SetString(key, value);
        for (const auto& [key, value] : ints)
            store.SetInt(key, value);
        for (const auto& [key, value] : floats)
            store.SetFloat(key, value);
        ASSERT_TRUE(store.Flush());
    }

    LogCapture log;
    Store loaded(file);
    EXPECT_EQ(log.Entries().size(), 0u) << Describe(log);
    EXPECT_FALSE(loaded.IsDirty());
    std::vector<std::string> keys;
    for (const auto& [key, value] : strings) {
        // The default differs from every stored string, so a key lost in the file cannot pass, not
        // even "Empty". The 42 below does the same for numbers.
        EXPECT_EQ(loaded.GetString(key, "?"), value) << key;
        keys.push_back(key);
    }
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(loaded.GetInt(key, 42), value) << key;
        keys.push_back(key);
    }
    for (const auto& [key, value] : floats) {
        // Bits are compared because -0.0f == 0.0f holds, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(loaded.GetFloat(key, 42.0f)), std::bit_cast<uint32_t>(value))
            << key;
        keys.push_back(key);
    }
    // The names were gathered map by map, while Keys() gives one sorted list over all types.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(loaded.Keys(), keys);

    // A person editing the file sees one short line per key.
    const std::string text = ReadText(file);
    // The float is written in its short form; widened to double first, 0.1f would read
    // 0.10000000149011612.
    EXPECT_THAT(text, HasSubstr(R"("Tenth": {"float": 0.1})"));
    EXPECT_THAT(text, HasSubstr(R"("Name": {"string": "Ґанна «їжак» є"})"));
    EXPECT_TRUE(nlohmann::json::accept(text));
}

// Reading does not convert: the int 5 is not given out as 5.0f or "5". A key of another type
// answers as a missing one does, with the caller's default, or zero or empty text where none is
// passed.
TEST(StoreTest, AKeyAnswersOnlyToItsOwnTypeAndOthersGiveTheDefault) {
    TempFolder folder;
    Store store(folder / "settings.json");
    store.SetInt("Coins", 5);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "Gorvan");

    EXPECT_EQ(store.GetInt("Coins", 1), 5);
    EXPECT_EQ(store.GetFloat("Coins", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("Coins", "none"), "none");
    EXPECT_EQ(store.GetInt("Volume", 7), 7);
    EXPECT_EQ(store.GetString("Volume"), "");
    EXPECT_EQ(store.GetInt("Name"), 0);
    EXPECT_EQ(store.GetFloat("Name"), 0.0f);
    EXPECT_EQ(store.GetInt("Missing", 9), 9);

    // Setting another type replaces the value rather than adding a second one.
    store.SetString("Coins", "many");
    EXPECT_EQ(store.GetInt("Coins", -1), -1);
    EXPECT_EQ(store.GetString("Coins"), "many");
    EXPECT_THAT(store.Keys(), ElementsAre("Coins", "Name", "Volume"));
}

TEST(StoreTest, ValuesAFileCannotHoldAreRefusedWithAWarning) {
    TempFolder folder;
    Store store(folder / "settings.json");
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "Gorvan");
    // Flushing here makes the store clean, so the last check shows that the refused values did not
    // mark it as changed.
    ASSERT_TRUE(store.Flush());

    LogCapture log;
    // JSON has no way to write NaN or infinity, and its text has to be valid Unicode. The bytes ff
    // and fe do not occur in UTF-8, and c3 alone is the start of a two-byte character without its
    // second byte.
    store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("Volume", std::numeric_limits<float>::infinity());
    store.SetString("Name", "\xff\xfe");
    store.SetInt("\xc3", 1);

    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << Describe(log);
    // A refused value leaves the earlier one in place instead of removing the key.
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.GetString("Name"), "Gorvan");
    EXPECT_THAT(store.Keys(), ElementsAre("Name", "Volume"));
    EXPECT_FALSE(store.IsDirty());
}

// A missing file is the normal first start, so it is not logged, and a flush with nothing to write
// still reports success.
TEST(StoreTest, AMissingFileIsAnEmptyStoreAndNothingIsWrittenUntilSomethingChanges) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    LogCapture log;
    Store store(file);
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(log.Entries().size(), 0u) << Describe(log);
}

// Each change is made to a store loaded from {"Coins": 5, "Name": "Gorvan"}; the file is then replaced by a
// sentinel, so a flush that writes is seen.
TEST(StoreTest, FlushWritesOnlyWhenSomethingChanged) {
    struct Case {
        const char* name;
        std::function<void(Store&)> change;
        // Whether the change must mark the store dirty and so make the flush write.
        bool changes;
    };
    // The type is part of the value: int 5 replaced by float 5.0 counts as a change. So does a new
    // key holding empty text, even though GetString would also answer with empty text when the key
    // is missing.
    const Case cases[] = {
        {"same int again", [](Store& s) { s.SetInt("Coins", 5); }, false},
        {"same string again", [](Store& s) { s.SetString("Name", "Gorvan"); }, false},
        {"delete a missing key", [](Store& s) { s.DeleteKey("Missing"); }, false},
        {"reads only",
         [](Store& s) {
             (void)s.GetString("Name");
             (void)s.Keys();
         },
         false},
        {"new int value", [](Store& s) { s.SetInt("Coins", 6); }, true},
        {"same number as another type", [](Store& s) { s.SetFloat("Coins", 5.0f); }, true},
        {"new key", [](Store& s) { s.SetString("Other", ""); }, true},
        {"delete a key", [](Store& s) { s.DeleteKey("Coins"); }, true},
        {"delete all", [](Store& s) { s.DeleteAll(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "settings.json";
        {
            Store original(file);
            original.SetInt("Coins", 5);
            original.SetString("Name", "Gorvan");
            ASSERT_TRUE(original.Flush());
        }
        Store store(file);
        ASSERT_FALSE(store.IsDirty());
        WriteText(file, "sentinel");

        c.change(store);
        EXPECT_EQ(store.IsDirty(), c.changes);
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
        // Both sides are yes or no: the sentinel must survive exactly when nothing changed.
        EXPECT_EQ(ReadText(file) == "sentinel", !c.changes);
    }
}

TEST(StoreTest, DeleteAllOfAnEmptyStoreChangesNothing) {
    TempFolder folder;
    Store store(folder / "settings.json");
    store.DeleteAll();
    EXPECT_FALSE(store.IsDirty());
}

// A save that keeps failing (a full disk, a read-only folder) once logged an error every frame: now it is
// logged once for each reason, tried again only after a back-off, and its reason is there for the screen.
TEST(StoreTest, AFailingSaveIsLoggedOnceAndTriedAgainAfterABackOff) {
    TempFolder folder;
    WriteText(folder / "not-a-folder", "a file");
    const fs::path file = folder / "not-a-folder" / "settings.json";
    Store store(file);
    store.SetInt("Coins", 5);

    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << Describe(log);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("Coins"), 5);
    ASSERT_FALSE(store.SaveProblem().empty());
    EXPECT_EQ(store.SaveProblem().find(folder.Path().string()), std::string::npos)
        << "the reason is for the player, without paths: " << store.SaveProblem();
    for (int frame = 0; frame < 1000; ++frame) {
        store.SetInt("Frame", frame);
        EXPECT_FALSE(store.FlushWhenDue());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << Describe(log);

    // The folder comes back: the back-off still holds the next try, a flush asked for gets through.
    fs::remove(folder / "not-a-folder");
    EXPECT_FALSE(store.FlushWhenDue()) << "tried again within the back-off";
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.SaveProblem().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "saved again")) << Describe(log);
    EXPECT_EQ(Store(file).GetInt("Frame"), 999);

    // It fails again, and at exit the last try says what was lost.
    fs::remove_all(folder / "not-a-folder");
    WriteText(folder / "not-a-folder", "a file");
    store.SetInt("Coins", 6);
    log.Clear();
    EXPECT_FALSE(store.FlushWhenDue());
    EXPECT_FALSE(store.FlushAtExit());
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << Describe(log);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be saved at exit")) << Describe(log);
}

TEST(StoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The first four are not complete JSON; the rest parse but have the wrong shape or version. A
    // newer version is refused even though its keys look familiar. The binary case passes its
    // length because its first byte is NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not JSON", "volume=0.5\n"},
        {"cut short", "{\n  \"version\": 1,\n  \"keys\": {\n    \"Coins\": {\"int\": 5"},
        {"binary", std::string("\x00\xff\x13{", 4)},
        {"an array", "[1, 2]"},
        {"no version", R"({"keys": {}})"},
        {"a newer version", R"({"version": 2, "keys": {"Coins": {"int": 5}}})"},
        {"version as text", R"({"version": "1", "keys": {}})"},
        {"no keys", R"({"version": 1})"},
        {"keys not an object", R"({"version": 1, "keys": [["Coins", 5]]})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const auto file = folder / "save.json";
        WriteText(file, bytes);

        LogCapture log;
        Store store(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << Describe(log);
        EXPECT_TRUE(store.Keys().empty());
        // Nothing was loaded, so there is nothing to save. A file that loaded in part is
        // different: there the store starts out dirty.
        EXPECT_FALSE(store.IsDirty());
        const std::vector<std::string> kept = KeptAside(folder, "save.json");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadText(folder / kept[0]), bytes);

        // Saving goes on under the original name, and the copy kept aside must not be touched by
        // it.
        store.SetInt("Coins", 1);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Store(file).GetInt("Coins"), 1);
        EXPECT_EQ(ReadText(folder / kept[0]), bytes);
    }
}

TEST(StoreTest, NotValidJsonNamesTheLine) {
    TempFolder folder;
    const auto file = folder / "save.json";
    // The colon is missing after "Coins", on the fourth line of the text.
    WriteText(file, "{\n  \"version\": 1,\n  \"keys\": {\n    \"Coins\" 5\n  }\n}\n");
    LogCapture log;
    Store store(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 4")) << Describe(log);
}

TEST(StoreTest, EntriesOfTheWrongTypeAreDroppedAndTheRestLoads) {
    TempFolder folder;
    const auto file = folder / "save.json";
    // The limits are those of the stored types: 3000000000 is above the int32 maximum of
    // 2147483647, -2147483649 is one below its minimum, and 1e300 is beyond the largest float. A
    // whole number is accepted as a float, so "Volume" loads as 1.0f. An entry needs exactly one
    // known type.
    const std::string original = R"({
      "version": 1,
      "keys": {
        "Coins": {"int": 12},
        "Name": {"string": "Marvik"},
        "Volume": {"float": 1},
        "IntAsText": {"int": "12"},
        "IntWithFraction": {"int": 1.5},
        "IntTooBig": {"int": 3000000000},
        "IntTooSmall": {"int": -2147483649},
        "FloatTooBig": {"float": 1e300},
        "FloatAsBool": {"float": true},
        "StringAsNumber": {"string": 3},
        "UnknownType": {"bool": true},
        "Bare": 5,
        "TwoTypes": {"int": 1, "float": 2.0},
        "NoType": {}
      },
      "comment": "hand-edited"
    })";
    WriteText(file, original);

    LogCapture log;
    Store store(file);

    EXPECT_THAT(store.Keys(), ElementsAre("Coins", "Name", "Volume"));
    EXPECT_EQ(store.GetInt("Coins"), 12);
    EXPECT_EQ(store.GetString("Name"), "Marvik");
    EXPECT_EQ(store.GetFloat("Volume"), 1.0f);
    // The names are searched for with their quotes, so one cannot match as part of a longer one.
    // "comment" stands outside "keys" and is reported all the same.
    for (const char* dropped :
         {"IntAsText", "IntWithFraction", "IntTooBig", "IntTooSmall", "FloatTooBig", "FloatAsBool",
          "StringAsNumber", "UnknownType", "Bare", "TwoTypes", "NoType", "comment"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + dropped + "\"")) << dropped;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << Describe(log);

    // The original is kept and the loaded part is saved anew at the next flush, even with no change made.
    const std::vector<std::string> kept = KeptAside(folder, "save.json");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(folder / kept[0]), original);
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Flush());
    Store reloaded(file);
    EXPECT_THAT(reloaded.Keys(), ElementsAre("Coins", "Name", "Volume"));
    EXPECT_EQ(ReadText(folder / kept[0]), original);
}

// Root reads everything, so a test run as root drops to an ordinary user while the store works.
class AsOrdinaryUser {
public:
    static constexpr uid_t NOBODY = 65534;
    // Only the effective user id changes, and that is the one file access is checked against. The
    // real id stays root, which allows the way back. Someone who is not root needs no change and
    // counts as dropped.
    AsOrdinaryUser() : original(geteuid()), dropped(original != 0 || seteuid(NOBODY) == 0) {}
    ~AsOrdinaryUser() {
        // The cast and the negation discard a result the compiler would otherwise warn about.
        if (original == 0) (void)!seteuid(0);
    }
    // A copy would switch back to root when it was destroyed, while the first object still counted
    // on being an ordinary user.
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    bool Dropped() const { return dropped; }

private:
    // Declared before the flag because members are initialised in this order, and the flag's
    // initialiser reads this one.
    uid_t original;
    bool dropped;
};

// A store the player may not read (left by a run as another user, or mode 000) is not damaged: it was once
// renamed as corrupt and the next save wrote a store without the old slots. Now it stays where it is, the
// reason is there for the screen, and the run writes nothing, even once the file could be written again.
TEST(StoreTest, AFileThatCannotBeReadForLackOfPermissionIsLeftAloneAndNothingIsSaved) {
    struct Case {
        const char* name;
        bool lockFolder;
    };
    for (const Case c : {Case{"file locked", false}, Case{"folder locked", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path data = folder / "data";
        const fs::path file = data / "save.json";
        fs::create_directory(data);
        {
            Store original(file);
            original.SetInt("Coins", 5);
            ASSERT_TRUE(original.Flush());
        }
        const std::string saved = ReadText(file);
        fs::permissions(folder.Path(), fs::perms(0755));
        fs::permissions(data, fs::perms(0777));
        fs::permissions(c.lockFolder ? data : file, fs::perms::none);

        std::optional<Store> store;
        {
            AsOrdinaryUser user;
            if (!user.Dropped()) GTEST_SKIP() << "cannot drop root privileges here";
            LogCapture log;
            store.emplace(file);
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << Describe(log);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "not damaged")) << Describe(log);
            EXPECT_TRUE(store->Keys().empty());
            EXPECT_TRUE(store->SavingOff());
            EXPECT_EQ(store->SaveProblem(), "Permission denied");

            store->SetInt("Coins", 1);
            log.Clear();
            EXPECT_FALSE(store->Flush());
            EXPECT_FALSE(store->FlushWhenDue());
            EXPECT_EQ(log.Count(LogLevel::Error), 0) << "said once, at load: " << Describe(log);
        }
        fs::permissions(data, fs::perms(0777));
        fs::permissions(file, fs::perms(0644));
        {
            AsOrdinaryUser user;
            EXPECT_FALSE(store->Flush());
            EXPECT_FALSE(store->FlushAtExit());
        }
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data))
            names.push_back(entry.path().filename().string());
        EXPECT_THAT(names, ElementsAre("save.json"));
        EXPECT_EQ(ReadText(file), saved);
        EXPECT_EQ(Store(file).GetInt("Coins"), 5);
    }
}

// The crash test's writer: it loads the file, says so through `ready`, then saves ever higher counters with a
// payload whose size and letter follow the counter, until it is killed.
constexpr const char* COUNTER = "Counter";
constexpr const char* PAYLOAD = "Payload";

// Odd counters give 48000 letters and even ones 200, so saves next to each other differ in size
// and letter. For 27 it is 48000 times 'b', since 27 % 26 is 1. Any loaded payload can be checked
// against its counter this way.
std::string PayloadFor(int32_t counter) {
    return std::string(counter % 2 ? 48000 : 200, static_cast<char>('a' + counter % 26));
}

// Runs in the forked child and does not return, so the child cannot go on with the parent's test.
// Leaving through _exit also skips the inherited exit handlers; code 3 means the pipe failed and
// code 2 a flush.
[[noreturn]] void KeepSaving(const fs::path& file, int ready) {
    eng::Log::SetEchoToStderr(false);
    Store store(file);
    if (write(ready, "r", 1) != 1) _exit(3);
    // Counting continues from the saved value, so the counter in the file can only stay or rise
    // from one round to the next.
    for (int32_t counter = store.GetInt(COUNTER) + 1;; ++counter) {
        store.SetInt(COUNTER, counter);
        store.SetString(PAYLOAD, PayloadFor(counter));
        if (!store.Flush()) _exit(2);
    }
}

// How long a pair of saves (one of each payload) takes here: disks and sanitizer builds differ a hundredfold,
// and the kills must land all over the writes whatever the speed. The median, since one flush to disk now and
// then takes far longer than the rest.
std::chrono::microseconds TimeOfTwoSaves() {
    TempFolder folder;
    Store store(folder / "save.json");
    std::vector<std::chrono::microseconds> pairs;
    // Gives seven pairs, from 1 and 2 up to 13 and 14, each with one long and one short payload.
    // Index 3 of the sorted times is the median.
    for (int32_t counter = 1; counter <= 14; counter += 2) {
        const auto start = std::chrono::steady_clock::now();
        for (int32_t payload : {counter, counter + 1}) {
            store.SetString(PAYLOAD, PayloadFor(payload));
            (void)store.Flush();
        }
        pairs.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::sort(pairs.begin(), pairs.end());
    // The lower bound also keeps the kill window above zero, since 50 * 3 / 2 is 75 and the delay
    // is taken modulo that window.
    return std::clamp(pairs[pairs.size() / 2], std::chrono::microseconds(50),
                      std::chrono::microseconds(100000));
}

TEST(StoreCrashTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    // Rounds go on until enough saves finished and enough kills landed mid-write, within a bound.
    constexpr int MIN_ROUNDS = 150;
    // The upper bound ends the loop on a machine where the two goals below are not reached; the
    // checks after the loop then fail.
    constexpr int MAX_ROUNDS = 1500;
    constexpr int32_t MIN_SAVES = 30;
    constexpr int MIN_INTERRUPTED = 10;
    TempFolder folder;
    const fs::path file = folder / "save.json";
    const std::string tempPrefix = eng::TempFilePrefix(file);
    // Kills come from just after the load up to about three saves later.
    const auto window = static_cast<long>(TimeOfTwoSaves().count() * 3 / 2);

    // The counter last read back from the file; 0 until a first save has been seen.
    int32_t last = 0;
    int interrupted = 0;
    for (int round = 0;
         round < MAX_ROUNDS && (round < MIN_ROUNDS || last < MIN_SAVES || interrupted < MIN_INTERRUPTED);
         ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) KeepSaving(file, ready[1]);
        // The parent gives up its own writing end. Otherwise, if the child ended before reporting,
        // the read below would wait forever instead of returning 0.
        close(ready[1]);
        char signal = 0;
        const bool loaded = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        // The stride scatters the delays over the window in a repeatable way. With a window of
        // 1500 microseconds, rounds 0 to 4 wait 0, 419, 838, 1257 and 176.
        usleep(static_cast<useconds_t>(round * 7919L % window));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child matters for more than its status: the next writer can take its
        // temporary file for abandoned only once the process is gone.
        waitpid(child, &status, 0);
        // A writer that ended by itself had a failed flush or pipe, and the round would say
        // nothing about being killed.
        ASSERT_TRUE(loaded && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: " << status;

        int temps = 0;
        for (const std::string& name : folder.Names())
            temps += name.rfind(tempPrefix, 0) == 0;
        // One leftover is allowed, since a killed writer cannot tidy up. More would mean that
        // later saves do not clear it away.
        ASSERT_LE(temps, 1) << "temporary files pile up";
        interrupted += temps;
        if (!fs::exists(file)) {
            // The file may be absent only until the first save has finished.
            ASSERT_EQ(last, 0) << "the file vanished";
            continue;
        }
        LogCapture log;
        Store store(file);
        ASSERT_EQ(log.Entries().size(), 0u) << Describe(log);
        ASSERT_THAT(store.Keys(), ElementsAre(COUNTER, PAYLOAD));
        const int32_t counter = store.GetInt(COUNTER);
        // An equal counter is fine: the writer was killed before it finished another save.
        ASSERT_GE(counter, last) << "a finished save was lost";
        ASSERT_EQ(store.GetString(PAYLOAD), PayloadFor(counter)) << "the file mixes two saves";
        last = counter;
    }
    // Without these two checks the test could pass on rounds in which nothing was saved, or no
    // save was cut off.
    EXPECT_GE(last, MIN_SAVES);
    EXPECT_GE(interrupted, MIN_INTERRUPTED);

    // The next save clears away what the last killed writer left.
    Store store(file);
    // A new key makes the store dirty; without a change the flush would write nothing and sweep
    // nothing.
    store.SetInt("Checked", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_THAT(folder.Names(), ElementsAre("save.json"));
}

fs::path FuzzFolder(const char* kind) {
    return fs::path(HOGFRONT_TEST_DATA).parent_path() / "fuzz" / kind / "Store";
}

// A folder that does not exist gives an empty list, where iterating it would throw. Names starting
// with a dot are left out, and sorting is needed because directories are listed in no fixed order.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(StoreFuzzInputsTest, SeedsAreRealStoreFilesThatLoadCleanly) {
    const std::vector<fs::path> seeds = FilesIn(FuzzFolder("seeds"));
    // With no seeds the loop would run zero times and the test would pass without checking a file.
    ASSERT_FALSE(seeds.empty());
    TempFolder folder;
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        // A copy: a seed that failed to load would be kept aside, and the repository is not ours to change.
        WriteText(folder / "store.json", ReadText(seed));
        LogCapture log;
        Store store(folder / "store.json");
        EXPECT_EQ(log.Entries().size(), 0u) << Describe(log);
        EXPECT_FALSE(store.Keys().empty());
    }
}

TEST(StoreFuzzInputsTest, SeedsAndFoundCrashesHoldTheRoundTrip) {
    std::vector<fs::path> inputs = FilesIn(FuzzFolder("seeds"));
    const std::vector<fs::path> regressions = FilesIn(FuzzFolder("regressions"));
    // Regressions may be missing altogether, but the list as a whole must not be empty.
    inputs.insert(inputs.end(), regressions.begin(), regressions.end());
    ASSERT_FALSE(inputs.empty());
    TempFolder folder;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        // An empty result means the round trip held; any other text appears in the failure
        // message, next to the input's path.
        EXPECT_EQ(fuzz::CheckStoreRoundTrip(folder.Path(), ReadText(input)), "");
    }
}

// Constructs a store of `file` in a child process: true when that returned within the time (a store file
// that blocks the reader, a FIFO, must not hang the game before its first frame).
bool LoadsWithin(const fs::path& file, std::chrono::milliseconds limit) {
    pid_t child = fork();
    if (child == 0) {
        eng::Log::SetEchoToStderr(false);
        Store store(file);
        _exit(store.Keys().empty() ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(10000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A store that is not a regular file, or one far larger than any store the game writes, is never read: it is
// kept aside (so it is not lost and not read again) and the store starts empty, at once.
TEST(StoreTest, AStoreThatIsAFifoADeviceOrTooLargeIsKeptAsideUnread) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"65 MB",
         [](const fs::path& f) {
             WriteText(f, "{}");
             fs::resize_file(f, 65u << 20); // sparse: no disk is used
         },
         "larger than the 64 MB allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            TempFolder probe;
            c.make(probe / "store.json");
            ASSERT_TRUE(LoadsWithin(probe / "store.json", std::chrono::seconds(5)))
                << "the store blocked or failed";
        }
        TempFolder folder;
        const auto file = folder / "store.json";
        c.make(file);
        LogCapture log;
        Store store(file);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.why) || log.Contains(LogLevel::Warning, c.why))
            << Describe(log);
        EXPECT_EQ(KeptAside(folder, "store.json").size(), 1u);
        store.SetInt("Coins", 3);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(Store(file).GetInt("Coins"), 3);
    }
}

// A damaged store with thousands of bad entries reports the first hundred and counts the rest.
TEST(StoreTest, ThousandsOfBadEntriesAreReportedAHundredAndACount) {
    TempFolder folder;
    const auto file = folder / "store.json";
    std::string text = R"({"version": 1, "keys": {"Coins": {"int": 4})";
    for (int i = 0; i < 5000; ++i)
        text += ", \"k" + std::to_string(i) + "\": {\"int\": \"x\"}";
    WriteText(file, text + "}}");
    LogCapture log;
    Store store(file);
    EXPECT_EQ(store.GetInt("Coins"), 4);
    EXPECT_LE(log.Entries().size(), 110u) << "one line per bad entry floods the log";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "4900 more entries dropped"))
        << Describe(log).substr(0, 2000);
}

} // namespace
