/*
 * Checks the file layer beneath the store against a real temporary folder: whole-file writes,
 * reads, and moving a damaged file out of the way. Besides the result of a call, most tests
 * compare the names left in the folder, since a stray temporary file or a lost one is a failure
 * too. Failures are reported through the return value and an error text that names the path.
 */
#include "engine/store/AtomicFile.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using storetest::ReadText;
using storetest::TempFolder;
using storetest::WriteText;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the id of a process that has ended. waitpid matters: until it is reaped, an ended child
// still occupies its id and looks alive. _exit keeps the child from running the exit handlers it
// inherited from the test program.
pid_t PidOfAFinishedProcess() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Builds the local-time stamp that kept-aside names carry: eight digits, a dash and six digits, so
// 15 characters and the terminator fit the buffer.
std::string TimestampAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

TEST(AtomicFileTest, WriteReplacesTheFileAndLeavesNothingElse) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    std::string error;
    // The first text is the longer one, so its tail would show if the second were written over it
    // in place.
    ASSERT_TRUE(eng::WriteFileAtomic(file, "first, and longer than the second", &error)) << error;
    ASSERT_TRUE(eng::WriteFileAtomic(file, "second", &error)) << error;

    EXPECT_EQ(eng::ReadFile(file, &error), "second");
    EXPECT_THAT(folder.Names(), ElementsAre("settings.json"));
}

TEST(AtomicFileTest, WriteIntoAMissingFolderFailsAndNamesTheFile) {
    TempFolder folder;
    const auto file = folder / "missing" / "settings.json";
    std::string error;
    EXPECT_FALSE(eng::WriteFileAtomic(file, "data", &error));
    EXPECT_THAT(error, HasSubstr((folder / "missing").string()));
    // The missing folder must not have been created on the way to failing.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(AtomicFileTest, ReadFileFailsWithTheFileNamed) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "a-folder");
    // The two fail at different points: a missing file cannot be opened, while on Linux a folder
    // can be opened and refuses only the read.
    for (const char* name : {"missing.json", "a-folder"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(eng::ReadFile(folder / name, &error), std::nullopt);
        EXPECT_THAT(error, HasSubstr((folder / name).string()));
    }
}

TEST(AtomicFileTest, WriteSweepsOnlyTempFilesOfWritersThatAreGone) {
    TempFolder folder;
    const auto file = folder / "settings.json";
    const std::string dead = "settings.json.tmp-" + std::to_string(PidOfAFinishedProcess()) + "-0";
    // The parent process is running during the test and is not the writer itself, so its file
    // stands for another writer still at work.
    const std::string alive = "settings.json.tmp-" + std::to_string(getppid()) + "-0";
    const std::string otherFile = "other.json.tmp-" + std::to_string(PidOfAFinishedProcess()) + "-0";
    const std::string notATemp = "settings.json.tmp-notes";
    for (const std::string& name : {dead, alive, otherFile, notATemp})
        WriteText(folder / name, "partial");

    std::string error;
    ASSERT_TRUE(eng::WriteFileAtomic(file, "data", &error)) << error;

    std::vector<std::string> expected = {alive, otherFile, "settings.json", notATemp};
    // Names are compared as a sequence, so the expected ones need the same sorted order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
}

TEST(AtomicFileTest, KeepAsideNeverReplacesAFileKeptEarlier) {
    TempFolder folder;
    const auto file = folder / "save.json";
    // The names a second ago, now and a second from now are taken, so whichever second the call sees it has
    // to count past them.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> taken;
    for (std::time_t when : {now - 1, now, now + 1}) {
        const std::string base = "save.json.corrupt-" + TimestampAt(when);
        // With the plain name and "-2" taken, the first free one ends in "-3".
        for (const std::string& name : {base, base + "-2"}) {
            // Each file holds its own name, so one that was overwritten or swapped is noticed at
            // the end.
            WriteText(folder / name, "kept earlier: " + name);
            taken.push_back(name);
        }
    }
    WriteText(file, "broken");

    std::string error;
    const std::filesystem::path kept = eng::KeepAside(file, &error);

    ASSERT_FALSE(kept.empty()) << error;
    EXPECT_THAT(kept.filename().string(),
                testing::MatchesRegex(R"(save\.json\.corrupt-[0-9]{8}-[0-9]{6}-3)"));
    EXPECT_EQ(ReadText(kept), "broken");
    EXPECT_FALSE(std::filesystem::exists(file));
    for (const std::string& name : taken)
        EXPECT_EQ(ReadText(folder / name), "kept earlier: " + name);
}

TEST(AtomicFileTest, KeepAsideOfAMissingFileFails) {
    TempFolder folder;
    std::string error;
    EXPECT_TRUE(eng::KeepAside(folder / "missing.json", &error).empty());
    EXPECT_THAT(error, HasSubstr("missing.json"));
    EXPECT_TRUE(folder.Names().empty());
}

} // namespace
