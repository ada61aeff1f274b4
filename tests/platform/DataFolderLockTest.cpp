/*
 * Checks that one process at a time uses a data folder, by means of an flock on a file inside it.
 * A forked child plays the second copy of the game, while a separately opened descriptor probes
 * the lock from within the test process. The tests follow the lock from DataFolderLock::Take into
 * FilePreferenceStore, which stays off a folder in use but still saves when no lock can be had at
 * all.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DataFolderLock.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// Another process that takes the folder's lock as the game does and keeps it until killed.
class OtherCopy {
  public:
    // Returns once the child has reported over the pipe, so the lock is already held when the test
    // goes on. This process must not hold the folder's lock at that moment, or the child reports
    // 'n'. Closing the writing end here lets a child that dies early end the read instead of
    // blocking it.
    explicit OtherCopy(const fs::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const int fd =
                ::open((folder / DataFolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
            // LOCK_NB makes a lock held elsewhere fail at once; a waiting flock would leave the
            // constructor stuck in its read.
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            if (::write(ready[1], &ok, 1) != 1) ::_exit(3);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        EXPECT_EQ(::read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, 'y') << "the other copy could not take the lock";
        ::close(ready[0]);
    }
    // SIGKILL: the kernel drops its lock with the process.
    void kill() {
        // Needed for more than a repeated call: after a failed fork pid_ is -1, and kill(-1,
        // SIGKILL) would signal every process this user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        // Waiting for the child's end means its descriptors are closed and the lock is free when
        // kill() returns, so the test can take the folder straight away.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    ~OtherCopy() { kill(); }

  private:
    pid_t pid_ = -1;
};

class DataFolderLockTest : public testing::Test {
  protected:
    void SetUp() override {
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // The sink holds `this`, so it is removed before the fixture and its logLines go away.
    void TearDown() override { SetLogSink({}); }

    fs::path file(const char* name) const { return folder.path() / name; }

    TempFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(DataFolderLockTest, ASecondProcessOnTheFolderReadsAndWritesNothing) {
    {
        FilePreferenceStore store(folder.path());
        store.writeInt("key_curent_currency", 777);
        store.writeText("latest", "level 40");
    }
    const std::string storeBytes = ReadWholeFile(file("prefs.bin"));
    const std::string backupBytes = ReadWholeFile(file("prefs.bin.bak"));
    const std::string journalBytes = ReadWholeFile(file("prefs.bin.journal"));
    // Listed before the other copy opens the lock file with O_CREAT, so the later comparison also
    // needs the first store to have left that file behind.
    const auto namesBefore = folder.namesStartingWith("");

    OtherCopy other(folder.path());
    const DataFolderLock::Outcome taken = DataFolderLock::Take(folder.path());
    EXPECT_TRUE(taken.inUse);
    EXPECT_EQ(taken.lock, nullptr);
    EXPECT_NE(taken.problem.find(folder.path().string()), std::string::npos) << taken.problem;
    {
        FilePreferenceStore store(folder.path());
        EXPECT_TRUE(store.inUseByAnother());
        EXPECT_FALSE(store.canSave());
        EXPECT_NE(store.saveProblem().find(folder.path().string()), std::string::npos);
        EXPECT_FALSE(store.contains("key_curent_currency")) << "nothing is read from a folder in use";
        store.writeInt("key_curent_currency", 1);
        store.flush();
    }
    EXPECT_EQ(ReadWholeFile(file("prefs.bin")), storeBytes);
    EXPECT_EQ(ReadWholeFile(file("prefs.bin.bak")), backupBytes);
    EXPECT_EQ(ReadWholeFile(file("prefs.bin.journal")), journalBytes);
    EXPECT_EQ(folder.namesStartingWith(""), namesBefore);

    // Killed, the other copy leaves no lock behind.
    other.kill();
    FilePreferenceStore store(folder.path());
    EXPECT_FALSE(store.inUseByAnother());
    EXPECT_TRUE(store.canSave()) << store.saveProblem();
    EXPECT_EQ(store.readInt("key_curent_currency"), 777);
}

TEST_F(DataFolderLockTest, HeldForTheLifeOfTheHolderAndSharedWithinTheProcess) {
    auto first = DataFolderLock::Take(folder.path());
    ASSERT_NE(first.lock, nullptr) << first.problem;
    // The same folder spelled differently must still find the lock already held. Opening the file
    // anew would not do: flock sets separately opened descriptors against each other even within
    // one process.
    auto again = DataFolderLock::Take(folder.path() / "." / "");
    EXPECT_EQ(again.lock, first.lock) << "one process shares its own lock";
    {
        FilePreferenceStore store(folder.path());
        EXPECT_TRUE(store.canSave()) << store.saveProblem();
    }
    // Still held by `first` after the store closed: another process is refused.
    int probe = ::open(file("wordfill.lock").c_str(), O_RDONLY | O_NOFOLLOW);
    // Must stop here on failure, because flock on descriptor -1 fails too and the next check would
    // pass without testing the lock.
    ASSERT_GE(probe, 0);
    EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
    first.lock.reset();
    again.lock.reset();
    EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "released with its last holder";
    ::close(probe);

    struct stat info {};
    ASSERT_EQ(::lstat(file("wordfill.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DataFolderLockTest, NeverFollowsWhatIsPlantedAtTheLockName) {
    // A link to a file outside: replaced by a file of our own, the target left alone.
    TempFolder outside;
    const fs::path target = outside.path() / "victim";
    WriteWholeFile(target, "keep me");
    fs::create_symlink(target, file("wordfill.lock"));
    {
        auto taken = DataFolderLock::Take(folder.path());
        ASSERT_NE(taken.lock, nullptr) << taken.problem;
        EXPECT_FALSE(fs::is_symlink(file("wordfill.lock")));
        // Probed while `taken` is still in scope; after its release the target would be free
        // whichever file had been locked.
        int fd = ::open(target.c_str(), O_RDONLY);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the link's target was locked";
        ::close(fd);
    }
    EXPECT_EQ(ReadWholeFile(target), "keep me");

    // A folder or a FIFO at the name: no lock, said, and nothing hangs; the store still plays.
    fs::remove(file("wordfill.lock"));
    ASSERT_EQ(::mkfifo(file("wordfill.lock").c_str(), 0600), 0);
    auto fifo = DataFolderLock::Take(folder.path());
    EXPECT_EQ(fifo.lock, nullptr);
    // Having no lock differs from being refused one: with inUse false the store goes on to read
    // and save.
    EXPECT_FALSE(fifo.inUse);
    EXPECT_NE(fifo.problem.find("not a regular file"), std::string::npos) << fifo.problem;
    fs::remove(file("wordfill.lock"));
    fs::create_directory(file("wordfill.lock"));
    {
        FilePreferenceStore store(folder.path());
        EXPECT_FALSE(store.inUseByAnother());
        store.writeInt("a", 1);
    }
    bool said = false;
    for (const auto& line : logLines)
        said = said || line.find("going on without the lock") != std::string::npos;
    EXPECT_TRUE(said);
    FilePreferenceStore store(folder.path());
    EXPECT_EQ(store.readInt("a"), 1);
}

}  // namespace
}  // namespace wordfill
