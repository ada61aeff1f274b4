#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>

#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"
#include "platform/TempFolder.h"

namespace wordfill {
namespace {

constexpr int kFillerKeys = 38;

// The text stored with each counter: it changes length and content with it, so a file mixing
// two flushes would show.
std::string EchoFor(int32_t counter) {
    std::string echo;
    for (int32_t i = 0; i <= counter % 23; ++i) echo += std::to_string(counter) + "&\n";
    return echo;
}

// At the game's pace a few kilobytes more per flush, so that the journal is folded every twenty
// flushes or so and kills land in folds too.
std::string BallastFor(int32_t counter) {
    return std::string(3000 + static_cast<std::size_t>(counter % 1000),
                       static_cast<char>('a' + counter % 26));
}

std::string FillerKey(int32_t counter) {
    return "filler_" + std::to_string(counter % kFillerKeys);
}

// How often the child flushes: as fast as it can, or at the game's pace, a move every 2 to 20 ms,
// so that the syncer has gone to sleep before each flush wakes it.
enum class Pace { Flat, Game };

// The child: counts on from what the store holds, flushing every step and reporting each counter
// once its flush has returned. It only stops when killed.
[[noreturn]] void CountAndReport(const std::filesystem::path& folder, int reportFd, Pace pace) {
    FilePreferenceStore store(folder);
    int32_t counter = store.readInt("counter");
    std::mt19937 random(static_cast<unsigned>(::getpid()));
    for (int step = 0; step < 10'000'000; ++step) {
        ++counter;
        store.writeInt("counter", counter);
        store.writeText("echo", EchoFor(counter));
        store.writeInt(FillerKey(counter), counter);
        if (pace == Pace::Game) store.writeText("ballast", BallastFor(counter));
        store.flush();
        if (::write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) _exit(2);
        if (pace == Pace::Game) ::usleep(static_cast<useconds_t>(2000 + random() % 18000));
    }
    _exit(3);
}

// Reads every whole counter that arrives until the pipe is empty and closed (blocking) or, with
// `untilFirst`, until one has arrived. Returns the last one, or `last` when none came.
int32_t ReadReports(int fd, int32_t last, bool untilFirst) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t whole = pending.size() / sizeof(int32_t) * sizeof(int32_t);
        if (whole > 0) {
            std::memcpy(&last, pending.data() + whole - sizeof(int32_t), sizeof(int32_t));
            pending.erase(0, whole);
            if (untilFirst) break;
        }
    }
    return last;
}

// The counting child with the reading end of its pipe. It is killed and reaped at the latest when
// this goes out of scope, so a failed assertion leaves no process writing into the folder.
class CountingChild {
  public:
    explicit CountingChild(const std::filesystem::path& folder, Pace pace = Pace::Flat) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeFds[0]);
            CountAndReport(folder, pipeFds[1], pace);
        }
        ::close(pipeFds[1]);
        reportFd_ = pipeFds[0];
    }
    ~CountingChild() {
        if (pid_ > 0) killNow();
        if (reportFd_ >= 0) ::close(reportFd_);
    }
    CountingChild(const CountingChild&) = delete;
    CountingChild& operator=(const CountingChild&) = delete;

    bool started() const { return pid_ > 0 && reportFd_ >= 0; }
    int reportFd() const { return reportFd_; }

    // SIGKILL, then the wait status.
    int killNow() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int reportFd_ = -1;
};

int32_t IntOf(const StoreValues& values, const std::string& key) {
    auto it = values.find(key);
    const auto* number = it == values.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return number ? *number : -1;
}

std::string TextOf(const StoreValues& values, const std::string& key) {
    auto it = values.find(key);
    const auto* text = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text ? *text : "(none)";
}

