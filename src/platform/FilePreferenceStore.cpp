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
#include "platform/StoreJournalFormat.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// A file as found at opening. Unopenable: the file could not be opened or read for reasons outside
// it (no descriptors left, no permission); nothing is known about its content. Unreadable: its
// content or kind failed the checks.
struct FileContent {
    enum class Kind { Missing, Read, Unopenable, Unreadable };
    FileContent() = default;
    FileContent(Kind kind, std::string problem) : kind(kind), problem(std::move(problem)) {}
    // Delegating to the assignment works because the field initialisers have already set fd to -1,
    // so there is nothing to close.
    FileContent(FileContent&& other) noexcept { *this = std::move(other); }
    FileContent& operator=(FileContent&& other) noexcept {
        closeFile();
        kind = other.kind;
        bytes = std::move(other.bytes);
        problem = std::move(other.problem);
        linksAndOwnerFit = other.linksAndOwnerFit;
        // Leaves -1 behind, so that just one of the two objects closes the descriptor.
        fd = std::exchange(other.fd, -1);
        return *this;
    }
    ~FileContent() { closeFile(); }
    void closeFile() {
        if (fd >= 0) ::close(std::exchange(fd, -1));
    }

    Kind kind = Kind::Missing;
    std::string bytes;
    std::string problem;
    // The file has no other name and is this user's: safe to write into.
    bool linksAndOwnerFit = false;
    // Owned by this object; -1 means nothing is open. It stays open after reading so that the
    // journal can be appended to through it.
    int fd = -1;
};

FileContent Unreadable(std::string problem) {
    return {FileContent::Kind::Unreadable, std::move(problem)};
}

FileContent Unopenable(std::string problem) {
    return {FileContent::Kind::Unopenable, std::move(problem)};
}

// Reads at most one byte past `limit`, so an endless or huge file costs nothing more.
// Non-blocking open: a FIFO put in the file's place must not hang the start.
FileContent ReadBounded(const fs::path& path, std::size_t limit, int flags = O_RDONLY) {
    FileContent content;
    content.fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (content.fd < 0) {
        // An absent file is an ordinary case: kind still has its initial value, Missing.
        if (errno == ENOENT) return content;
        // With O_NOFOLLOW, which load passes for the journal, a symbolic link as the last path
        // component fails with ELOOP.
        if (errno == ELOOP) return Unreadable("a link");
        // Opening a folder for writing fails here; for reading it succeeds, and the S_ISREG check
        // below turns it away.
        if (errno == EISDIR) return Unreadable("not a regular file");
        return Unopenable(ErrnoText());
    }
    struct stat info {};
    if (::fstat(content.fd, &info) != 0) return Unopenable("cannot stat it: " + ErrnoText());
    if (!S_ISREG(info.st_mode)) return Unreadable("not a regular file");
    if (static_cast<uint64_t>(info.st_size) > limit) {
        return Unreadable("too large: " + std::to_string(info.st_size) + " bytes, the limit is " +
                          std::to_string(limit));
    }
    content.linksAndOwnerFit = info.st_nlink == 1 && info.st_uid == ::geteuid();
    // One byte more than the file holds shows that it ended; it may have grown since fstat.
    const std::size_t readLimit = limit + 1;
    content.kind = FileContent::Kind::Read;
    // For a file of 100 bytes the buffer has 101: one read can fill 100 and the next returns 0,
    // which ends the loop. If the file grew meanwhile, the buffer fills up and doubles to 202, and
    // so on up to readLimit.
    content.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.bytes.size()) {
            if (filled == readLimit) break;
            content.bytes.resize(std::min(readLimit, filled * 2));
        }
        ssize_t got = ::read(content.fd, content.bytes.data() + filled, content.bytes.size() - filled);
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
    // AT_EACCESS checks with the effective user, the one that opening files goes by. Creating a
    // file in a folder takes both write and search permission.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return "cannot write in it: " + ErrnoText();
    }
    return {};
}

std::string Shortened(const std::string& key) {
    constexpr std::size_t kShownBytes = 40;
    return key.size() <= kShownBytes ? key : key.substr(0, kShownBytes) + "...";
}

