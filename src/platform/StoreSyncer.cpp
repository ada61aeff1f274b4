#include "platform/StoreSyncer.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <utility>

#include "platform/StoreFileFormat.h"
#include "platform/StoreFiles.h"

namespace wordfill {
namespace {

constexpr std::size_t kMaxPendingReports = 16;
// A journal this long is folded into a fresh store file; reading it back at the next start stays
// far below a millisecond.
constexpr uint64_t kFoldJournalBytes = 64u << 10;
// While flushes keep coming, the thread looks for records by itself this often, so that an append
// wakes nobody: at the game's pace the wake of a sleeping thread cost a flush about half as much
// as its own write. A record's disk sync starts at most this much later than on a wake.
constexpr auto kNap = std::chrono::milliseconds(10);
// After this many looks that found nothing, the thread sleeps until an append wakes it.
constexpr int kQuietNapsBeforeSleep = 5;

std::string FailedText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + ErrnoText();
}

}  // namespace

StoreSyncer::StoreSyncer(std::filesystem::path storePath, std::filesystem::path backupPath,
                         std::filesystem::path journalPath)
    : storePath_(std::move(storePath)),
      backupPath_(std::move(backupPath)),
      journalPath_(std::move(journalPath)),
      folder_(storePath_.parent_path().empty() ? std::filesystem::path(".") : storePath_.parent_path()),
      storeTempPath_(storePath_.string() + ".tmp"),
      backupTempPath_(backupPath_.string() + ".tmp"),
      journalTempPath_(journalPath_.string() + ".tmp") {}

StoreSyncer::~StoreSyncer() {
    finish();
    if (journalFd_ >= 0) ::close(journalFd_);
}

void StoreSyncer::adoptJournal(int fd, uint64_t wholeBytes, std::string storeFileBytes, StoreValues values,
                               bool backupHoldsIt) {
    std::lock_guard files(filesMutex_);
    mirror_ = std::move(values);
    mirrorTrusted_ = true;
    baseBytes_ = std::move(storeFileBytes);
    std::lock_guard lock(mutex_);
    if (journalFd_ >= 0) ::close(journalFd_);
    journalFd_ = fd;
    journalBytes_ = wholeBytes;
    journalBroken_ = false;
    // Otherwise the next fold writes it first. An empty store needs none (a journal over it is read
    // without any file): nothing to fold at the end of a run that changed nothing.
    backupStale_ = !backupHoldsIt && baseBytes_ != EmptyStoreFileBytes();
}

std::string StoreSyncer::rewrite(const StoreValues& values, std::vector<std::string>& notes) {
    {
        std::lock_guard files(filesMutex_);
        std::string bytes = EncodeStoreFile(values);
        if (bytes.size() > kStoreMaxFileBytes) return StoreTooLargeProblem(bytes.size());
        // The journal in place continues the old store file or the backup; a reader that finds it
        // over this new store file sets it aside and reads this file, which holds all of it.
        std::string problem = replaceDurably(storeTempPath_, storePath_, bytes, false, notes);
        if (!problem.empty()) return problem;
        NewJournal started = startJournal(bytes, notes);
        if (started.file.fd < 0 || !started.problem.empty()) return started.problem;
        CreatedFile& journal = started.file;
        const std::string& header = started.header;
        problem = AppendFromNowOn(journal.fd, journal.path);
        if (problem.empty()) problem = RenameOver(journal.path, journalPath_, notes);
        if (!problem.empty()) {
            ::close(journal.fd);
            ::unlink(journal.path.c_str());
            return problem;
        }
        mirror_ = values;
        mirrorTrusted_ = true;
        baseBytes_ = std::move(bytes);
        std::lock_guard lock(mutex_);
        if (journalFd_ >= 0) ::close(journalFd_);
        journalFd_ = journal.fd;
        journalBytes_ = header.size();
        journalBroken_ = false;
        pendingRecords_.clear();
        backupStale_ = true;
        // Nothing of it is synced yet: the syncer folds it at once.
        compactWanted_ = true;
    }
    std::unique_lock lock(mutex_);
    ++requested_;
    wake(lock);
    return {};
}

