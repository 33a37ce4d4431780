// The data folder's lock: one holder at a time, the holder named to whoever is refused, and a holder that was
// killed leaves a file the next one takes over.
#include "engine/store/DataFolderLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using storetest::TempFolder;
namespace fs = std::filesystem;

// A child process that takes the lock, says so through a pipe, and waits to be killed.
pid_t HolderOf(const fs::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        eng::DataFolderLock lock(folder);
        char held = lock.Held() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char held = 'n';
    (void)!read(ready[0], &held, 1);
    close(ready[0]);
    return held == 'y' ? child : -1;
}

TEST(DataFolderLockTest, OneHolderAtATimeAndAKilledHoldersLockIsTakenOver) {
    TempFolder folder;
    const fs::path file = folder / eng::DataFolderLock::FILE_NAME;
    const pid_t holder = HolderOf(folder.Path());
    ASSERT_GT(holder, 0);
    {
        eng::DataFolderLock second(folder.Path());
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.InUse());
        EXPECT_EQ(second.Holder(), holder);
        EXPECT_NE(
            second.Error().find("in use by another copy of the game (process " + std::to_string(holder)),
            std::string::npos)
            << second.Error();
    }
    EXPECT_TRUE(fs::exists(file)) << "a refused copy leaves the holder's file alone";

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ASSERT_TRUE(fs::exists(file)) << "a killed holder cannot remove its file";
    {
        eng::DataFolderLock next(folder.Path());
        EXPECT_TRUE(next.Held()) << next.Error();
        eng::DataFolderLock again(folder.Path());
        EXPECT_FALSE(again.Held()) << "the lock is per folder, not per process";
    }
    EXPECT_FALSE(fs::exists(file)) << "the holder removes its file when it lets go";
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheFileIsAnErrorNamingIt) {
    TempFolder folder;
    eng::DataFolderLock lock(folder / "missing");
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.InUse());
    EXPECT_NE(lock.Error().find((folder / "missing" / eng::DataFolderLock::FILE_NAME).string()),
              std::string::npos)
        << lock.Error();
}

} // namespace