// Whether `target` is `from` before or after one of `records`, replayed in order.
bool ReachedOnTheWay(const StoreValues& target, StoreValues from, const std::vector<StoreChanges>& records) {
    // `from` is a copy, so the replay here leaves the caller's base as it was for the real replay.
    if (from == target) return true;
    for (const StoreChanges& changes : records) {
        ApplyStoreChanges(from, changes);
        if (from == target) return true;
    }
    return false;
}

}  // namespace

// The journal's file together with what was decoded from it. load replaces `file` with an
// Unreadable one when decoding fails, so after that usable() stands for both steps.
struct FilePreferenceStore::Opened {
    FileContent file;
    StoreJournalDecodeResult journal;
    bool usable() const { return file.kind == FileContent::Kind::Read; }
};

FilePreferenceStore::FilePreferenceStore(fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)),
      storePath_(dataFolder_ / kFileName),
      backupPath_(storePath_.string() + std::string(kBackupSuffix)),
      journalPath_(storePath_.string() + std::string(kJournalSuffix)),
      syncer_(storePath_, backupPath_, journalPath_) {
    // The lock comes before anything in the folder is read: a folder in use is left untouched.
    DataFolderLock::Outcome lock = DataFolderLock::Take(dataFolder_);
    folderLock_ = std::move(lock.lock);
    if (lock.inUse) {
        inUseByAnother_ = true;
        Log("store: " + lock.problem + "; nothing is read or written");
        hold(lock.problem);
        return;
    }
    std::error_code error;
    if (!folderLock_ && fs::is_directory(dataFolder_, error)) {
        Log("store: " + lock.problem + "; going on without the lock");
    }
    load();
    for (const auto& [key, value] : values_) encodedBytes_ += StoreEntryBytes(key, value);
}

// Reports are taken once more after finish, so that problems it meets are still logged.
FilePreferenceStore::~FilePreferenceStore() {
    flush();
    syncer_.finish();
    reportSyncProblems();
}

// Has to run before values_ is changed, because `before` points at the value inside the map. A
// null `before` means a new key, a null `after` a removed one. An entry that goes from 20 to 26
// encoded bytes adds 6 to encodedBytes_.
void FilePreferenceStore::noteChange(const std::string& key, const StoreValue* before, const StoreValue* after) {
    if (before) encodedBytes_ -= StoreEntryBytes(key, *before);
    if (after) encodedBytes_ += StoreEntryBytes(key, *after);
    changed_.insert(key);
    dirty_ = true;
}

void FilePreferenceStore::writeInt(const std::string& key, int32_t value) {
    auto it = values_.find(key);
    // Writing the same number again leaves the store clean. A text under this key compares
    // unequal, being another alternative of the variant, and is replaced.
    if (it != values_.end() && it->second == StoreValue(value)) return;
    if (!accepts(key, 0)) return;
    const StoreValue after(value);
    if (it != values_.end()) {
        noteChange(key, &it->second, &after);
        it->second = after;
    } else {
        noteChange(key, nullptr, &after);
        values_.emplace(key, after);
    }
}

void FilePreferenceStore::writeText(const std::string& key, const std::string& text) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        const auto* stored = std::get_if<std::string>(&it->second);
        // `stored` is null when the key holds a number; the text then replaces it.
        if (stored && *stored == text) return;
    }
    if (!accepts(key, text.size())) return;
    StoreValue after(text);
    if (it != values_.end()) {
        noteChange(key, &it->second, &after);
        it->second = std::move(after);
    } else {
        noteChange(key, nullptr, &after);
        values_.emplace(key, std::move(after));
    }
}

void FilePreferenceStore::remove(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The key goes into changed_ although it leaves values_; writeOut takes a changed key without
    // a value as a removal.
    noteChange(key, &it->second, nullptr);
    values_.erase(it);
}

void FilePreferenceStore::flush() {
    ++flushCount;
    reportSyncProblems();
    if (!dirty_) return;
    // dirty_ stays true and the changes stay in memory. The message is logged for the first such
    // flush only.
    if (held_) {
        if (!heldFlushLogged_) Log("store: not saved: " + saveProblem_);
        heldFlushLogged_ = true;
        return;
    }
    writeOut();
}