StoreSyncer::NewJournal StoreSyncer::startJournal(const std::string& storeBytes, std::vector<std::string>& notes) {
    NewJournal started;
    started.file = CreatePrivateFile(journalTempPath_);
    for (std::string& note : started.file.notes) notes.push_back(std::move(note));
    started.file.notes.clear();
    journalTempPath_ = started.file.path;
    if (started.file.fd < 0) {
        started.problem = started.file.problem;
        return started;
    }
    started.header = EncodeStoreJournalHeader(StoreFileIdOf(storeBytes));
    started.problem = WriteAllAt(started.file.fd, started.header, 0, started.file.path);
    if (!started.problem.empty()) {
        ::close(started.file.fd);
        ::unlink(started.file.path.c_str());
        started.file.fd = -1;
    }
    return started;
}

StoreSyncer::AppendOutcome StoreSyncer::append(std::string_view record) {
    std::unique_lock lock(mutex_);
    if (journalFd_ < 0 || journalBroken_) return {};
    if (journalBytes_ + record.size() > kStoreMaxJournalBytes) {
        journalBroken_ = true;
        return {false, "the journal " + journalPath_.string() + " is full"};
    }
    // An append, not a write at an offset: another copy of the game on the same folder appends its
    // own whole records instead of overwriting these.
    std::string problem = AppendAll(journalFd_, record, journalPath_);
    struct stat info {};
    if (problem.empty() && (::fstat(journalFd_, &info) != 0 || info.st_nlink == 0)) {
        // Removed or replaced by someone else: what was written there is nowhere a reader looks.
        problem = "the journal " + journalPath_.string() + " was removed";
    }
    if (!problem.empty()) {
        // Nothing behind a torn record would be read; the next flush writes the store file anew.
        journalBroken_ = true;
        return {false, std::move(problem)};
    }
    journalBytes_ += record.size();
    // Room kept from earlier rounds: no allocation while the game plays.
    pendingRecords_.append(record);
    ++requested_;
    wake(lock, false);
    return {true, {}};
}

bool StoreSyncer::needsFold() const {
    return journalFd_ >= 0 &&
           (journalBytes_ > kStoreJournalHeaderBytes || backupStale_ || !pendingRecords_.empty());
}

void StoreSyncer::waitUntilSynced() {
    std::unique_lock lock(mutex_);
    if (needsFold()) compactWanted_ = true;
    const uint64_t ticket = ++requested_;
    wake(lock);
    lock.lock();
    changed_.wait(lock, [this, ticket] { return synced_ >= ticket; });
}

