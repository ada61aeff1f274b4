// The store files as a closed game leaves them, then damaged the ways disks, crashes, other
// programs and hostile users damage them. Every case checks the progress itself: the coins and the
// level number the game had stored before the damage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "platform/TempFolder.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCoinsKey = "key_curent_currency";
constexpr const char* kLevelKey = "level_number";
constexpr int32_t kCoins = 345;
constexpr int32_t kLevel = 57;

// The store as a game that has just been closed leaves it: the real store wrote both files and its
// syncer has finished.
void LeaveAsTheGameDoes(const fs::path& folder) {
    FilePreferenceStore store(folder);
    store.writeInt(kCoinsKey, kCoins);
    store.writeInt(kLevelKey, kLevel);
    store.writeText("level_puzzlewords", "кошка&собака&дом");
    store.writeText("level_placedtiles", "0&1&2&1&0");
    store.flush();
}

fs::path StoreFile(const fs::path& folder) {
    return folder / "prefs.bin";
}
fs::path BackupFile(const fs::path& folder) {
    return folder / "prefs.bin.bak";
}

// In-place damage: the same file (the same inode) is changed, as a failing disk or a program
// writing into it would.
void TruncateInPlace(const fs::path& path, off_t size) {
    ASSERT_EQ(::truncate(path.c_str(), size), 0) << std::strerror(errno);
}

void OverwriteInPlace(const fs::path& path, off_t at, const std::string& bytes) {
    int file = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(file, 0) << std::strerror(errno);
    EXPECT_EQ(::pwrite(file, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
    ::close(file);
}

void FlipByteInPlace(const fs::path& path, off_t at) {
    std::string bytes = ReadWholeFile(path);
    ASSERT_LT(static_cast<std::size_t>(at), bytes.size());
    OverwriteInPlace(path, at, std::string(1, static_cast<char>(bytes[static_cast<std::size_t>(at)] ^ 0x10)));
}

off_t SizeOf(const fs::path& path) {
    return static_cast<off_t>(fs::file_size(path));
}

void Replace(const fs::path& path, const std::function<void()>& put) {
    fs::remove(path);
    put();
}

// Where the progress must come from after the damage.
enum class Source { TheStoreFile, TheBackup, Nothing };

// How the damaged folder is opened: by this process, or by a child that cannot open files.
enum class Opening { Normally, WithNoFileDescriptorsLeft, ByAUserWhoMayNotReadTheFiles };

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& folder)> damage;
    Source source;
    int storeSetAside = 0;
    int backupSetAside = 0;
    Opening opening = Opening::Normally;
    // Whether a child that cannot open the store file can still read the backup.
    bool childReadsTheBackup = false;
};

