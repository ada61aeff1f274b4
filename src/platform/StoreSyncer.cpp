#include "platform/StoreSyncer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/StoreFiles.h"

namespace wordfill {
namespace {

constexpr std::size_t kMaxPendingReports = 16;

std::string FailedText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + ErrnoText();
}

}  // namespace

StoreSyncer::StoreSyncer(std::filesystem::path storePath, std::filesystem::path backupPath)
    : storePath_(std::move(storePath)),
      backupPath_(std::move(backupPath)),
      backupTempPath_(backupPath_.string() + ".tmp"),
      folder_(storePath_.parent_path().empty() ? std::filesystem::path(".") : storePath_.parent_path()) {}

StoreSyncer::~StoreSyncer() {
    finish();
    // Syncs made inline after finish() keep their file too.
    if (lastSyncedFile_ >= 0) ::close(lastSyncedFile_);
}

void StoreSyncer::requestSync(std::string storeBytes) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(storeBytes);
        ++requested_;
        if (finished_) {
            // Nobody is left to do it in the background.
            noteOutcome(syncOnce(pending_));
            synced_ = requested_;
            return;
        }
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error& error) {
            // No thread to be had: this sync happens here, and the next request tries again.
            std::lock_guard lock(mutex_);
            Outcome outcome = syncOnce(pending_);
            if (outcome.problem.empty()) {
                outcome.problem =
                    "no syncer thread (" + std::string(error.what()) + "), synced on the caller's thread";
            }
            noteOutcome(outcome);
            synced_ = requested_;
            return;
        }
    }
    changed_.notify_all();
}

void StoreSyncer::waitUntilSynced() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return synced_ == requested_; });
}

void StoreSyncer::finish() {
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    finished_ = true;
    if (lastSyncedFile_ >= 0) ::close(std::exchange(lastSyncedFile_, -1));
}

std::vector<std::string> StoreSyncer::takeReports() {
    std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

void StoreSyncer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || synced_ != requested_; });
        if (synced_ == requested_) return;  // stopping, and nothing is left to sync
        uint64_t target = requested_;
        std::string bytes = std::move(pending_);
        pending_.clear();
        lock.unlock();
        Outcome outcome = syncOnce(bytes);
        lock.lock();
        noteOutcome(outcome);
        synced_ = target;
        changed_.notify_all();
    }
}

StoreSyncer::Outcome StoreSyncer::syncOnce(const std::string& storeBytes) {
    Outcome outcome;
    // The store file first. Non-blocking, so that a FIFO put in its place cannot hang the thread.
    int file = ::open(storePath_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        outcome.problem = FailedText("cannot open to sync", storePath_);
    } else if (::fsync(file) != 0) {
        outcome.problem = FailedText("fsync failed for", storePath_);
    }
    if (lastSyncedFile_ >= 0) ::close(lastSyncedFile_);
    lastSyncedFile_ = file;

    // Then the backup: a new file of its own with the same bytes, on the disk before it takes the
    // backup's name, so that the backup is whole at every moment.
    NewFileOutcome backup = WriteNewPrivateFile(backupTempPath_, storeBytes, true);
    outcome.notes = std::move(backup.notes);
    backupTempPath_ = backup.path;
    std::string backupProblem = backup.problem;
    if (backupProblem.empty()) {
        backupProblem = RenameOver(backup.path, backupPath_, outcome.notes);
        if (!backupProblem.empty()) ::unlink(backup.path.c_str());
    }
    if (outcome.problem.empty()) outcome.problem = backupProblem;

    // Makes the renames of the store file and of the backup durable.
    int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        if (outcome.problem.empty()) outcome.problem = FailedText("cannot open to sync", folder_);
        return outcome;
    }
    if (::fsync(folder) != 0 && outcome.problem.empty())
        outcome.problem = FailedText("fsync failed for", folder_);
    ::close(folder);
    return outcome;
}

void StoreSyncer::noteOutcome(const Outcome& outcome) {
    for (const std::string& note : outcome.notes) {
        if (reports_.size() < kMaxPendingReports) reports_.push_back(note);
    }
    if (outcome.problem.empty()) {
        failing_.clear();
        return;
    }
    if (outcome.problem == failing_) return;
    failing_ = outcome.problem;
    if (reports_.size() < kMaxPendingReports) reports_.push_back("sync failed: " + outcome.problem);
}

}  // namespace wordfill