void FilePreferenceStore::writeOut() {
    const std::size_t fileBytes = kStoreFileHeaderBytes + encodedBytes_ + kStoreFileChecksumBytes;
    if (fileBytes > kStoreMaxFileBytes) {
        reportFlushProblem(StoreTooLargeProblem(fileBytes));
        return;
    }
    // The record is built in room kept from the last flush: no allocation while the game plays.
    record_.clear();
    AppendStoreJournalRecord(record_, changed_, values_);
    StoreSyncer::AppendOutcome appended = syncer_.append(record_);
    if (appended.appended) {
        flushSucceeded();
        return;
    }
    const std::string& journalProblem = appended.problem;
    std::string problem = rewrite();
    if (!problem.empty()) {
        reportFlushProblem(problem);
        return;
    }
    if (!journalProblem.empty()) {
        Log("store: " + journalProblem + "; wrote the store file " + storePath_.string() + " anew");
    }
    flushSucceeded();
}

std::string FilePreferenceStore::rewrite() {
    std::vector<std::string> notes;
    std::string problem = syncer_.rewrite(values_, notes);
    for (const std::string& note : notes) Log("store: " + note);
    return problem;
}

void FilePreferenceStore::flushSucceeded() {
    if (flushFailing_) Log("store: flushing " + storePath_.string() + " works again");
    flushFailing_ = false;
    saveProblem_.clear();
    // The changes may be forgotten only now. After a failure dirty_ and changed_ have to remain,
    // so that the next flush carries the old changes along with the newer ones.
    dirty_ = false;
    changed_.clear();
}

// The journal is read before the store file, since the base it names decides whether its records
// belong over the store file, the backup or the empty store.
void FilePreferenceStore::load() {
    std::error_code error;
    fs::create_directories(dataFolder_, error);
    if (error) Log("store: cannot create the data folder " + dataFolder_.string() + ": " + error.message());
    std::string folderProblem = DataFolderProblem(dataFolder_);
    if (!folderProblem.empty()) {
        // This does not hold the store: later flushes still try, and one that succeeds clears
        // saveProblem_.
        saveProblem_ = "cannot save in the data folder " + dataFolder_.string() + ": " + folderProblem;
        Log("store: " + saveProblem_);
        // Nothing can be below something that is no folder: the store plays from memory.
        if (!fs::is_directory(dataFolder_, error)) return;
    }

    // The journal is opened for writing too: when it continues the store file, the flushes of this
    // run go on appending to it.
    Opened journal{ReadBounded(journalPath_, kStoreMaxJournalBytes, O_RDWR | O_NOFOLLOW), {}};
    if (journal.usable()) {
        journal.journal = DecodeStoreJournal(journal.file.bytes);
        // The assignment closes the descriptor and makes usable() false, so the records are
        // ignored from here on.
        if (!journal.journal.ok) journal.file = Unreadable(journal.journal.problem);
    }
    if (journal.file.kind == FileContent::Kind::Unopenable) {
        Log("store: the journal " + journalPath_.string() + " cannot be opened now (" + journal.file.problem +
            "); it is kept as it is");
        // The values loaded below may lack the newest changes, which only the journal has. Holding
        // keeps this run from writing a store without them.
        hold("the journal " + journalPath_.string() + " could not be opened (" + journal.file.problem + ")");
    } else if (journal.file.kind == FileContent::Kind::Unreadable) {
        Log("store: the journal " + journalPath_.string() + " is unreadable (" + journal.file.problem + "); " +
            SetAside(journalPath_));
    }

    FileContent content = ReadBounded(storePath_, kStoreMaxFileBytes);
    if (content.kind == FileContent::Kind::Read) {
        StoreDecodeResult decoded = DecodeStoreFile(content.bytes);
        if (decoded.ok) {
            values_ = std::move(decoded.values);
            // The base is named by an id taken from the file's bytes, so the records are replayed
            // only over the content they were written for.
            if (journal.usable() && journal.journal.base == StoreFileIdOf(content.bytes)) {
                replayJournal(journal, content.bytes, true);
                return;
            }
            if (journal.usable()) {
                // A fold cut short after the new store file took its name leaves the journal still
                // continuing the backup (or the empty store of a first start); the store file is
                // then that base with some of the journal's records, and the base with all of them
                // holds more. A store file that is no such step was put there by someone else and
                // is taken as it is.
                const std::string& empty = EmptyStoreFileBytes();
                FileContent backup = ReadBounded(backupPath_, kStoreMaxFileBytes);
                StoreDecodeResult base;
                std::string baseBytes;
                if (journal.journal.base == StoreFileIdOf(empty)) {
                    base.ok = true;
                    baseBytes = empty;
                } else if (backup.kind == FileContent::Kind::Read &&
                           journal.journal.base == StoreFileIdOf(backup.bytes)) {
                    base = DecodeStoreFile(backup.bytes);
                    baseBytes = backup.bytes;
                }
                // Example: the backup has a=1, the journal sets a=2 and then b=5, and the store
                // file has a=2. The store file matches the state after the first record, so the
                // base with both records gives a=2, b=5; keeping the store file would lose b.
                if (base.ok && ReachedOnTheWay(values_, base.values, journal.journal.records)) {
                    values_ = std::move(base.values);
                    replayJournal(journal, baseBytes, false);
                    return;
                }
                journal.file.closeFile();
                Log("store: the journal " + journalPath_.string() +
                    " continues neither the store file nor its backup; " + SetAside(journalPath_));
            }
            // A store file without a journal (as older versions left it) gets one here.
            if (!held_ && !rewrite().empty()) dirty_ = true;
            return;
        }
        // Content that was read but did not decode takes the same way as a file of the wrong kind.
        content = Unreadable(decoded.problem);
    }
    if (content.kind == FileContent::Kind::Unopenable) {
        Log("store: the store file " + storePath_.string() + " cannot be opened now (" + content.problem +
            "); it is kept as it is");
        // If the journal has already caused a hold, its reason is the one kept.
        if (!held_) {
            hold("the store file " + storePath_.string() + " could not be opened (" + content.problem + ")");
        }
    } else if (content.kind == FileContent::Kind::Unreadable) {
        Log("store: the store file " + storePath_.string() + " is unreadable (" + content.problem + "); " +
            SetAside(storePath_));
    }
    restoreFromBackup(content.kind == FileContent::Kind::Missing, journal);
}

