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
// store file into place it calls requestSync(); the syncer thread then hard-links the current store
// file under a temporary name, fsyncs it, renames the link to the backup name and fsyncs the folder.
// So the backup always holds a file whose bytes reached the disk, and a store file torn by a power
// cut can fall back to it. Requests that arrive while a sync runs are served together by the next.
class StoreSyncer {
  public:
    StoreSyncer(std::filesystem::path storePath, std::filesystem::path backupPath);
    ~StoreSyncer();
    StoreSyncer(const StoreSyncer&) = delete;
    StoreSyncer& operator=(const StoreSyncer&) = delete;

    // Cheap: wakes the syncer thread (started on first use) and returns.
    void requestSync();
    // Blocks until every request made so far is synced.
    void waitUntilSynced();
    // Serves the last request, then stops the thread. Later requests are synced at once, inline.
    void finish();
    // Problems the syncer ran into since the last call; the caller logs them on its own thread.
    std::vector<std::string> takeProblems();

  private:
    void run();
    // The problem of one sync round, or empty when everything reached the disk.
    std::string syncOnce() const;
    void noteOutcome(const std::string& problem);

    const std::filesystem::path storePath_;
    const std::filesystem::path backupPath_;
    const std::filesystem::path backupTempPath_;
    const std::filesystem::path folder_;

    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t requested_ = 0;
    uint64_t synced_ = 0;
    bool stopping_ = false;
    bool finished_ = false;
    // The failure being repeated, so that a lasting one is reported once.
    std::string failing_;
    std::vector<std::string> problems_;
    std::thread thread_;
};

}  // namespace wordfill
