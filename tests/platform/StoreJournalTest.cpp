// The journal on the disk: what a killed game leaves in it, then damaged, replaced, removed and
// left out the ways crashes, other programs and older versions of the game do. Every case checks
// the values themselves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"
#include "platform/TempFolder.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// The last step is even on purpose: step 5 holds a hint key that step 6 lacks, so losing the last
// record also brings back a key that this record had removed.
constexpr int kSteps = 6;

// The values after `step` flushes of the game below; step 0 is what was folded before them.
StoreValues AfterStep(int step) {
    // The three fixed keys differ at each step, so a snapshot tells which step it came from: step
    // 3 gives 303, 43 and "0&1&2&3".
    StoreValues values{{"key_curent_currency", 300 + step},
                       {"level_number", 40 + step},
                       {"level_placedtiles", "0&1&2&" + std::to_string(step)}};
    // An odd step adds a key that belongs to it alone, level_hint_5 for step 5. The next step must
    // remove it, so the journal is tested with removals as well as writes.
    if (step % 2 == 1) values["level_hint_" + std::to_string(step)] = step;
    return values;
}

// Makes the store hold exactly `values`: keys they lack are removed first, then each value is
// written. It doesn't flush, so the caller decides where one record ends.
void Store(FilePreferenceStore& store, const StoreValues& values) {
    for (const auto& [key, value] : store.snapshot()) {
        if (!values.count(key)) store.remove(key);
    }
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            store.writeInt(key, *number);
        } else {
            store.writeText(key, std::get<std::string>(value));
        }
    }
}

// A game that folded step 0 into the store file and its backup, then flushed steps 1..kSteps into
// the journal, and was killed: the child ends without closing the store.
void LeaveAsAKilledGameDoes(const fs::path& folder) {
    // The store lives in a child process because an object in the test process would run its
    // destructor and fold the journal.
    pid_t pid = ::fork();
    if (pid == 0) {
        SetLogSink([](std::string_view) {});
        FilePreferenceStore store(folder);
        Store(store, AfterStep(0));
        store.flush();
        // Step 0 has to be in the store file and the backup before the numbered steps begin. The
        // cases that lose the journal rely on finding it there.
        store.waitUntilSynced();
        for (int step = 1; step <= kSteps; ++step) {
            Store(store, AfterStep(step));
            store.flush();
        }
        // _exit runs no destructors, so `store` is never closed and the six flushes stay in the
        // journal.
        _exit(0);
    }
    int status = 0;
    // A signal can interrupt waitpid before the child has ended. Without the retry, `status` would
    // still be the initial 0 and look like a clean exit.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

fs::path StoreFile(const fs::path& folder) {
    return folder / "prefs.bin";
}
fs::path BackupFile(const fs::path& folder) {
    return folder / "prefs.bin.bak";
}
fs::path JournalFile(const fs::path& folder) {
    return folder / "prefs.bin.journal";
}

// Where the last record of the journal begins.
std::size_t LastRecordStart(const fs::path& journal) {
    // The offset is found by building the journal again without its last record and taking the
    // length: the header plus five of the six records. The tests thus need no knowledge of record
    // sizes.
    const std::string bytes = ReadWholeFile(journal);
    StoreJournalDecodeResult read = DecodeStoreJournal(bytes);
    EXPECT_TRUE(read.ok && !read.records.empty());
    std::string before = bytes.substr(0, kStoreJournalHeaderBytes);
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < read.records.size(); ++i) AppendStoreJournalRecord(before, read.records[i]);
    return before.size();
}

// Flips one bit of one byte inside the existing file. Its size and the other bytes stay as they
// were, so only a check of the contents can notice.
void Damage(const fs::path& path, std::size_t at) {
    std::string bytes = ReadWholeFile(path);
    ASSERT_LT(at, bytes.size());
    bytes[at] ^= 0x10;
    // Opened without O_TRUNC and written with pwrite, so the file is changed in place.
    // WriteWholeFile would empty it first and write it all again.
    int file = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    EXPECT_EQ(::pwrite(file, bytes.data() + at, 1, static_cast<off_t>(at)), 1);
    ::close(file);
}

// One way to find the folder after a kill: `change` is applied once the child has ended and before
// the store is opened again.
struct JournalCase {
    const char* name;
    std::function<void(const fs::path& folder)> change;
    // The step whose values the store must open with; -1: nothing.
    int opensWith;
    // A piece of text the log must contain. Null is stricter than "not checked": the log must then
    // be empty.
    const char* logged;
    // Both counts are of files renamed with a "corrupt-" suffix. Rows that leave them out expect
    // none.
    int journalsSetAside = 0;
    int storeFilesSetAside = 0;
};

