#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/StoreFiles.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// The locks this process holds, by the lock file's identity, so that a second taker in the same
// process shares the lock instead of being refused by its own.
struct HeldLocks {
    std::mutex mutex;
    std::map<std::pair<dev_t, ino_t>, std::weak_ptr<const DataFolderLock>> byFile;
};

HeldLocks& Held() {
    static HeldLocks held;
    return held;
}

// Opens the lock file without following a link and without blocking (a FIFO planted at the name
// must not hang the start); read-only when the folder cannot be written but the file is there.
int OpenLockFile(const fs::path& path) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | kFlags);
    return fd;
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Take(const fs::path& folder) {
    Outcome outcome;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        outcome.problem = "cannot create the data folder " + folder.string() + ": " + error.message();
        return outcome;
    }
    const fs::path path = folder / kFileName;
    std::lock_guard<std::mutex> guard(Held().mutex);
    for (int attempt = 0;; ++attempt) {
        int fd = OpenLockFile(path);
        if (fd < 0 && errno == ELOOP && attempt == 0) {
            // A link planted at the name: removed, never followed, and a file of our own made.
            struct stat info {};
            if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::unlink(path.c_str()) == 0)
                continue;
        }
        if (fd < 0) {
            outcome.problem = "cannot open the lock file " + path.string() + ": " +
                              (errno == ELOOP ? std::string("it is a link") : ErrnoText());
            return outcome;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            const std::string why =
                S_ISREG(info.st_mode) ? "cannot stat it: " + ErrnoText() : "not a regular file";
            ::close(fd);
            outcome.problem = "cannot use the lock file " + path.string() + ": " + why;
            return outcome;
        }
        const auto key = std::make_pair(info.st_dev, info.st_ino);
        if (auto shared = Held().byFile[key].lock()) {
            ::close(fd);
            outcome.lock = std::move(shared);
            return outcome;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            ::close(fd);
            if (lockError == EWOULDBLOCK) {
                outcome.inUse = true;
                outcome.problem =
                    "the data folder " + folder.string() +
                    " is in use by another running copy of the game (only one at a time can use it)";
            } else {
                outcome.problem = "cannot lock " + path.string() + ": " +
                                  std::error_code(lockError, std::generic_category()).message();
            }
            return outcome;
        }
        // The file may have been replaced between the open and the lock; a lock on a file that no
        // longer has the name guards nothing, so it is taken again on the file that has.
        struct stat now {};
        if (::lstat(path.c_str(), &now) != 0 || now.st_dev != info.st_dev || now.st_ino != info.st_ino) {
            ::close(fd);
            if (attempt < 3) continue;
            outcome.problem = "the lock file " + path.string() + " keeps being replaced";
            return outcome;
        }
        std::shared_ptr<const DataFolderLock> lock(new DataFolderLock(fd, info.st_dev, info.st_ino));
        Held().byFile[key] = lock;
        outcome.lock = std::move(lock);
        return outcome;
    }
}

DataFolderLock::~DataFolderLock() {
    std::lock_guard<std::mutex> guard(Held().mutex);
    const auto it = Held().byFile.find({device_, inode_});
    if (it != Held().byFile.end() && it->second.expired()) Held().byFile.erase(it);
    // Closing the only descriptor of the open file drops the lock.
    ::close(fd_);
}

}  // namespace wordfill
