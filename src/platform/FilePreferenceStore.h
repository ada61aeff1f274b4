#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/MemoryPreferenceStore.h"
#include "platform/StoreSyncer.h"

namespace wordfill {

// The durable preference store: the player's progress lives in "prefs.bin" in the data folder.
//
// Reads and writes work on the copy in memory. flush() writes the whole store to a temporary file
// beside it and renames that over the store file, so once flush() has returned a killed process
// loses nothing and the file is never half old, half new. The disk syncs happen on a background
// thread (StoreSyncer), which also keeps "prefs.bin.bak", the last copy known to be on the disk,
// for when a power cut tears the newest file.
//
// On opening, a store file that cannot be read is set aside as "prefs.bin.corrupt-<time>" and the
// store starts from the backup, or empty when there is none; every such step is logged.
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
    // Does nothing when nothing changed since the last flush that succeeded; a failed flush is
    // logged and tried again by the next one.
    void flush() override;

    // Where the store lives, for tools.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& path() const { return storePath_; }
    const std::filesystem::path& backupPath() const { return backupPath_; }

    // Blocks until every flush so far reached the disk; for tools that exit right after writing.
    void waitUntilSynced() { syncer_.waitUntilSynced(); }

  private:
    void load();
    void restoreFromBackup();
    void writeOut();
    bool accepts(const std::string& key, std::size_t textBytes) const;
    void reportFlushProblem(const std::string& problem);
    void reportSyncProblems();

    const std::filesystem::path dataFolder_;
    const std::filesystem::path storePath_;
    const std::filesystem::path backupPath_;
    const std::filesystem::path tempPath_;
    bool dirty_ = false;
    // A failing flush is logged once, not on every move.
    bool flushFailing_ = false;
    StoreSyncer syncer_;
};

}  // namespace wordfill