std::vector<JournalCase> JournalCases() {
    return {
        {"left as it is", [](const fs::path&) {}, kSteps, nullptr},
        {"the last record torn",
         [](const fs::path& folder) {
             // Three bytes less leave record 6 incomplete while records 1 to 5 are whole, so the
             // store opens with step 5, including level_hint_5.
             const fs::path journal = JournalFile(folder);
             ASSERT_EQ(::truncate(journal.c_str(), static_cast<off_t>(fs::file_size(journal) - 3)), 0);
         },
         kSteps - 1, "dropped the end of the journal"},
        {"the last record torn in its frame",
         [](const fs::path& folder) {
             // Five bytes of the last record remain, a much shorter rest than in the case above.
             // It must be dropped in the same way.
             const fs::path journal = JournalFile(folder);
             ASSERT_EQ(::truncate(journal.c_str(), static_cast<off_t>(LastRecordStart(journal) + 5)), 0);
         },
         kSteps - 1, "dropped the end of the journal"},
        {"a byte of the last record changed",
         [](const fs::path& folder) { Damage(JournalFile(folder), LastRecordStart(JournalFile(folder)) + 9); },
         kSteps - 1, "dropped the end of the journal"},
        {"a byte of the header changed", [](const fs::path& folder) { Damage(JournalFile(folder), 10); }, 0,
         "unreadable", 1},
        {"a journal of another store file",
         [](const fs::path& folder) {
             // A header that reads well but carries the id of other contents, with no records
             // behind it. The store file is intact, so step 0 is what remains.
             WriteWholeFile(JournalFile(folder), EncodeStoreJournalHeader(StoreFileIdOf("another")));
         },
         0, "continues neither", 1},
        {"the store file damaged in place",
         [](const fs::path& folder) { Damage(StoreFile(folder), 20); }, kSteps, "flushes after it from the journal",
         0, 1},
        {"the store file and the backup damaged in place",
         [](const fs::path& folder) {
             // With both copies damaged the journal's records have nothing to build on, so the
             // store opens empty. The counts cover the journal and the store file; the backup is
             // not counted.
             Damage(StoreFile(folder), 20);
             Damage(BackupFile(folder), 20);
         },
         -1, "continues a store file that is lost", 1, 1},
        {"a link in its place",
         [](const fs::path& folder) {
             // The name must be free before create_symlink, which fails on an existing one. The
             // link points at the store file, so writing through it would overwrite the values of
             // step 0 that this case expects.
             fs::remove(JournalFile(folder));
             fs::create_symlink(StoreFile(folder), JournalFile(folder));
         },
         0, "a link", 1},
        {"a folder in its place",
         [](const fs::path& folder) {
             fs::remove(JournalFile(folder));
             fs::create_directory(JournalFile(folder));
             // A folder with a file inside can't be removed by a plain remove, so the store has to
             // move it away under another name.
             WriteWholeFile(JournalFile(folder) / "inside", "x");
         },
         0, "not a regular file", 1},
        {"a fold cut short after the new store file took its name",
         [](const fs::path& folder) {
             // The store file now holds step 3, the backup still step 0, and the journal runs on
             // to step 6. Opening must reach step 6 and log nothing, because this is a normal
             // place for a kill to land.
             WriteWholeFile(folder / "new", EncodeStoreFile(AfterStep(3)));
             fs::rename(folder / "new", StoreFile(folder));
         },
         kSteps, nullptr},
        {"a store file put in its place by hand",
         [](const fs::path& folder) {
             // Step 100 gives 400, 140 and "0&1&2&100", which no flush in the journal produced.
             // The journal can't be matched to this file, so the file's own values win.
             WriteWholeFile(folder / "new", EncodeStoreFile(AfterStep(100)));
             fs::rename(folder / "new", StoreFile(folder));
         },
         100, "continues neither", 1},
        {"missing, as an older version leaves the folder",
         [](const fs::path& folder) { fs::remove(JournalFile(folder)); }, 0, nullptr},
    };
}

class StoreJournalTest : public testing::Test {
  protected:
    void SetUp() override {
        // The sink holds `this`, so TearDown has to replace it before the fixture is destroyed.
        SetLogSink([this](std::string_view line) { logLines.append(line).append("\n"); });
    }
    void TearDown() override { SetLogSink({}); }

    std::string logLines;
};