// values_ must already hold the base that the records continue. baseIsTheStoreFile tells whether
// that base is what the store file holds now. Only then may the journal go on being appended to;
// otherwise it would continue a different file from the one the next start finds.
void FilePreferenceStore::replayJournal(Opened& journal, const std::string& baseBytes, bool baseIsTheStoreFile) {
    const StoreJournalDecodeResult& read = journal.journal;
    for (const StoreChanges& changes : read.records) ApplyStoreChanges(values_, changes);
    if (!read.problem.empty()) {
        Log("store: dropped the end of the journal " + journalPath_.string() + " (" + read.problem + "); the " +
            std::to_string(read.records.size()) + " records before it are kept");
    }
    // The replayed values can be played with, but a held store leaves its files alone.
    if (held_) return;
    // The conditions below are tested in order, so the file is cut only once it is known to fit.
    // With 500 bytes read and 460 of them in whole records, it is cut to 460, and the next record
    // starts right after the last whole one.
    FileContent& file = journal.file;
    // Appending goes on where the whole records end, in a file that is the player's alone;
    // anything else is replaced by a fresh journal.
    if (baseIsTheStoreFile && file.linksAndOwnerFit &&
        (read.wholeBytes == file.bytes.size() ||
         ::ftruncate(file.fd, static_cast<off_t>(read.wholeBytes)) == 0) &&
        AppendFromNowOn(file.fd, journalPath_).empty()) {
        FileContent backup = ReadBounded(backupPath_, kStoreMaxFileBytes);
        const bool backupHoldsIt = backup.kind == FileContent::Kind::Read && backup.bytes == baseBytes;
        // Hands the descriptor over and leaves -1 behind, so that destroying `journal` does not
        // close it.
        syncer_.adoptJournal(std::exchange(file.fd, -1), read.wholeBytes, baseBytes, values_, backupHoldsIt);
        return;
    }
    file.closeFile();
    // Without dirty_ the next flush would return early, and the replayed values would not be
    // written until some key changed.
    if (!rewrite().empty()) dirty_ = true;
}