// Kills a child that flushes as fast as it can at random moments, again and again in the same
// folder. After each kill the store must hold exactly the last state the child was told was
// flushed, or the one after it (flushed, not yet reported): never less, never a mix of two. The
// backup must hold one whole earlier state too, and every fourth run damages the store file in
// place to show that the store then comes back with exactly that state, or, when the journal
// continues the backup, with everything flushed.
TEST(FilePreferenceStoreKill, NothingFlushedIsLostAndNothingIsTorn) {
    TempFolder folder;
    std::random_device seed;
    unsigned runSeed = seed();
    SCOPED_TRACE("seed " + std::to_string(runSeed));
    std::mt19937 random(runSeed);
    int32_t reported = 0;
    int damagedRuns = 0;
    int wholeAfterDamage = 0;
    for (int run = 0; run < 16; ++run) {
        int delayMicros = static_cast<int>(random() % 25000);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delayMicros) + " us");
        {
            CountingChild child(folder.path());
            ASSERT_TRUE(child.started());
            int32_t first = ReadReports(child.reportFd(), 0, true);
            ASSERT_GT(first, reported) << "the child counts on from the stored counter";
            ::usleep(static_cast<useconds_t>(delayMicros));
            int status = child.killNow();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped on its own";
            reported = ReadReports(child.reportFd(), first, false);
        }

        const std::filesystem::path backupFile = folder.path() / "prefs.bin.bak";
        int32_t backedUp = -1;
        if (std::filesystem::exists(backupFile)) {
            StoreDecodeResult backup = DecodeStoreFile(ReadWholeFile(backupFile));
            ASSERT_TRUE(backup.ok) << "the backup is torn: " << backup.problem;
            backedUp = IntOf(backup.values, "counter");
            EXPECT_GE(backedUp, 1);
            EXPECT_LE(backedUp, reported + 1) << "the backup is never ahead of the store file";
            EXPECT_EQ(TextOf(backup.values, "echo"), EchoFor(backedUp));
            EXPECT_EQ(IntOf(backup.values, FillerKey(backedUp)), backedUp);
        }
        const bool damaged = run % 4 == 3 && backedUp > 0;
        if (damaged) {
            const std::filesystem::path storeFile = folder.path() / "prefs.bin";
            ASSERT_EQ(
                ::truncate(storeFile.c_str(), static_cast<off_t>(std::filesystem::file_size(storeFile) / 2)),
                0);
            ++damagedRuns;
        }

        std::vector<std::string> logLines;
        SetLogSink([&logLines](std::string_view line) { logLines.emplace_back(line); });
        {
            FilePreferenceStore store(folder.path());
            int32_t counter = store.readInt("counter");
            if (damaged) {
                const bool everything = counter >= reported && counter <= reported + 1;
                EXPECT_TRUE(counter == backedUp || everything)
                    << "the store comes back from the backup, with or without the journal: " << counter
                    << " after " << reported << " reported, " << backedUp << " backed up";
                wholeAfterDamage += everything ? 1 : 0;
            } else {
                EXPECT_GE(counter, reported);
                EXPECT_LE(counter, reported + 1);
                EXPECT_LE(backedUp, counter);
            }
            EXPECT_EQ(store.readText("echo"), EchoFor(counter));
            EXPECT_EQ(store.readInt(FillerKey(counter)), counter);
            reported = counter;
        }
        SetLogSink({});
        // A kill may tear the record being appended; dropping it is the only thing said then.
        std::size_t tornTails = 0;
        for (const std::string& line : logLines) {
            if (line.find("dropped the end of the journal") != std::string::npos) ++tornTails;
        }
        if (damaged) {
            EXPECT_FALSE(logLines.empty());
        } else {
            EXPECT_EQ(logLines.size(), tornTails) << logLines.front();
        }
        EXPECT_EQ(folder.namesStartingWith("prefs.bin.corrupt-").size(),
                  static_cast<std::size_t>(damagedRuns));
    }
    std::cout << "[          ] " << damagedRuns << " damaged runs, " << wholeAfterDamage
              << " of them came back with everything flushed\n";
}