void StoreSyncer::finish() {
    {
        std::unique_lock lock(mutex_);
        if (finished_) return;
        if (needsFold()) {
            compactWanted_ = true;
            ++requested_;
        }
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    } else {
        bool left;
        {
            std::lock_guard lock(mutex_);
            left = synced_ != requested_;
        }
        if (left) syncRound();
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
}

std::vector<std::string> StoreSyncer::takeReports() {
    // Every flush asks: the usual answer costs one read, not the lock the syncer may hold.
    if (!reportsWaiting_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    reportsWaiting_.store(false, std::memory_order_relaxed);
    return std::exchange(reports_, {});
}

void StoreSyncer::report(std::string line) {
    if (reports_.size() >= kMaxPendingReports) return;
    reports_.push_back(std::move(line));
    reportsWaiting_.store(true, std::memory_order_release);
}

void StoreSyncer::wake(std::unique_lock<std::mutex>& lock, bool evenWhileNapping) {
    if (!finished_ && !thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error& error) {
            if (failing_.empty()) {
                report("no syncer thread (" + std::string(error.what()) +
                       "), syncing on the caller's thread");
            }
        }
    }
    const bool inBackground = thread_.joinable() && !finished_;
    // A thread that naps, or has just been started, finds the request by itself.
    const bool notify = evenWhileNapping || asleep_;
    // Let go first: the woken thread then never blocks on the lock at once, which would cost the
    // caller a second wake when it lets go.
    lock.unlock();
    if (inBackground) {
        if (notify) changed_.notify_all();
    } else {
        // Nobody is left to do it in the background.
        syncRound();
    }
}

void StoreSyncer::run() {
#if defined(__linux__)
    // A batch thread never preempts the thread that wakes it: a flush at the game's pace hands its
    // record over and returns, instead of waiting on its own CPU while the syncer runs up to its
    // disk sync (about 10 us every time it slept). The sync then starts as soon as a CPU is free;
    // the thread keeps its full share of the CPU. Failing to switch only costs that time.
    const sched_param batch{};
    ::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &batch);
#endif
    std::unique_lock lock(mutex_);
    int quietNaps = 0;
    for (;;) {
        if (synced_ != requested_) {
            lock.unlock();
            syncRound();
            lock.lock();
            quietNaps = 0;
            continue;
        }
        if (stopping_) return;
        if (quietNaps < kQuietNapsBeforeSleep) {
            // Cut short only by a request that wants an answer (waitUntilSynced, finish, rewrite).
            changed_.wait_for(lock, kNap);
            if (synced_ == requested_) ++quietNaps;
            continue;
        }
        asleep_ = true;
        changed_.wait(lock, [this] { return stopping_ || synced_ != requested_; });
        asleep_ = false;
        quietNaps = 0;
    }
}

void StoreSyncer::syncRound() {
    std::lock_guard files(filesMutex_);
    uint64_t target = 0;
    int fd = -1;
    uint64_t end = 0;
    bool fold = false;
    takenRecords_.clear();
    {
        std::lock_guard lock(mutex_);
        takenRecords_.swap(pendingRecords_);
        target = requested_;
        fd = journalFd_;
        end = journalBytes_;
        fold = compactWanted_ || journalBytes_ > kFoldJournalBytes;
        compactWanted_ = false;
    }
    // The records are read back as the next start would read them from the journal.
    StoreJournalDecodeResult taken = DecodeStoreJournalRecords(takenRecords_);
    for (const StoreChanges& changes : taken.records) ApplyStoreChanges(mirror_, changes);
    Outcome outcome;
    if (!taken.problem.empty()) {
        // Only a fault of this program gets here. The journal on the disk still holds every
        // record, but mirror_ no longer does: nothing is folded from it, and the next flush writes
        // the store file anew from the values in memory.
        outcome.problem = "a record handed to the syncer is unreadable (" + taken.problem + ")";
        mirrorTrusted_ = false;
        std::lock_guard lock(mutex_);
        journalBroken_ = true;
    }
    const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
    if (fd >= 0 && !synced) outcome.problem = FailedText("fdatasync failed for", journalPath_);
    if (fd >= 0 && fold && mirrorTrusted_) {
        std::string problem = compact(outcome.notes);
        if (outcome.problem.empty()) outcome.problem = std::move(problem);
    } else if (synced && !takenRecords_.empty() && rewritesInPlace_) {
        // The sync left the journal's last page and its inode clean, and the game's next append
        // would pay for making them dirty again (about as much as the rest of its write). Writing
        // the last byte back unchanged does that here instead; the bytes on the disk stay the same.
        if (RewriteByteInPlace(fd, end - 1) == InPlaceRewrite::Unsupported) rewritesInPlace_ = false;
    }
    std::lock_guard lock(mutex_);
    noteOutcome(outcome);
    synced_ = std::max(synced_, target);
    changed_.notify_all();
}