// Each case runs the same course: kill, change, open and compare, flush twice more, close, count
// the files set aside, then open again. The second opening shows that a repaired store can also be
// written to.
TEST_F(StoreJournalTest, EveryJournalGivesBackWhatItHoldsOrIsSetAside) {
    for (const JournalCase& journalCase : JournalCases()) {
        SCOPED_TRACE(journalCase.name);
        TempFolder folder;
        LeaveAsAKilledGameDoes(folder.path());
        journalCase.change(folder.path());
        logLines.clear();
        const StoreValues expected = journalCase.opensWith < 0 ? StoreValues{} : AfterStep(journalCase.opensWith);
        {
            // The inner block closes this store at its end, before the files are counted and the
            // folder is opened a second time.
            FilePreferenceStore store(folder.path());
            EXPECT_EQ(store.snapshot(), expected) << logLines;
            EXPECT_TRUE(store.canSave()) << store.saveProblem();
            if (journalCase.logged) {
                EXPECT_NE(logLines.find(journalCase.logged), std::string::npos) << logLines;
            } else {
                EXPECT_EQ(logLines, "");
            }
            // The game goes on: its next flushes land behind what was kept.
            store.writeInt("key_curent_currency", 1000);
            store.flush();
            store.writeInt("level_number", 1001);
            store.flush();
        }
        EXPECT_EQ(folder.namesStartingWith("prefs.bin.journal.corrupt-").size(),
                  static_cast<std::size_t>(journalCase.journalsSetAside))
            << logLines;
        EXPECT_EQ(folder.namesStartingWith("prefs.bin.corrupt-").size(),
                  static_cast<std::size_t>(journalCase.storeFilesSetAside))
            << logLines;
        // Both later flushes must survive on top of what was opened. In the case that opens with
        // nothing, these two keys are the whole store.
        StoreValues goneOn = expected;
        goneOn["key_curent_currency"] = 1000;
        goneOn["level_number"] = 1001;
        EXPECT_EQ(FilePreferenceStore(folder.path()).snapshot(), goneOn);
        EXPECT_EQ(DecodeStoreFile(ReadWholeFile(BackupFile(folder.path()))).values, goneOn) << "folded at closing";
        // symlink_status doesn't follow links, so a link left under the journal's name fails here
        // even if it leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(JournalFile(folder.path()))));
    }
}

// Someone removes the journal, or the whole data folder, while the game runs: the flush notices
// that its record went nowhere and writes the store file anew.
TEST_F(StoreJournalTest, AFlushWritesTheStoreFileAnewWhenTheJournalWasRemoved) {
    TempFolder folder;
    FilePreferenceStore store(folder.path());
    store.writeInt("coins", 1);
    store.flush();
    // Waits for the disk work of the first flush, so that it can't put back a file removed below.
    store.waitUntilSynced();
    fs::remove(JournalFile(folder.path()));
    fs::remove(StoreFile(folder.path()));
    logLines.clear();
    store.writeInt("coins", 2);
    store.flush();
    EXPECT_TRUE(store.canSave()) << store.saveProblem();
    EXPECT_NE(logLines.find("was removed; wrote the store file"), std::string::npos) << logLines;
    // Compares the whole store, so the file must hold the new value and nothing else.
    EXPECT_EQ(DecodeStoreFile(ReadWholeFile(StoreFile(folder.path()))).values, (StoreValues{{"coins", 2}}));
    store.writeInt("coins", 3);
    store.flush();
    // A copy of the files as a kill now would leave them.
    TempFolder copy;
    // The store is still open here, so its fold at closing can't help: the value 3 has to be found
    // in these two files as they are.
    for (const char* name : {"prefs.bin", "prefs.bin.journal"}) fs::copy_file(folder.path() / name, copy.path() / name);
    EXPECT_EQ(FilePreferenceStore(copy.path()).readInt("coins"), 3);
}

// The store file of an older version of the game, with its backup and no journal: read as it is,
// and from then on kept with a journal.
TEST_F(StoreJournalTest, MigratesAStoreFileWithoutAJournal) {
    TempFolder folder;
    const StoreValues old{{"completedlevel", 120}, {"key_curent_currency", 4500}, {"level_letters", "к&о&т"}};
    WriteWholeFile(StoreFile(folder.path()), EncodeStoreFile(old));
    WriteWholeFile(BackupFile(folder.path()), EncodeStoreFile(old));
    {
        FilePreferenceStore store(folder.path());
        EXPECT_EQ(store.snapshot(), old);
        EXPECT_EQ(logLines, "");
        // Opening alone must have created a readable journal, since nothing has been written
        // through this store yet.
        EXPECT_TRUE(DecodeStoreJournal(ReadWholeFile(JournalFile(folder.path()))).ok);
        store.writeInt("completedlevel", 121);
        store.flush();
    }
    StoreValues now = old;
    now["completedlevel"] = 121;
    EXPECT_EQ(FilePreferenceStore(folder.path()).snapshot(), now);
    // Reads the store file itself, after the stores above have closed, to show that the change was
    // folded out of the journal.
    EXPECT_EQ(DecodeStoreFile(ReadWholeFile(StoreFile(folder.path()))).values, now);
}

