// Any bytes through the journal decoder: it never crashes, says why it refuses a journal or drops
// its end, keeps only whole records, and what it keeps encodes again to exactly the bytes it read;
// the records replay over a store without breaking its limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/StoreFuzzInput.h"
#include "platform/StoreFileFormat.h"
#include "platform/StoreJournalFormat.h"

namespace {

void CheckDecoding(std::string_view bytes) {
    const wordfill::StoreJournalDecodeResult decoded = wordfill::DecodeStoreJournal(bytes);
    if (!decoded.ok) {
        if (decoded.problem.empty() || !decoded.records.empty()) std::abort();
        return;
    }
    if (decoded.wholeBytes > bytes.size()) std::abort();
    if (decoded.problem.empty() != (decoded.wholeBytes == bytes.size())) std::abort();
    std::string again = wordfill::EncodeStoreJournalHeader(decoded.base);
    wordfill::StoreValues values{{"kept", 1}};
    for (const wordfill::StoreChanges& changes : decoded.records) {
        for (const wordfill::StoreChange& change : changes) {
            const auto* text = change.value ? std::get_if<std::string>(&*change.value) : nullptr;
            if (!wordfill::StoreEntryProblem(change.key, text ? text->size() : 0).empty()) std::abort();
        }
        wordfill::AppendStoreJournalRecord(again, changes);
        wordfill::ApplyStoreChanges(values, changes);
    }
    if (again != bytes.substr(0, decoded.wholeBytes)) std::abort();
    const wordfill::StoreJournalDecodeResult redecoded = wordfill::DecodeStoreJournal(again);
    if (!redecoded.ok || !redecoded.problem.empty() || redecoded.records != decoded.records) std::abort();
    const wordfill::StoreDecodeResult store = wordfill::DecodeStoreFile(wordfill::EncodeStoreFile(values));
    if (!store.ok || store.values != values) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDecoding(bytes);
    // The checksums stop nearly every mutation at the door; resealed, the same bytes reach the
    // changes behind them.
    CheckDecoding(wordfill::fuzz::ResealedJournal(bytes, ""));
    return 0;
}