std::string StoreSyncer::compact(std::vector<std::string>& notes) {
    const std::string bytes = EncodeStoreFile(mirror_);
    if (bytes.size() > kStoreMaxFileBytes) return StoreTooLargeProblem(bytes.size());
    bool backupStale = false;
    {
        std::lock_guard lock(mutex_);
        backupStale = backupStale_;
    }
    // The journal must continue the store file or the backup at every moment: while the store file
    // is replaced below, the backup holds what the journal continues.
    // A journal begun over the empty store holds everything and needs neither.
    const std::string& empty = EmptyStoreFileBytes();
    if (backupStale && baseBytes_ != empty) {
        std::string problem = replaceDurably(backupTempPath_, backupPath_, baseBytes_, true, notes);
        if (problem.empty()) problem = syncFolder();
        if (!problem.empty()) return problem;
        std::lock_guard lock(mutex_);
        backupStale_ = false;
    }
    std::string problem = replaceDurably(storeTempPath_, storePath_, bytes, true, notes);
    if (problem.empty()) problem = syncFolder();
    if (!problem.empty()) return problem;

    // A fresh journal over the new store file takes the journal's name, with the records that came
    // in since the fold began.
    NewJournal started = startJournal(bytes, notes);
    if (started.file.fd < 0 || !started.problem.empty()) return started.problem;
    CreatedFile& journal = started.file;
    const std::string& header = started.header;
    int replaced = -1;
    {
        std::lock_guard lock(mutex_);
        const uint64_t at = header.size() + pendingRecords_.size();
        problem = WriteAllAt(journal.fd, pendingRecords_, header.size(), journal.path);
        if (problem.empty()) problem = AppendFromNowOn(journal.fd, journal.path);
        if (problem.empty()) problem = RenameOver(journal.path, journalPath_, notes);
        if (problem.empty()) {
            replaced = std::exchange(journalFd_, journal.fd);
            journalBytes_ = at;
            backupStale_ = true;
        }
    }
    if (!problem.empty()) {
        ::close(journal.fd);
        ::unlink(journal.path.c_str());
        return problem;
    }
    if (replaced >= 0) ::close(replaced);
    baseBytes_ = bytes;
    if (::fdatasync(journal.fd) != 0) return FailedText("fdatasync failed for", journalPath_);
    problem = syncFolder();
    if (!problem.empty()) return problem;

    // Then the backup: a separate copy of the same bytes. An empty store needs none: a journal over
    // it is read without any file.
    if (bytes == empty) {
        std::lock_guard lock(mutex_);
        backupStale_ = false;
        return {};
    }
    problem = replaceDurably(backupTempPath_, backupPath_, bytes, true, notes);
    if (problem.empty()) problem = syncFolder();
    if (!problem.empty()) return problem;
    std::lock_guard lock(mutex_);
    backupStale_ = false;
    baseBytes_.clear();
    return {};
}

std::string StoreSyncer::replaceDurably(std::filesystem::path& temp, const std::filesystem::path& target,
                                        const std::string& bytes, bool sync, std::vector<std::string>& notes) {
    NewFileOutcome written = WriteNewPrivateFile(temp, bytes, sync);
    for (std::string& note : written.notes) notes.push_back(std::move(note));
    // A name that worked is kept, so that a folder in the way is stepped around once.
    temp = written.path;
    if (!written.problem.empty()) return written.problem;
    std::string problem = RenameOver(written.path, target, notes);
    if (!problem.empty()) ::unlink(written.path.c_str());
    return problem;
}

std::string StoreSyncer::syncFolder() {
    int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return FailedText("cannot open to sync", folder_);
    std::string problem;
    if (::fsync(folder) != 0) problem = FailedText("fsync failed for", folder_);
    ::close(folder);
    return problem;
}

void StoreSyncer::noteOutcome(const Outcome& outcome) {
    for (const std::string& note : outcome.notes) report(note);
    if (outcome.problem.empty()) {
        failing_.clear();
        return;
    }
    if (outcome.problem == failing_) return;
    failing_ = outcome.problem;
    report("sync failed: " + outcome.problem);
}

}  // namespace wordfill
