#include "platform/StoreSyncer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace wordfill {
namespace {

constexpr std::size_t kMaxPendingProblems = 16;

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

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
}

void StoreSyncer::requestSync() {
    {
        std::lock_guard lock(mutex_);
        ++requested_;
        if (finished_) {
            // Nobody is left to do it in the background.
            noteOutcome(syncOnce());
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
            std::string problem = syncOnce();
            if (problem.empty()) {
                problem =
                    "no syncer thread (" + std::string(error.what()) + "), synced on the caller's thread";
            }
            noteOutcome(problem);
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
}

std::vector<std::string> StoreSyncer::takeProblems() {
    std::lock_guard lock(mutex_);
    return std::exchange(problems_, {});
}

void StoreSyncer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || synced_ != requested_; });
        if (synced_ == requested_) return;  // stopping, and nothing is left to sync
        uint64_t target = requested_;
        lock.unlock();
        std::string problem = syncOnce();
        lock.lock();
        noteOutcome(problem);
        synced_ = target;
        changed_.notify_all();
    }
}

std::string StoreSyncer::syncOnce() const {
    std::string problem;
    // The backup becomes a hard link to the current store file first, so that the file synced below
    // cannot be swapped by a flush meanwhile. A flush may unlink the file between looking up its
    // name and linking it (ENOENT); the name then holds the newer file, so linking is tried again.
    ::unlink(backupTempPath_.c_str());
    int linked = -1;
    for (int attempt = 0; attempt < 8 && linked != 0; ++attempt) {
        linked = ::link(storePath_.c_str(), backupTempPath_.c_str());
        if (linked != 0 && errno != ENOENT) break;
    }
    if (linked != 0) problem = FailedText("cannot link the backup", backupTempPath_);

    // Without the link (a file system without hard links) the store file is at least synced itself.
    const std::filesystem::path& synced = linked == 0 ? backupTempPath_ : storePath_;
    int file = ::open(synced.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (problem.empty()) problem = FailedText("cannot open to sync", synced);
    } else {
        bool onDisk = ::fsync(file) == 0;
        if (!onDisk && problem.empty()) problem = FailedText("fsync failed for", synced);
        ::close(file);
        if (linked == 0 && onDisk && ::rename(backupTempPath_.c_str(), backupPath_.c_str()) != 0) {
            problem = FailedText("cannot rename the backup to", backupPath_);
        }
    }
    if (linked == 0) ::unlink(backupTempPath_.c_str());  // still there only when something failed

    // Makes the renames of the store file and of the backup durable.
    int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        if (problem.empty()) problem = FailedText("cannot open to sync", folder_);
        return problem;
    }
    if (::fsync(folder) != 0 && problem.empty()) problem = FailedText("fsync failed for", folder_);
    ::close(folder);
    return problem;
}

void StoreSyncer::noteOutcome(const std::string& problem) {
    if (problem.empty()) {
        failing_.clear();
        return;
    }
    if (problem == failing_) return;
    failing_ = problem;
    if (problems_.size() < kMaxPendingProblems) problems_.push_back(problem);
}

}  // namespace wordfill
