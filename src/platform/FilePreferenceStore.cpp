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

namespace wordfill {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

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
    enum class Kind { Missing, Read, Unreadable };
    Kind kind = Kind::Missing;
    std::string bytes;
    std::string problem;
};

FileContent Unreadable(std::string problem) {
    return {FileContent::Kind::Unreadable, {}, std::move(problem)};
}

// Reads at most one byte past the size limit, so an endless or huge file costs nothing more.
// Non-blocking open: a FIFO put in the file's place must not hang the start.
FileContent ReadBounded(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return {};
        return Unreadable("cannot open it: " + ErrnoText());
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Unreadable("cannot stat it: " + ErrnoText());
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
        if (got < 0) return Unreadable("cannot read it: " + ErrnoText());
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    content.bytes.resize(filled);
    return content;
}

// Writes `bytes` to `tempPath` and renames it over `path`; the problem, or empty on success.
std::string WriteAndReplace(const fs::path& tempPath, const fs::path& path, std::string_view bytes) {
    FileDescriptor file(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return "cannot create " + tempPath.string() + ": " + ErrnoText();
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            std::string problem = "cannot write " + tempPath.string() + ": " + ErrnoText();
            ::unlink(tempPath.c_str());
            return problem;
        }
        written += static_cast<std::size_t>(put);
    }
    if (!file.close()) {
        std::string problem = "cannot close " + tempPath.string() + ": " + ErrnoText();
        ::unlink(tempPath.c_str());
        return problem;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        std::string problem =
            "cannot rename " + tempPath.string() + " to " + path.string() + ": " + ErrnoText();
        ::unlink(tempPath.c_str());
        return problem;
    }
    return {};
}

std::string LocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames an unreadable file out of the way, keeping it for inspection; says where it went.
std::string SetAside(const fs::path& path) {
    std::string base = path.string() + std::string(FilePreferenceStore::kCorruptSuffix) + LocalTimestamp();
    std::string target = base;
    std::error_code error;
    for (int copy = 2; copy < 1000 && fs::symlink_status(target, error).type() != fs::file_type::not_found;
         ++copy) {
        target = base + "-" + std::to_string(copy);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) return "it could not be set aside: " + ErrnoText();
    return "set aside as " + target;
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
    if (dirty_) writeOut();
}

void FilePreferenceStore::writeOut() {
    std::string bytes = EncodeStoreFile(values_);
    if (bytes.size() > kStoreMaxFileBytes) {
        reportFlushProblem("the store needs " + std::to_string(bytes.size()) + " bytes, over the limit of " +
                           std::to_string(kStoreMaxFileBytes));
        return;
    }
    std::string problem = WriteAndReplace(tempPath_, storePath_, bytes);
    if (!problem.empty()) {
        reportFlushProblem(problem);
        return;
    }
    if (flushFailing_) Log("store: flushing " + storePath_.string() + " works again");
    flushFailing_ = false;
    dirty_ = false;
    syncer_.requestSync();
}

void FilePreferenceStore::load() {
    std::error_code error;
    fs::create_directories(dataFolder_, error);
    if (error) Log("store: cannot create the data folder " + dataFolder_.string() + ": " + error.message());

    FileContent content = ReadBounded(storePath_);
    if (content.kind == FileContent::Kind::Read) {
        StoreDecodeResult decoded = DecodeStoreFile(content.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            return;
        }
        content = Unreadable(decoded.problem);
    }
    if (content.kind == FileContent::Kind::Missing) {
        if (!fs::exists(backupPath_, error)) {
            Log("store: no store file at " + storePath_.string() + " yet, starting with an empty store");
            return;
        }
        Log("store: the store file " + storePath_.string() + " is missing but its backup is there");
    } else {
        Log("store: the store file " + storePath_.string() + " is unreadable (" + content.problem + "); " +
            SetAside(storePath_));
    }
    restoreFromBackup();
}

void FilePreferenceStore::restoreFromBackup() {
    FileContent backup = ReadBounded(backupPath_);
    if (backup.kind == FileContent::Kind::Missing) {
        Log("store: there is no backup " + backupPath_.string() + "; starting with an empty store");
        return;
    }
    if (backup.kind == FileContent::Kind::Read) {
        StoreDecodeResult decoded = DecodeStoreFile(backup.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            Log("store: restored " + std::to_string(values_.size()) + " keys from the backup " +
                backupPath_.string());
            // The restored values are the store file again at once.
            dirty_ = true;
            writeOut();
            return;
        }
        backup = Unreadable(decoded.problem);
    }
    Log("store: the backup " + backupPath_.string() + " is unreadable too (" + backup.problem + "); " +
        SetAside(backupPath_) + "; starting with an empty store");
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
}

void FilePreferenceStore::reportSyncProblems() {
    for (const std::string& problem : syncer_.takeProblems()) Log("store: sync failed: " + problem);
}

}  // namespace wordfill