bool FilePreferenceStore::replayFromEmpty(Opened& journal) {
    // A journal begun over the empty store of a first start holds every change since: it needs no
    // store file to be replayed over.
    const std::string& empty = EmptyStoreFileBytes();
    if (!journal.usable() || journal.journal.base != StoreFileIdOf(empty)) return false;
    values_.clear();
    // Passing false makes replayJournal write a new store file, unless the store is held, because
    // this base is not what the store file holds.
    replayJournal(journal, empty, false);
    return true;
}

// Reached when the store file gave no values. It tries the journal begun over the empty store,
// then the backup with the journal that continues it, and last an empty store. storeFileMissing
// affects only what is logged.
void FilePreferenceStore::restoreFromBackup(bool storeFileMissing, Opened& journal) {
    const std::string memoryOnly = "; playing from an empty store in memory, nothing is saved in this run";
    auto setJournalAside = [&] {
        // A journal that was missing, or that load found unusable, needs nothing more here.
        if (!journal.usable()) return;
        journal.file.closeFile();
        Log("store: the journal " + journalPath_.string() + " continues a store file that is lost; " +
            SetAside(journalPath_));
    };
    if (replayFromEmpty(journal)) {
        if (!storeFileMissing) {
            Log("store: the journal " + journalPath_.string() + " holds every change since the store was empty; "
                "restored " + std::to_string(values_.size()) + " keys from it");
        }
        return;
    }
    FileContent backup = ReadBounded(backupPath_, kStoreMaxFileBytes);
    if (backup.kind == FileContent::Kind::Missing) {
        if (storeFileMissing) {
            Log("store: no store file at " + storePath_.string() + " yet, starting with an empty store");
        } else {
            Log("store: there is no backup " + backupPath_.string() + "; starting with an empty store" +
                (held_ ? memoryOnly : ""));
        }
        setJournalAside();
        // Writes a store file at once, even for an empty store; if that fails, the next flush
        // tries again.
        if (!held_ && !rewrite().empty()) dirty_ = true;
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
            bool replayed = false;
            if (journal.usable() && journal.journal.base == StoreFileIdOf(backup.bytes)) {
                Log("store: and " + std::to_string(journal.journal.records.size()) +
                    " flushes after it from the journal " + journalPath_.string());
                replayJournal(journal, backup.bytes, false);
                replayed = true;
            } else {
                setJournalAside();
            }
            if (held_) {
                Log("store: playing from the backup; nothing is saved in this run, so that the store file is "
                    "not replaced before it could be read");
                return;
            }
            // The restored values are the store file again at once.
            if (!replayed && !rewrite().empty()) dirty_ = true;
            return;
        }
        backup = Unreadable(decoded.problem);
    }
    Log("store: the backup " + backupPath_.string() + " is unreadable too (" + backup.problem + "); " +
        SetAside(backupPath_) + "; starting with an empty store" + (held_ ? memoryOnly : ""));
    setJournalAside();
    if (!held_ && !rewrite().empty()) dirty_ = true;
}

// Nothing below clears held_, so a hold outlasts later successes. flush and each loading step that
// would rewrite the store test it first.
void FilePreferenceStore::hold(const std::string& reason) {
    held_ = true;
    saveProblem_ = reason + ", so nothing is saved until the game starts again";
}

// When this refuses, the callers return before noteChange, so the earlier value and the size count
// stay as they were.
bool FilePreferenceStore::accepts(const std::string& key, std::size_t textBytes) const {
    std::string problem = StoreEntryProblem(key, textBytes);
    if (problem.empty()) return true;
    Log("store: not stored under \"" + Shortened(key) + "\": " + problem);
    return false;
}

// Only the first failure in a row is logged, while saveProblem_ is set each time and so names the
// latest.
void FilePreferenceStore::reportFlushProblem(const std::string& problem) {
    if (!flushFailing_) Log("store: flush failed, keeping the values in memory to try again: " + problem);
    flushFailing_ = true;
    saveProblem_ = "the last flush failed: " + problem;
}

// Runs at the start of each flush and on destruction, so a problem met between flushes shows up in
// the log later than it happened.
void FilePreferenceStore::reportSyncProblems() {
    for (const std::string& line : syncer_.takeReports()) Log("store: " + line);
}

}  // namespace wordfill
