/*
 * Holds the preferences in the inherited values_ and mirrors them as one encoded block into a
 * TextStorage. The constructor loads once, from the store key or else the backup key. After that
 * the storage is only written, never read again. Writes and removals that change something raise
 * dirty_, and flush() encodes the whole map when it is raised. The store key is written before the
 * backup key, so a refused store write leaves the previous backup alone.
 */
#include "platform/TextStoragePreferenceStore.h"

#include "platform/Log.h"
#include "platform/StoreFileFormat.h"

namespace wordfill {

TextStoragePreferenceStore::TextStoragePreferenceStore(TextStorage& storage, ProblemHandler onSaveProblem)
    : storage_(storage), onSaveProblem_(std::move(onSaveProblem)) {
    Load();
}

// Replaces values_ only after a full decode, so a failed attempt leaves nothing half read before
// the next key is tried.
bool TextStoragePreferenceStore::TryDecode(const std::string& key, const std::string& bytes) {
    StoreDecodeResult decoded = DecodeStoreFile(bytes);
    if (!decoded.ok) {
        Log("store: \"" + key + "\" cannot be read (" + decoded.problem + ")");
        return false;
    }
    values_ = std::move(decoded.values);
    return true;
}

void TextStoragePreferenceStore::Load() {
    if (!storage_.Available()) {
        openedFrom_ = "none";
        // This runs inside the constructor, so the handler can be called before the caller has the
        // finished object.
        SaveProblem("the browser keeps no local storage for this page (private browsing or storage turned off)");
        return;
    }
    const auto stored = storage_.Get(kStoreKey);
    if (stored && TryDecode(kStoreKey, *stored)) {
        openedFrom_ = "store";
        return;
    }
    if (stored) {
        // Kept for a look later; the next flush writes a good store over the damaged one.
        if (storage_.Set(kDamagedKey, *stored)) {
            Log(std::string("store: the damaged store is kept under \"") + kDamagedKey + "\"");
        } else {
            Log("store: the damaged store could not be set aside (storage full)");
        }
    }
    if (const auto backup = storage_.Get(kBackupKey); backup && TryDecode(kBackupKey, *backup)) {
        openedFrom_ = "backup";
        Log(std::string("store: starting from the last good copy (") + (stored ? "store damaged" : "store missing") + ")");
        // Written back at the next flush, so the store key holds a good store again.
        dirty_ = true;
        return;
    }
    // dirty_ stays false here, so damaged bytes remain under the store key until a change is
    // flushed.
    values_.clear();
    if (stored) Log("store: no good copy; starting empty");
}

bool TextStoragePreferenceStore::Accepts(const std::string& key, std::size_t textBytes) const {
    // An entry the store's encoding cannot hold would make the whole store unreadable next time.
    const std::string problem = StoreEntryProblem(key, textBytes);
    if (problem.empty()) return true;
    Log("store: not stored under \"" + key.substr(0, 64) + "\": " + problem);
    return false;
}

void TextStoragePreferenceStore::writeInt(const std::string& key, int32_t value) {
    auto it = values_.find(key);
    // A value of the other type under the same key compares unequal and is replaced; an equal one
    // leaves dirty_ alone and costs no storage write.
    if (it != values_.end() && it->second == StoreValue(value)) return;
    if (!Accepts(key, 0)) return;
    MemoryPreferenceStore::writeInt(key, value);
    dirty_ = true;
}

void TextStoragePreferenceStore::writeText(const std::string& key, const std::string& text) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        const auto* stored = std::get_if<std::string>(&it->second);
        if (stored && *stored == text) return;
    }
    if (!Accepts(key, text.size())) return;
    MemoryPreferenceStore::writeText(key, text);
    dirty_ = true;
}

void TextStoragePreferenceStore::remove(const std::string& key) {
    // Asked before the removal, because afterwards the key is gone and the change would never be
    // flushed.
    if (contains(key)) dirty_ = true;
    MemoryPreferenceStore::remove(key);
}

void TextStoragePreferenceStore::flush() {
    MemoryPreferenceStore::flush();
    // "none" is set only at opening, so a run that began without storage never tries to write.
    if (!dirty_ || openedFrom_ == "none") return;
    const std::string bytes = EncodeStoreFile(values_);
    // dirty_ stays set on this return and the next, so each later flush encodes and tries again.
    if (bytes.size() > kStoreMaxFileBytes) {
        SaveProblem("the store has grown over " + std::to_string(kStoreMaxFileBytes) + " bytes");
        return;
    }
    if (!storage_.Set(kStoreKey, bytes)) {
        SaveProblem("the browser's storage for this page is full or refuses writes");
        return;
    }
    dirty_ = false;
    // The copy is one write behind at worst: a refused copy leaves the older good one.
    if (!storage_.Set(kBackupKey, bytes)) Log("store: the copy could not be written (storage full)");
    if (!saveProblem_.empty()) {
        Log("store: saving works again");
        saveProblem_.clear();
    }
}

void TextStoragePreferenceStore::SaveProblem(const std::string& problem) {
    if (saveProblem_ != problem) Log("store: progress cannot be saved: " + problem + "; playing on from memory");
    saveProblem_ = problem;
    // told_ outlives a recovery: full, working, then full again gives two log lines but one
    // handler call.
    if (told_) return;
    told_ = true;
    if (onSaveProblem_) onSaveProblem_(problem);
}

}  // namespace wordfill
