#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/TextStorage.h"

namespace wordfill {

// The preference store over a key-value storage (the browser's localStorage): the whole store,
// in the encoding of the store file, under one key, rewritten at every flush that follows a change
// so that closing the tab after a move loses nothing. A second key keeps the last copy that was
// written whole; a store that cannot be decoded is set aside under a third key (replacing an
// older one) and the game starts from that copy, or empty.
//
// Without storage, or when a write is refused (a full quota), the game plays on from memory; the
// first such problem of a run is handed to `onSaveProblem`, once, so the player can be told.
class TextStoragePreferenceStore final : public MemoryPreferenceStore {
  public:
    static constexpr const char* kStoreKey = "wordfill.store";
    static constexpr const char* kBackupKey = "wordfill.store.backup";
    static constexpr const char* kDamagedKey = "wordfill.store.damaged";

    using ProblemHandler = std::function<void(const std::string& problem)>;

    TextStoragePreferenceStore(TextStorage& storage, ProblemHandler onSaveProblem = {});

    void writeInt(const std::string& key, int32_t value) override;
    void writeText(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override;
    // Writes the store when it changed since the last flush that succeeded; a refused write is
    // logged and tried again by the next flush.
    void flush() override;

    bool canSave() const { return saveProblem_.empty(); }
    // Why the last flush (or the opening) could not save; empty when it could.
    const std::string& saveProblem() const { return saveProblem_; }
    // How the store was found on opening, for the log and tests: "empty", "store", "backup"
    // (the store was missing or damaged) or "none" (no storage).
    const std::string& openedFrom() const { return openedFrom_; }

  private:
    void Load();
    bool Accepts(const std::string& key, std::size_t textBytes) const;
    bool TryDecode(const std::string& key, const std::string& bytes);
    void SaveProblem(const std::string& problem);

    TextStorage& storage_;
    ProblemHandler onSaveProblem_;
    std::string saveProblem_;
    std::string openedFrom_ = "empty";
    bool dirty_ = false;
    bool told_ = false;
};

}  // namespace wordfill