std::vector<DamageCase> DamageCases() {
    auto tornAt = [](off_t size) {
        return [size](const fs::path& folder) { TruncateInPlace(StoreFile(folder), size); };
    };
    auto inStoreFile = [](std::function<void(const fs::path&)> change) {
        return [change](const fs::path& folder) { change(StoreFile(folder)); };
    };
    return {
        {"torn in the header", tornAt(7), Source::TheBackup, 1},
        {"torn after the header", tornAt(kStoreFileHeaderBytes + 3), Source::TheBackup, 1},
        {"torn in the middle",
         inStoreFile([](const fs::path& file) { TruncateInPlace(file, SizeOf(file) / 2); }),
         Source::TheBackup, 1},
        {"torn before the checksum",
         inStoreFile([](const fs::path& file) { TruncateInPlace(file, SizeOf(file) - 4); }),
         Source::TheBackup, 1},
        {"one byte short", inStoreFile([](const fs::path& file) { TruncateInPlace(file, SizeOf(file) - 1); }),
         Source::TheBackup, 1},
        {"empty in place", tornAt(0), Source::TheBackup, 1},
        {"zeroed in place", inStoreFile([](const fs::path& file) {
             OverwriteInPlace(file, 0, std::string(static_cast<std::size_t>(SizeOf(file)), '\0'));
         }),
         Source::TheBackup, 1},
        {"one byte changed in place",
         inStoreFile([](const fs::path& file) { FlipByteInPlace(file, SizeOf(file) / 2); }),
         Source::TheBackup, 1},
        {"grown in place over the size limit", inStoreFile([](const fs::path& file) {
             OverwriteInPlace(file, SizeOf(file), std::string(kStoreMaxFileBytes, 'h'));
         }),
         Source::TheBackup, 1},
        {"missing, with the backup as the game left it",
         inStoreFile([](const fs::path& file) { fs::remove(file); }), Source::TheBackup},
        {"the backup damaged, the store file intact",
         [](const fs::path& folder) { FlipByteInPlace(BackupFile(folder), 20); }, Source::TheStoreFile},
        {"both damaged in place",
         [](const fs::path& folder) {
             TruncateInPlace(StoreFile(folder), SizeOf(StoreFile(folder)) / 2);
             FlipByteInPlace(BackupFile(folder), 20);
         },
         Source::Nothing, 1, 1},
        {"a folder in its place", inStoreFile([](const fs::path& file) {
             Replace(file, [&] {
                 fs::create_directory(file);
                 WriteWholeFile(file / "inside", "x");
             });
         }),
         Source::TheBackup, 1},
        {"a FIFO in its place", inStoreFile([](const fs::path& file) {
             Replace(file, [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); });
         }),
         Source::TheBackup, 1},
        {"a symlink to /dev/zero", inStoreFile([](const fs::path& file) {
             Replace(file, [&] { fs::create_symlink("/dev/zero", file); });
         }),
         Source::TheBackup, 1},
        {"a dangling symlink", inStoreFile([](const fs::path& file) {
             Replace(file, [&] { fs::create_symlink(file.parent_path() / "nowhere", file); });
         }),
         Source::TheBackup},
        {"left-over temporary files of a killed flush",
         [](const fs::path& folder) {
             std::string newer = EncodeStoreFile({{kCoinsKey, 999}, {kLevelKey, 99}});
             WriteWholeFile(folder / "prefs.bin.tmp", newer.substr(0, newer.size() / 2));
             WriteWholeFile(folder / "prefs.bin.bak.tmp", newer.substr(0, 9));
         },
         Source::TheStoreFile},
        {"a folder left where the temporary file goes",
         [](const fs::path& folder) {
             fs::create_directory(folder / "prefs.bin.tmp");
             WriteWholeFile(folder / "prefs.bin.tmp" / "inside", "x");
         },
         Source::TheStoreFile},
        {"folders left where the backup and its temporary file go",
         [](const fs::path& folder) {
             fs::remove(BackupFile(folder));
             fs::create_directory(BackupFile(folder));
             WriteWholeFile(BackupFile(folder) / "inside", "x");
             fs::create_directory(folder / "prefs.bin.bak.tmp");
         },
         Source::TheStoreFile, 0, 1},
        {"intact, but no file descriptor is left to open it", [](const fs::path&) {}, Source::TheStoreFile, 0,
         0, Opening::WithNoFileDescriptorsLeft},
        {"intact, but neither it nor the backup may be read",
         [](const fs::path& folder) {
             ASSERT_EQ(::chmod(StoreFile(folder).c_str(), 0), 0);
             ASSERT_EQ(::chmod(BackupFile(folder).c_str(), 0), 0);
         },
         Source::TheStoreFile, 0, 0, Opening::ByAUserWhoMayNotReadTheFiles},
        {"intact, but it may not be read while the backup may",
         [](const fs::path& folder) {
             ASSERT_EQ(::chmod(StoreFile(folder).c_str(), 0), 0);
             ASSERT_EQ(::chmod(BackupFile(folder).c_str(), 0644), 0);
         },
         Source::TheStoreFile, 0, 0, Opening::ByAUserWhoMayNotReadTheFiles, true},
    };
}

// What a child that opened the store saw, and what it logged.
struct ChildReport {
    bool becameAnotherUser = true;
    bool ran = false;
    int32_t coins = -1;
    int32_t level = -1;
    bool canSave = true;
    std::string log;
};

// Takes every file descriptor the process may still open; gives them back when destroyed.
class DescriptorHog {
  public:
    DescriptorHog() {
        rlimit limit{64, 64};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held_.push_back(fd);
        exhausted_ = errno == EMFILE;
    }
    ~DescriptorHog() { release(); }
    bool exhausted() const { return exhausted_; }
    void release() {
        for (int fd : held_) ::close(fd);
        held_.clear();
    }