// Flushes at the game's pace with nobody waiting for the disk: the flushes alone get the syncer
// going, so the journal grown past its fold size reaches the store file and its backup, with the
// records in their order. Once with pauses long enough for the syncer to fall asleep before each
// flush (the flush wakes it), once with flushes coming faster than it naps (it finds them itself).
TEST_F(StoreJournalTest, FlushesAtTheGamesPaceAreFoldedWithNobodyWaiting) {
    for (const useconds_t pause : {60000u, 3000u}) {
        SCOPED_TRACE("pause " + std::to_string(pause) + " us");
        TempFolder folder;
        FilePreferenceStore store(folder.path());
        logLines.clear();
        // About 8 KiB a flush: the journal is folded every eight flushes or so.
        auto flushStep = [&store, pause](int step) {
            store.writeInt("step", step);
            store.writeText("ballast", std::string(8000 + static_cast<std::size_t>(step),
                                                   static_cast<char>('a' + step % 26)));
            store.flush();
            ::usleep(pause);
        };
        int step = 0;
        for (; step < 4; ++step) flushStep(step);
        store.writeInt("marker", 1);
        bool folded = false;
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             !folded && std::chrono::steady_clock::now() < deadline; ++step) {
            flushStep(step);
            for (const fs::path& file : {StoreFile(folder.path()), folder.path() / "prefs.bin.bak"}) {
                StoreDecodeResult read = DecodeStoreFile(ReadWholeFile(file));
                folded = read.ok && read.values.count("marker") == 1;
                if (!folded) break;
                // A fold holds one whole flush: the step and its own ballast.
                const int32_t foldedStep = std::get<int32_t>(read.values.at("step"));
                EXPECT_EQ(std::get<std::string>(read.values.at("ballast")),
                          std::string(8000 + static_cast<std::size_t>(foldedStep),
                                      static_cast<char>('a' + foldedStep % 26)));
            }
        }
        EXPECT_TRUE(folded) << "nothing folded after " << step << " flushes";
        EXPECT_EQ(logLines, "");
    }
}

// While flushes come at the game's pace the syncer syncs the journal in the background and leaves
// its last page dirty again for the next append (it writes the last byte back in place): the file
// must hold exactly the header and the records flushed, byte for byte, no byte more, every time it
// is looked at, and read back as a kill would leave it.
TEST_F(StoreJournalTest, TheJournalSyncedAtTheGamesPaceHoldsExactlyTheRecordsFlushed) {
    TempFolder folder;
    FilePreferenceStore store(folder.path());
    store.writeInt("coins", 0);
    store.writeText("level_placedtiles", "0&1");
    store.flush();
    store.waitUntilSynced();
    logLines.clear();
    const std::string header =
        EncodeStoreJournalHeader(StoreFileIdOf(ReadWholeFile(StoreFile(folder.path()))));
    ASSERT_EQ(ReadWholeFile(JournalFile(folder.path())), header);
    std::string expected = header;
    int32_t coins = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (int flush = 0; flush < 20; ++flush) {
            ++coins;
            const std::string tiles = "0&1&" + std::to_string(coins);
            store.writeInt("coins", coins);
            StoreChanges changes{{"coins", StoreValue(coins)}};
            if (flush % 3 == 0) {
                store.writeText("level_placedtiles", tiles);
                changes.push_back({"level_placedtiles", StoreValue(tiles)});
            }
            store.flush();
            AppendStoreJournalRecord(expected, changes);
            ::usleep(3000);
        }
        // Long enough for the syncer to sync the last records and go back to its naps.
        ::usleep(100000);
        EXPECT_EQ(fs::file_size(JournalFile(folder.path())), expected.size());
        EXPECT_EQ(ReadWholeFile(JournalFile(folder.path())), expected);
        TempFolder copy;
        for (const char* name : {"prefs.bin", "prefs.bin.journal"}) {
            fs::copy_file(folder.path() / name, copy.path() / name);
        }
        FilePreferenceStore reopened(copy.path());
        EXPECT_EQ(reopened.readInt("coins"), coins);
    }
    EXPECT_EQ(logLines, "");
}

}  // namespace
}  // namespace wordfill
