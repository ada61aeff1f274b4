#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace wordfill {

// The data folder has one writer: the process holding an exclusive advisory lock (flock) on
// "wordfill.lock" in it. Two copies of the game on one folder would each replace what the other
// saved, so the second one must not start. The lock lasts while any holder of it lives and is
// dropped by the kernel when the process ends, so a killed run never blocks the next. Within one
// process the lock of a folder is shared: every taker gets the same one.
class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "wordfill.lock";

    struct Outcome {
        // Held while any copy of it lives; null when the lock could not be taken.
        std::shared_ptr<const DataFolderLock> lock;
        // Another process holds the folder's lock: nothing in the folder may be read or written.
        bool inUse = false;
        // Why there is no lock, naming the folder; empty when taken.
        std::string problem;
    };

    // Creates the folder when missing and takes its lock without waiting. The lock file is created
    // for this user only; a link at its name is never followed (it is replaced by a file), and
    // anything else that is no regular file leaves the folder without a lock.
    static Outcome Take(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    DataFolderLock(int fd, dev_t device, ino_t inode) : fd_(fd), device_(device), inode_(inode) {}
    int fd_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace wordfill
