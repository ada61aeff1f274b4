#include "platform/FilePreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreFiles.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

struct FileContent {
    // Unopenable: the file could not be opened or read for reasons outside it (no descriptors
    // left, no permission); nothing is known about its content. Unreadable: its content or kind
    // failed the checks.
    enum class Kind { Missing, Read, Unopenable, Unreadable };
    Kind kind = Kind::Missing;
    std::string bytes;
    std::string problem;
};

FileContent Unreadable(std::string problem) {
    return {FileContent::Kind::Unreadable, {}, std::move(problem)};
}

FileContent Unopenable(std::string problem) {
    return {FileContent::Kind::Unopenable, {}, std::move(problem)};
}

// Reads at most one byte past the size limit, so an endless or huge file costs nothing more.
// Non-blocking open: a FIFO put in the file's place must not hang the start.
FileContent ReadBounded(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return {};
        return Unopenable(ErrnoText());
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Unopenable("cannot stat it: " + ErrnoText());
    if (!S_ISREG(info.st_mode)) return Unreadable("not a regular file");
    if (static_cast<uint64_t>(info.st_size) > kStoreMaxFileBytes) {
        return Unreadable("too large: " + std::to_string(info.st_size) + " bytes, the limit is " +
                          std::to_string(kStoreMaxFileBytes));
    }
    // One byte more than the file holds shows that it ended; it may have grown since fstat.
    constexpr std::size_t kReadLimit = kStoreMaxFileBytes + 1;
    FileContent content;
    content.kind = FileContent::Kind::Read;
    content.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled == kReadLimit) break;
            content.bytes.resize(std::min(kReadLimit, filled * 2));
        }
        ssize_t got = ::read(file.get(), content.bytes.data() + filled, content.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Unopenable("cannot read it: " + ErrnoText());
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    content.bytes.resize(filled);
    return content;
}

// Why nothing can be saved in the data folder, or empty when it looks usable.
std::string DataFolderProblem(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return "cannot reach it: " + ErrnoText();
    if (!S_ISDIR(info.st_mode)) return "it is not a folder";
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return "cannot write in it: " + ErrnoText();
    }
    return {};
}

std::string Shortened(const std::string& key) {
    constexpr std::size_t kShownBytes = 40;
    return key.size() <= kShownBytes ? key : key.substr(0, kShownBytes) + "...";
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)),
      storePath_(dataFolder_ / kFileName),
      backupPath_(storePath_.string() + std::string(kBackupSuffix)),
      tempPath_(storePath_.string() + std::string(kTempSuffix)),
      syncer_(storePath_, backupPath_) {
    load();
}

FilePreferenceStore::~FilePreferenceStore() {
    flush();
    syncer_.finish();
    reportSyncProblems();
}

void FilePreferenceStore::writeInt(const std::string& key, int32_t value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == StoreValue(value)) return;
    if (!accepts(key, 0)) return;
    values_[key] = value;
    dirty_ = true;
}

void FilePreferenceStore::writeText(const std::string& key, const std::string& text) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        const auto* stored = std::get_if<std::string>(&it->second);
        if (stored && *stored == text) return;
    }
    if (!accepts(key, text.size())) return;
    values_[key] = text;
    dirty_ = true;
}

void FilePreferenceStore::remove(const std::string& key) {
    if (values_.erase(key) != 0) dirty_ = true;
}

void FilePreferenceStore::flush() {
    ++flushCount;
    reportSyncProblems();
    if (!dirty_) return;
    if (held_) {
        if (!heldFlushLogged_) Log("store: not saved: " + saveProblem_);
        heldFlushLogged_ = true;
        return;
    }
    writeOut();
}

void FilePreferenceStore::writeOut() {
    std::string bytes = EncodeStoreFile(values_);
    if (bytes.size() > kStoreMaxFileBytes) {
        reportFlushProblem("the store needs " + std::to_string(bytes.size()) + " bytes, over the limit of " +
                           std::to_string(kStoreMaxFileBytes));
        return;
    }
    NewFileOutcome temp = WriteNewPrivateFile(tempPath_, bytes, false);
    for (const std::string& note : temp.notes) Log("store: " + note);
    // A name that worked is kept, so that a folder in the way is stepped around once.
    tempPath_ = temp.path;
    std::string problem = temp.problem;
    if (problem.empty()) {
        std::vector<std::string> notes;
        problem = RenameOver(temp.path, storePath_, notes);
        for (const std::string& note : notes) Log("store: " + note);
        if (!problem.empty()) ::unlink(temp.path.c_str());
    }
    if (!problem.empty()) {
        reportFlushProblem(problem);
        return;
    }
    if (flushFailing_) Log("store: flushing " + storePath_.string() + " works again");
    flushFailing_ = false;
    saveProblem_.clear();
    dirty_ = false;
    syncer_.requestSync(std::move(bytes));
}