  private:
    std::vector<int> held_;
    bool exhausted_ = false;
};

constexpr uid_t kNobody = 65534;
// The exit status of a child that could not become another user (a container without that user).
constexpr int kCannotBecomeAnotherUser = 10;

// In a child, opens the store the way `opening` says (as root, which may read any file, the child
// becomes a user who owns the folder but not the files), reads the progress, then plays a first start
// on top of what it read (coins and level written and flushed), and flushes again once files can
// be opened again. The child's findings come back through a pipe.
ChildReport OpenInAChild(const fs::path& folder, Opening opening) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string log;
        SetLogSink([&log](std::string_view line) { log.append(line).append("\n"); });
        if (opening == Opening::ByAUserWhoMayNotReadTheFiles && ::geteuid() == 0) {
            if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 ||
                ::setuid(kNobody) != 0) {
                _exit(kCannotBecomeAnotherUser);
            }
        }
        int32_t found[3] = {0, 0, 0};
        {
            DescriptorHog hog;
            if (opening != Opening::WithNoFileDescriptorsLeft) hog.release();
            if (opening == Opening::WithNoFileDescriptorsLeft && !hog.exhausted()) _exit(11);
            FilePreferenceStore store(folder);
            found[0] = store.readInt(kCoinsKey);
            found[1] = store.readInt(kLevelKey);
            found[2] = store.canSave() ? 1 : 0;
            store.writeInt(kCoinsKey, 120);
            store.writeInt(kLevelKey, 1);
            store.flush();
            hog.release();
            store.writeInt(kCoinsKey, 121);
            store.flush();
        }
        SetLogSink({});
        if (::write(pipeFds[1], found, sizeof found) != static_cast<ssize_t>(sizeof found)) _exit(12);
        if (::write(pipeFds[1], log.data(), log.size()) != static_cast<ssize_t>(log.size())) _exit(13);
        _exit(0);
    }
    ::close(pipeFds[1]);
    std::string received;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ChildReport report;
    report.becameAnotherUser = !(WIFEXITED(status) && WEXITSTATUS(status) == kCannotBecomeAnotherUser);
    if (!report.becameAnotherUser) return report;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    int32_t found[3];
    if (received.size() < sizeof found) return report;
    std::memcpy(found, received.data(), sizeof found);
    report = {true, true, found[0], found[1], found[2] != 0, received.substr(sizeof found)};
    return report;
}

class StoreDamageTest : public testing::Test {
  protected:
    void SetUp() override {
        SetLogSink([this](std::string_view line) { logLines.append(line).append("\n"); });
    }
    void TearDown() override { SetLogSink({}); }

    std::string logLines;
};

