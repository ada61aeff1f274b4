// Any bytes through the store file decoder: it never crashes, says why it refuses a file, and
// whatever it accepts encodes again to exactly the same bytes, which decode to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/StoreFuzzInput.h"
#include "platform/StoreFileFormat.h"

namespace {

void CheckDecoding(std::string_view bytes) {
    const wordfill::StoreDecodeResult decoded = wordfill::DecodeStoreFile(bytes);
    if (!decoded.ok) {
        if (decoded.problem.empty()) std::abort();
        return;
    }
    for (const auto& [key, value] : decoded.values) {
        const auto* text = std::get_if<std::string>(&value);
        if (!wordfill::StoreEntryProblem(key, text ? text->size() : 0).empty()) std::abort();
    }
    const std::string again = wordfill::EncodeStoreFile(decoded.values);
    if (again != bytes) std::abort();
    const wordfill::StoreDecodeResult redecoded = wordfill::DecodeStoreFile(again);
    if (!redecoded.ok || redecoded.values != decoded.values) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDecoding(bytes);
    // The checksum stops nearly every mutation at the door; resealed, the same bytes reach the
    // entries behind it.
    CheckDecoding(wordfill::fuzz::Resealed(bytes));
    return 0;
}