void FilePreferenceStore::load() {
    std::error_code error;
    fs::create_directories(dataFolder_, error);
    if (error) Log("store: cannot create the data folder " + dataFolder_.string() + ": " + error.message());
    std::string folderProblem = DataFolderProblem(dataFolder_);
    if (!folderProblem.empty()) {
        saveProblem_ = "cannot save in the data folder " + dataFolder_.string() + ": " + folderProblem;
        Log("store: " + saveProblem_);
        // Nothing can be below something that is no folder: the store plays from memory.
        if (!fs::is_directory(dataFolder_, error)) return;
    }

    FileContent content = ReadBounded(storePath_);
    if (content.kind == FileContent::Kind::Read) {
        StoreDecodeResult decoded = DecodeStoreFile(content.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            return;
        }
        content = Unreadable(decoded.problem);
    }
    if (content.kind == FileContent::Kind::Unopenable) {
        Log("store: the store file " + storePath_.string() + " cannot be opened now (" + content.problem +
            "); it is kept as it is");
        hold("the store file " + storePath_.string() + " could not be opened (" + content.problem + ")");
    } else if (content.kind == FileContent::Kind::Unreadable) {
        Log("store: the store file " + storePath_.string() + " is unreadable (" + content.problem + "); " +
            SetAside(storePath_));
    }
    restoreFromBackup(content.kind == FileContent::Kind::Missing);
}

void FilePreferenceStore::restoreFromBackup(bool storeFileMissing) {
    const std::string memoryOnly = "; playing from an empty store in memory, nothing is saved in this run";
    FileContent backup = ReadBounded(backupPath_);
    if (backup.kind == FileContent::Kind::Missing) {
        if (storeFileMissing) {
            Log("store: no store file at " + storePath_.string() + " yet, starting with an empty store");
        } else {
            Log("store: there is no backup " + backupPath_.string() + "; starting with an empty store" +
                (held_ ? memoryOnly : ""));
        }
        return;
    }
    if (storeFileMissing) {
        Log("store: the store file " + storePath_.string() + " is missing but its backup is there");
    }
    if (backup.kind == FileContent::Kind::Unopenable) {
        // The backup may hold the progress: a new store file must not take its place.
        Log("store: the backup " + backupPath_.string() + " cannot be opened now (" + backup.problem +
            "); it is kept as it is" + memoryOnly);
        if (!held_)
            hold("the backup " + backupPath_.string() + " could not be opened (" + backup.problem + ")");
        return;
    }
    if (backup.kind == FileContent::Kind::Read) {
        StoreDecodeResult decoded = DecodeStoreFile(backup.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            Log("store: restored " + std::to_string(values_.size()) + " keys from the backup " +
                backupPath_.string());
            if (held_) {
                Log("store: playing from the backup; nothing is saved in this run, so that the store file is "
                    "not replaced before it could be read");
                return;
            }
            // The restored values are the store file again at once.
            dirty_ = true;
            writeOut();
            return;
        }
        backup = Unreadable(decoded.problem);
    }
    Log("store: the backup " + backupPath_.string() + " is unreadable too (" + backup.problem + "); " +
        SetAside(backupPath_) + "; starting with an empty store" + (held_ ? memoryOnly : ""));
}

void FilePreferenceStore::hold(const std::string& reason) {
    held_ = true;
    saveProblem_ = reason + ", so nothing is saved until the game starts again";
}

bool FilePreferenceStore::accepts(const std::string& key, std::size_t textBytes) const {
    std::string problem = StoreEntryProblem(key, textBytes);
    if (problem.empty()) return true;
    Log("store: not stored under \"" + Shortened(key) + "\": " + problem);
    return false;
}

void FilePreferenceStore::reportFlushProblem(const std::string& problem) {
    if (!flushFailing_) Log("store: flush failed, keeping the values in memory to try again: " + problem);
    flushFailing_ = true;
    saveProblem_ = "the last flush failed: " + problem;
}

void FilePreferenceStore::reportSyncProblems() {
    for (const std::string& line : syncer_.takeReports()) Log("store: " + line);
}

}  // namespace wordfill
