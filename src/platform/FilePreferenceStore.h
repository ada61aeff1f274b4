#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/DataFolderLock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/StoreSyncer.h"

namespace wordfill {

// The durable preference store: the player's progress lives in "prefs.bin" in the data folder and
// in its journal "prefs.bin.journal".
//
// Reads and writes work on the copy in memory. flush() appends the keys changed since the last
// flush as one checksummed record to the journal, a file kept open for the run, so once flush()
// has returned a killed process loses nothing, and a flush costs what changed, not what is stored.
// A background thread (StoreSyncer) syncs the journal and folds it into a fresh "prefs.bin" when it
// has grown, and keeps "prefs.bin.bak", a separate copy known to be on the disk, for when a power
// cut tears the newest file or the file is damaged in place. Closing the store folds everything
// into "prefs.bin" and its backup. The files are the player's alone (mode 0600), and no link or
// file planted at one of their names is written through. A store file without a journal, as older
// versions of the game left it, is read as it is and gets its journal.
//
// On opening, a store file whose content fails its checks is set aside as "prefs.bin.corrupt-<time>"
// and the store starts from the backup (with the journal, when it continues the backup), or empty
// when there is none. A torn or damaged record at the end of the journal is dropped with a log
// line; a journal that is unreadable or continues neither file is set aside the same way. A store
// file or journal that merely cannot be opened (no file descriptors left, no permission) is kept as
// it is: the store plays from the backup or from an empty store in memory and saves nothing in this
// run, so that the progress in the file is not replaced before it could be read. Every such step is
// logged, and canSave() tells the owner.
//
// The store holds the data folder's lock (DataFolderLock) for its life. When another process holds
// it, the store reads and writes nothing in the folder: it plays from an empty store in memory,
// inUseByAnother() tells the owner, which should stop before anything else.
// Everything but the syncer runs on the caller's thread; the store is not shared between threads.
class FilePreferenceStore final : public MemoryPreferenceStore {
  public:
    static constexpr std::string_view kFileName = "prefs.bin";
    static constexpr std::string_view kBackupSuffix = ".bak";
    static constexpr std::string_view kJournalSuffix = ".journal";
    static constexpr std::string_view kTempSuffix = ".tmp";
    static constexpr std::string_view kCorruptSuffix = ".corrupt-";

    // Opens (and creates, when missing) the data folder and reads the store from it.
    explicit FilePreferenceStore(std::filesystem::path dataFolder);
    // Flushes what is left, waits for the last sync and stops the syncer.
    ~FilePreferenceStore() override;
    FilePreferenceStore(const FilePreferenceStore&) = delete;
    FilePreferenceStore& operator=(const FilePreferenceStore&) = delete;

    void writeInt(const std::string& key, int32_t value) override;
    void writeText(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override;
    // Does nothing when nothing changed since the last flush that succeeded, or when the store file
    // could not be opened; a failed flush is logged and tried again by the next one. When the
    // journal cannot be appended to (removed, full, a failed write), the flush writes the store file
    // and a fresh journal instead.
    void flush() override;

    // False while the store cannot save: the data folder is no folder or cannot be written in (seen
    // on opening), the last flush failed, or the store file (or the backup it needed) could not be
    // opened, so nothing is saved in this run. True again after a flush that succeeded, except in
    // the last case, which lasts for the run.
    bool canSave() const { return saveProblem_.empty(); }
    // Why the store cannot save, for the player or a tool's error message; empty when it can.
    const std::string& saveProblem() const { return saveProblem_; }

    // Another running process holds the data folder: nothing was read, nothing will be written.
    bool inUseByAnother() const { return inUseByAnother_; }

    // Where the store lives, for tools.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& path() const { return storePath_; }
    const std::filesystem::path& backupPath() const { return backupPath_; }
    const std::filesystem::path& journalPath() const { return journalPath_; }

    // Blocks until every flush so far reached the disk and is folded into the store file and its
    // backup; for tools that exit right after writing.
    void waitUntilSynced() { syncer_.waitUntilSynced(); }

  private:
    struct Opened;
    void load();
    // The journal read at opening, applied over the values read from `baseBytes`, the file it
    // continues. Over the store file it is appended to from then on; over any other base the
    // store file and a fresh journal are written at once.
    void replayJournal(Opened& journal, const std::string& baseBytes, bool baseIsTheStoreFile);
    // Replays a journal begun over the empty store; false when the journal is no such journal.
    bool replayFromEmpty(Opened& journal);
    // When the store file cannot be used. `storeFileMissing` tells a first start from a lost file.
    void restoreFromBackup(bool storeFileMissing, Opened& journal);
    // From now on nothing is written in this run.
    void hold(const std::string& reason);
    void noteChange(const std::string& key, const StoreValue* before, const StoreValue* after);
    void writeOut();
    // The store file and a fresh journal written from the values in memory.
    std::string rewrite();
    bool accepts(const std::string& key, std::size_t textBytes) const;
    void flushSucceeded();
    void reportFlushProblem(const std::string& problem);
    void reportSyncProblems();

    const std::filesystem::path dataFolder_;
    const std::filesystem::path storePath_;
    const std::filesystem::path backupPath_;
    const std::filesystem::path journalPath_;
    // The keys changed since the last flush that succeeded.
    std::set<std::string> changed_;
    // The journal record of the last flush; its room is used again by the next.
    std::string record_;
    // What the store file for the values in memory would take, kept up to date with every change.
    std::size_t encodedBytes_ = 0;
    bool dirty_ = false;
    // A failing flush is logged once, not on every move.
    bool flushFailing_ = false;
    // Set when the store file (or the backup it needed) could not be opened: nothing is written.
    bool held_ = false;
    bool heldFlushLogged_ = false;
    std::string saveProblem_;
    std::shared_ptr<const DataFolderLock> folderLock_;
    bool inUseByAnother_ = false;
    StoreSyncer syncer_;
};

}  // namespace wordfill