// What the journal a killed child left holds, read straight from the files: the store file it
// continues (the store file, the backup, or the empty store of a first start) with its records
// replayed over it.
struct JournalAfterAKill {
    bool found = false;
    StoreValues replayed;
    StoreValues withoutTheLastRecord;
    std::size_t records = 0;
    std::size_t lastRecordStart = 0;
};

JournalAfterAKill ReadTheJournal(const std::filesystem::path& folder) {
    JournalAfterAKill result;
    const std::string bytes = ReadWholeFile(folder / "prefs.bin.journal");
    StoreJournalDecodeResult journal = DecodeStoreJournal(bytes);
    EXPECT_TRUE(journal.ok) << journal.problem;
    if (!journal.ok) return result;
    for (const char* name : {"prefs.bin", "prefs.bin.bak", ""}) {
        const std::string base = *name ? ReadWholeFile(folder / name) : EncodeStoreFile({});
        if (StoreFileIdOf(base) != journal.base) continue;
        StoreDecodeResult decoded = DecodeStoreFile(base);
        EXPECT_TRUE(decoded.ok) << name << ": " << decoded.problem;
        result.found = true;
        result.replayed = decoded.values;
        break;
    }
    EXPECT_TRUE(result.found) << "the journal continues the store file, the backup or the empty store";
    std::string before = bytes.substr(0, kStoreJournalHeaderBytes);
    for (std::size_t i = 0; i < journal.records.size(); ++i) {
        if (i + 1 == journal.records.size()) {
            result.withoutTheLastRecord = result.replayed;
            result.lastRecordStart = before.size();
        }
        ApplyStoreChanges(result.replayed, journal.records[i]);
        AppendStoreJournalRecord(before, journal.records[i]);
    }
    result.records = journal.records.size();
    return result;
}

void ExpectOneWholeState(const StoreValues& values, const std::string& what) {
    const int32_t counter = IntOf(values, "counter");
    EXPECT_EQ(TextOf(values, "echo"), EchoFor(counter)) << what;
    EXPECT_EQ(IntOf(values, FillerKey(counter)), counter) << what;
}

// The journal's own kill test: after each kill, the journal read straight from the disk and
// replayed over the file it continues holds exactly what was flushed (never less, never a mix),
// and the store opens with exactly that. Every other run then tears the journal's last record at a
// random byte, as a kill in the middle of an append may: the store opens with exactly the state
// before that record, says so, and counts on from there.
TEST(FilePreferenceStoreKill, TheJournalHoldsEveryFlushAndLosesOnlyATornTail) {
    TempFolder folder;
    std::random_device seed;
    unsigned runSeed = seed();
    SCOPED_TRACE("seed " + std::to_string(runSeed));
    std::mt19937 random(runSeed);
    int32_t reported = 0;
    int tornRuns = 0;
    for (int run = 0; run < 12; ++run) {
        int delayMicros = static_cast<int>(random() % 25000);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delayMicros) + " us");
        {
            CountingChild child(folder.path());
            ASSERT_TRUE(child.started());
            int32_t first = ReadReports(child.reportFd(), 0, true);
            ASSERT_GT(first, reported);
            ::usleep(static_cast<useconds_t>(delayMicros));
            int status = child.killNow();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            reported = ReadReports(child.reportFd(), first, false);
        }
        JournalAfterAKill journal = ReadTheJournal(folder.path());
        ASSERT_TRUE(journal.found);
        const int32_t inTheJournal = IntOf(journal.replayed, "counter");
        EXPECT_GE(inTheJournal, reported) << "nothing flushed is lost";
        EXPECT_LE(inTheJournal, reported + 1);
        ExpectOneWholeState(journal.replayed, "the journal replayed");

        StoreValues expected = journal.replayed;
        const bool tear = run % 2 == 1 && journal.records > 0;
        if (tear) {
            const std::filesystem::path file = folder.path() / "prefs.bin.journal";
            const std::size_t size = std::filesystem::file_size(file);
            const std::size_t cut = journal.lastRecordStart + 1 + random() % (size - journal.lastRecordStart - 1);
            ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(cut)), 0);
            expected = journal.withoutTheLastRecord;
            ++tornRuns;
        }
        std::vector<std::string> logLines;
        SetLogSink([&logLines](std::string_view line) { logLines.emplace_back(line); });
        {
            FilePreferenceStore store(folder.path());
            EXPECT_EQ(store.snapshot(), expected);
            ExpectOneWholeState(store.snapshot(), "the store opened");
            reported = store.readInt("counter");
        }
        SetLogSink({});
        if (tear) {
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find("dropped the end of the journal"), std::string::npos) << logLines[0];
        } else {
            for (const std::string& line : logLines) {
                EXPECT_NE(line.find("dropped the end of the journal"), std::string::npos) << line;
            }
        }
    }
    EXPECT_GT(tornRuns, 0);
}

