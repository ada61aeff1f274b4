#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wordfill {

// Makes the store file durable away from the main thread. After the main thread has renamed a new
// store file into place it calls requestSync() with the file's bytes; the syncer thread then fsyncs
// the store file, writes the same bytes to a backup file of its own (a new file under a temporary
// name, fsynced, then renamed to the backup name) and fsyncs the folder. So the backup is a
// separate copy whose bytes reached the disk: a store file torn by a power cut or damaged in place
// can fall back to it. Requests that arrive while a sync runs are served together by the next,
// with the newest bytes.
class StoreSyncer {
  public:
    StoreSyncer(std::filesystem::path storePath, std::filesystem::path backupPath);
    ~StoreSyncer();
    StoreSyncer(const StoreSyncer&) = delete;
    StoreSyncer& operator=(const StoreSyncer&) = delete;

    // Cheap: hands over the bytes just renamed into place as the store file, wakes the syncer
    // thread (started on first use) and returns.
    void requestSync(std::string storeBytes);
    // Blocks until every request made so far is synced.
    void waitUntilSynced();
    // Serves the last request, then stops the thread. Later requests are synced at once, inline.
    void finish();
    // Log lines since the last call (failed syncs, folders that stood in the way); the caller logs
    // them on its own thread.
    std::vector<std::string> takeReports();

  private:
    void run();
    // The problem of one sync round, or empty when everything reached the disk. Runs on one thread
    // at a time: the syncer thread, or the caller's once there is none.
    struct Outcome {
        std::string problem;
        std::vector<std::string> notes;
    };
    Outcome syncOnce(const std::string& storeBytes);
    // Called with the mutex held.
    void noteOutcome(const Outcome& outcome);

    const std::filesystem::path storePath_;
    const std::filesystem::path backupPath_;
    // May step to another name when a folder is in the way.
    std::filesystem::path backupTempPath_;
    // The store file synced last, kept open until the next round: while it is open, the main
    // thread's rename of a newer file over it does not free it, and the freeing happens here.
    int lastSyncedFile_ = -1;
    const std::filesystem::path folder_;

    std::mutex mutex_;
    std::condition_variable changed_;
    // The newest store bytes not yet taken by a sync round.
    std::string pending_;
    uint64_t requested_ = 0;
    uint64_t synced_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    // The failure being repeated, so that a lasting one is reported once.
    std::string failing_;
    std::vector<std::string> reports_;
    std::thread thread_;
};

}  // namespace wordfill
