#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/MemoryPreferenceStore.h"
#include "platform/StoreSyncer.h"

namespace wordfill {

// The durable preference store: the player's progress lives in "prefs.bin" in the data folder.
//
// Reads and writes work on the copy in memory. flush() writes the whole store to a new temporary
// file beside it and renames that over the store file, so once flush() has returned a killed
// process loses nothing and the file is never half old, half new. The disk syncs happen on a
// background thread (StoreSyncer), which also keeps "prefs.bin.bak", a separate copy known to be on
// the disk, for when a power cut tears the newest file or the file is damaged in place. The files
// are the player's alone (mode 0600), and no link or file planted at one of their names is written
// through.
//
// On opening, a store file whose content fails its checks is set aside as "prefs.bin.corrupt-<time>"
// and the store starts from the backup, or empty when there is none. A store file that merely
// cannot be opened (no file descriptors left, no permission) is kept as it is: the store plays from
// the backup or from an empty store in memory and saves nothing in this run, so that the progress
// in the file is not replaced before it could be read. Every such step is logged, and canSave()
// tells the owner.
// Everything but the syncer runs on the caller's thread; the store is not shared between threads.
class FilePreferenceStore final : public MemoryPreferenceStore {
  public:
    static constexpr std::string_view kFileName = "prefs.bin";
    static constexpr std::string_view kBackupSuffix = ".bak";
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
    // could not be opened; a failed flush is logged and tried again by the next one.
    void flush() override;

    // False while the store cannot save: the data folder is no folder or cannot be written in (seen
    // on opening), the last flush failed, or the store file (or the backup it needed) could not be
    // opened, so nothing is saved in this run. True again after a flush that succeeded, except in
    // the last case, which lasts for the run.
    bool canSave() const { return saveProblem_.empty(); }
    // Why the store cannot save, for the player or a tool's error message; empty when it can.
    const std::string& saveProblem() const { return saveProblem_; }

    // Where the store lives, for tools.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& path() const { return storePath_; }
    const std::filesystem::path& backupPath() const { return backupPath_; }

    // Blocks until every flush so far reached the disk; for tools that exit right after writing.
    void waitUntilSynced() { syncer_.waitUntilSynced(); }

  private:
    void load();
    // When the store file cannot be used. `storeFileMissing` tells a first start from a lost file.
    void restoreFromBackup(bool storeFileMissing);
    // From now on nothing is written in this run.
    void hold(const std::string& reason);
    void writeOut();
    bool accepts(const std::string& key, std::size_t textBytes) const;
    void reportFlushProblem(const std::string& problem);
    void reportSyncProblems();

    const std::filesystem::path dataFolder_;
    const std::filesystem::path storePath_;
    const std::filesystem::path backupPath_;
    // May step to another name when a folder is in the way.
    std::filesystem::path tempPath_;
    bool dirty_ = false;
    // A failing flush is logged once, not on every move.
    bool flushFailing_ = false;
    // Set when the store file (or the backup it needed) could not be opened: nothing is written.
    bool held_ = false;
    bool heldFlushLogged_ = false;
    std::string saveProblem_;
    StoreSyncer syncer_;
};

}  // namespace wordfill