// Every flush of the last kFillerKeys steps up to `counter` is there, each in its own key: nothing
// flushed before the last one is missing, and no record was replayed out of its order.
void ExpectEveryFlushUpTo(const StoreValues& values, int32_t counter, const std::string& what) {
    for (int32_t step = std::max(1, counter - kFillerKeys + 1); step <= counter; ++step) {
        EXPECT_EQ(IntOf(values, FillerKey(step)), step) << what << ": step " << step << " of " << counter;
    }
    EXPECT_EQ(TextOf(values, "ballast"), BallastFor(counter)) << what;
}

// A kill at any moment while the game saves at its own pace, the syncer asleep between the moves
// or woken by them: the store and the journal read straight from the disk both hold exactly the
// last state reported as flushed, or the one after it, whole and with every earlier flush in order.
TEST(FilePreferenceStoreKill, NothingFlushedAtTheGamesPaceIsLostOrOutOfOrder) {
    TempFolder folder;
    std::random_device seed;
    unsigned runSeed = seed();
    SCOPED_TRACE("seed " + std::to_string(runSeed));
    std::mt19937 random(runSeed);
    int32_t reported = 0;
    for (int run = 0; run < 16; ++run) {
        int delayMicros = static_cast<int>(random() % 100000);
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delayMicros) + " us");
        {
            CountingChild child(folder.path(), Pace::Game);
            ASSERT_TRUE(child.started());
            int32_t first = ReadReports(child.reportFd(), 0, true);
            ASSERT_GT(first, reported);
            ::usleep(static_cast<useconds_t>(delayMicros));
            int status = child.killNow();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            reported = ReadReports(child.reportFd(), first, false);
        }
        JournalAfterAKill journal = ReadTheJournal(folder.path());
        ASSERT_TRUE(journal.found);
        const int32_t inTheJournal = IntOf(journal.replayed, "counter");
        EXPECT_GE(inTheJournal, reported) << "nothing flushed is lost";
        EXPECT_LE(inTheJournal, reported + 1);
        ExpectOneWholeState(journal.replayed, "the journal replayed");
        ExpectEveryFlushUpTo(journal.replayed, inTheJournal, "the journal replayed");

        std::vector<std::string> logLines;
        SetLogSink([&logLines](std::string_view line) { logLines.emplace_back(line); });
        {
            FilePreferenceStore store(folder.path());
            EXPECT_EQ(store.snapshot(), journal.replayed);
            ExpectEveryFlushUpTo(store.snapshot(), store.readInt("counter"), "the store opened");
            reported = store.readInt("counter");
        }
        SetLogSink({});
        // A kill in the middle of an append may tear its record; dropping it is the only thing said.
        for (const std::string& line : logLines) {
            EXPECT_NE(line.find("dropped the end of the journal"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace wordfill
