#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/StoreFiles.h"
#include "platform/StoreJournalFormat.h"

namespace wordfill {

// Keeps the store's files: the store file, its journal and its backup.
//
// A flush on the main thread only appends one record to the journal, a file kept open for the
// run: once append() has returned, a killed process loses nothing. A background thread then syncs
// the journal and, when it has grown, folds it into a fresh store file: written, synced, renamed
// into place, the folder synced, then a fresh journal naming that file takes the journal's name and
// the backup gets a copy of the same bytes. At every moment the journal continues either the store
// file or the backup, so that a reader finds the base it was written over; and the backup is a
// separate copy on the disk for when the store file is torn by a power cut or damaged in place.
class StoreSyncer {
  public:
    StoreSyncer(std::filesystem::path storePath, std::filesystem::path backupPath,
                std::filesystem::path journalPath);
    // Folds what is left into the store file, then stops the thread.
    ~StoreSyncer();
    StoreSyncer(const StoreSyncer&) = delete;
    StoreSyncer& operator=(const StoreSyncer&) = delete;

    // At opening: the journal at its name, open for writing as `fd` and `wholeBytes` long, continues
    // `storeFileBytes`, the store file at its name, and `values` is what both hold together. Takes
    // `fd`. `backupHoldsIt`: the backup holds the same bytes as the store file.
    void adoptJournal(int fd, uint64_t wholeBytes, std::string storeFileBytes, StoreValues values,
                      bool backupHoldsIt);
    // Writes `values` as the store file and starts an empty journal over it, on the caller's
    // thread; the syncer then makes both durable and writes the backup. The problem, or empty; log
    // lines go to `notes`.
    std::string rewrite(const StoreValues& values, std::vector<std::string>& notes);
    struct AppendOutcome {
        // Appended: `record` is in the journal. Otherwise there was no journal to append to
        // (before adoptJournal() or rewrite(), and after an append failed, until the next
        // rewrite()) when `problem` is empty, or this append failed.
        bool appended = false;
        std::string problem;
    };
    // Cheap: appends one whole record (see AppendStoreJournalRecord) to the journal, hands a copy
    // of it to the syncer thread (started on first use) and returns, without waiting for that
    // thread. While appends keep coming the thread looks for them every few milliseconds by
    // itself, so that an append at the game's pace wakes nobody; after a quiet spell it sleeps and
    // the next append wakes it.
    AppendOutcome append(std::string_view record);
    // Blocks until everything appended so far is on the disk and folded into the store file and
    // the backup.
    void waitUntilSynced();
    // Folds what is left into the store file and the backup, then stops the thread. Later appends
    // are synced at once, inline.
    void finish();
    // Log lines since the last call (failed syncs, folders that stood in the way); the caller logs
    // them on its own thread. Takes no lock while there are none.
    std::vector<std::string> takeReports();

  private:
    struct Outcome {
        std::string problem;
        std::vector<std::string> notes;
    };
    void run();
    // Wakes the thread, starting it when there is none; with no thread to be had, or after
    // finish(), the round runs here. Without `evenWhileNapping` a thread that naps is left to find
    // the request by itself. Called with `lock` held on mutex_; returns with it let go.
    void wake(std::unique_lock<std::mutex>& lock, bool evenWhileNapping = true);
    // One round: the journal synced, and folded into the store file when asked or grown. Called
    // with neither mutex held.
    void syncRound();
    // Called with filesMutex_ held.
    std::string compact(std::vector<std::string>& notes);
    // Writes `bytes` to a temporary file (`temp` may step to another name), syncs it and renames it
    // to `target`. Called with filesMutex_ held.
    std::string replaceDurably(std::filesystem::path& temp, const std::filesystem::path& target,
                               const std::string& bytes, bool sync, std::vector<std::string>& notes);
    std::string syncFolder();
    // A new journal, not yet in place, begun with the header over the store file `storeBytes`;
    // file.fd < 0 or a problem when it could not be made (a file made is then gone again).
    struct NewJournal {
        CreatedFile file;
        std::string header;
        std::string problem;
    };
    NewJournal startJournal(const std::string& storeBytes, std::vector<std::string>& notes);
    // Whether there is anything to fold into the store file. Called with mutex_ held.
    bool needsFold() const;
    // Called with mutex_ held.
    void noteOutcome(const Outcome& outcome);
    // A log line for takeReports(); called with mutex_ held.
    void report(std::string line);

    const std::filesystem::path storePath_;
    const std::filesystem::path backupPath_;
    const std::filesystem::path journalPath_;
    const std::filesystem::path folder_;

    // Held by whoever replaces the files (a round of the syncer, or rewrite()); guards what
    // follows up to mutex_.
    std::mutex filesMutex_;
    // Temporary names; they may step to others when a folder is in the way.
    std::filesystem::path storeTempPath_;
    std::filesystem::path backupTempPath_;
    std::filesystem::path journalTempPath_;
    // What the store file, the journal and the records taken from pendingRecords_ hold together;
    // false once that is no longer known, until the next adoptJournal() or rewrite().
    StoreValues mirror_;
    bool mirrorTrusted_ = true;
    // The bytes of the store file the journal continues, while the backup does not hold them yet.
    std::string baseBytes_;
    // The records a round took from pendingRecords_; kept so that both keep their room.
    std::string takenRecords_;
    // False once this system turned down writing a byte of the journal back in place.
    bool rewritesInPlace_ = true;

    std::mutex mutex_;
    std::condition_variable changed_;
    // The journal, open for appending; replaced only with filesMutex_ held as well. journalBytes_
    // counts what this process put in it.
    int journalFd_ = -1;
    uint64_t journalBytes_ = 0;
    bool journalBroken_ = false;
    // The backup is not the store file the journal continues: it is written before the next fold.
    bool backupStale_ = false;
    // The whole records appended, in order, not yet in mirror_.
    std::string pendingRecords_;
    uint64_t requested_ = 0;
    uint64_t synced_ = 0;
    bool compactWanted_ = false;
    bool stopping_ = false;
    // The thread waits with no time set: only a wake gets it going again.
    bool asleep_ = false;
    bool finished_ = false;
    // The failure being repeated, so that a lasting one is reported once.
    std::string failing_;
    std::vector<std::string> reports_;
    // Whether reports_ holds anything: read without the lock by takeReports().
    std::atomic<bool> reportsWaiting_{false};
    std::thread thread_;
};

}  // namespace wordfill