TEST_F(StoreDamageTest, EveryDamagedStoreGivesBackTheProgressOrStartsCleanly) {
    for (const DamageCase& damage : DamageCases()) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        LeaveAsTheGameDoes(folder.path());
        damage.damage(folder.path());
        logLines.clear();
        const int32_t expectedCoins = damage.source == Source::Nothing ? 0 : kCoins;
        const int32_t expectedLevel = damage.source == Source::Nothing ? 0 : kLevel;

        if (damage.opening != Opening::Normally) {
            ChildReport child = OpenInAChild(folder.path(), damage.opening);
            if (!child.becameAnotherUser) {
                std::cout << "[ SKIPPED  ] " << damage.name
                          << ": running as root, and the child could not become "
                          << "user " << kNobody << " to be refused the files\n";
                continue;
            }
            ASSERT_TRUE(child.ran);
            EXPECT_FALSE(child.canSave) << "the owner learns that nothing can be saved";
            EXPECT_NE(child.log.find("cannot be opened"), std::string::npos) << child.log;
            // It plays from the backup when that can be read, else from an empty store in memory;
            // either way the first start it played is not saved over the progress.
            EXPECT_EQ(child.coins, damage.childReadsTheBackup ? kCoins : 0) << child.log;
            EXPECT_EQ(child.level, damage.childReadsTheBackup ? kLevel : 0);
            for (const fs::path& file : {StoreFile(folder.path()), BackupFile(folder.path())}) {
                ASSERT_EQ(::chmod(file.c_str(), 0600), 0) << file;
            }
        }

        int32_t goesOnWith = 0;
        {
            FilePreferenceStore store(folder.path());
            EXPECT_EQ(store.readInt(kCoinsKey), expectedCoins) << logLines;
            EXPECT_EQ(store.readInt(kLevelKey), expectedLevel) << logLines;
            EXPECT_TRUE(store.canSave()) << store.saveProblem();
            // The game goes on from there and saves as usual.
            goesOnWith = store.readInt(kCoinsKey) + 10;
            store.writeInt(kCoinsKey, goesOnWith);
            store.flush();
        }
        EXPECT_EQ(folder.namesStartingWith("prefs.bin.corrupt-").size(),
                  static_cast<std::size_t>(damage.storeSetAside))
            << logLines;
        EXPECT_EQ(folder.namesStartingWith("prefs.bin.bak.corrupt-").size(),
                  static_cast<std::size_t>(damage.backupSetAside))
            << logLines;
        if (damage.storeSetAside + damage.backupSetAside > 0) {
            EXPECT_NE(logLines.find("set aside as"), std::string::npos) << logLines;
        }

        FilePreferenceStore reopened(folder.path());
        EXPECT_EQ(reopened.readInt(kCoinsKey), goesOnWith) << logLines;
        EXPECT_EQ(reopened.readInt(kLevelKey), expectedLevel);
        reopened.waitUntilSynced();
        if (!fs::is_regular_file(fs::symlink_status(BackupFile(folder.path())))) {
            ADD_FAILURE() << "the backup is no file";
            continue;
        }
        StoreDecodeResult backup = DecodeStoreFile(ReadWholeFile(BackupFile(folder.path())));
        EXPECT_TRUE(backup.ok) << backup.problem;
        EXPECT_EQ(backup.values, reopened.snapshot()) << "the backup is whole again";
    }
}

// Runs `body` in a child process; its return value is the child's exit status.
int ExitStatusOfAChild(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        SetLogSink([](std::string_view) {});
        _exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A data folder the store cannot write in. The owner is told at once, and again after a flush; the
// values stay readable in memory.
TEST_F(StoreDamageTest, TheOwnerLearnsThatTheStoreCannotSave) {
    TempFolder folder;
    const fs::path aFile = folder.path() / "a-file";
    WriteWholeFile(aFile, "not a folder");
    for (const fs::path& dataFolder : {aFile, fs::path("/dev/null"), aFile / "below-a-file"}) {
        SCOPED_TRACE(dataFolder.string());
        logLines.clear();
        FilePreferenceStore store(dataFolder);
        EXPECT_FALSE(store.canSave());
        EXPECT_NE(store.saveProblem().find(dataFolder.string()), std::string::npos) << store.saveProblem();
        store.writeInt(kCoinsKey, kCoins);
        store.flush();
        EXPECT_FALSE(store.canSave());
        EXPECT_FALSE(store.saveProblem().empty());
        EXPECT_EQ(store.readInt(kCoinsKey), kCoins);
        EXPECT_NE(logLines.find("cannot save"), std::string::npos) << logLines;
    }
    EXPECT_EQ(ReadWholeFile(aFile), "not a folder");

    // A folder this user may not write in; root may write anywhere, so the child becomes nobody.
    const fs::path locked = folder.path() / "locked";
    LeaveAsTheGameDoes(locked);
    for (const char* name : {"prefs.bin", "prefs.bin.bak"}) {
        ASSERT_EQ(::chmod((locked / name).c_str(), 0644), 0);
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    int status = ExitStatusOfAChild([&] {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return kCannotBecomeAnotherUser;
        FilePreferenceStore store(locked);
        if (store.readInt(kCoinsKey) != kCoins) return 11;
        if (store.canSave()) return 12;
        store.writeInt(kCoinsKey, kCoins + 1);
        store.flush();
        if (store.canSave() || store.saveProblem().empty()) return 13;
        return 0;
    });
    if (status == kCannotBecomeAnotherUser) {
        GTEST_SKIP() << "running as root, and the child could not become user " << kNobody
                     << " to be refused the folder";
    }
    EXPECT_EQ(status, 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
    EXPECT_EQ(FilePreferenceStore(locked).readInt(kCoinsKey), kCoins);
}

}  // namespace
}  // namespace wordfill
