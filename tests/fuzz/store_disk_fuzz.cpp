// The store on the disk with its backup and journal, whatever stands at their names: the input
// plants the store file, the backup, the journal and left-over temporary files (bytes, folders,
// links, a FIFO) in a fresh data folder; the store is opened, read, written, flushed and opened
// again, once after closing and once as a killed game leaves it. It must never crash or hang, must
// always be able to save in a writable folder, must give back exactly what was flushed, must leave
// a backup holding the same, and must never write through a link it found.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/StoreFuzzInput.h"
#include "platform/FilePreferenceStore.h"
#include "platform/Log.h"
#include "platform/StoreFileFormat.h"

namespace {

namespace fs = std::filesystem;
using wordfill::fuzz::PlantedKind;

// A store file of someone else's, outside the data folder: links planted at the store's names lead
// to it. It may be read through them but never written.
const std::string& VictimBytes() {
    static const std::string bytes = wordfill::EncodeStoreFile({{"someone_else", 1}, {"their_text", "keep"}});
    return bytes;
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One folder for the whole fuzzing process, on a memory file system when there is one, so that
// the store's disk syncs cost nothing per run.
const fs::path& Root() {
    static const fs::path root = [] {
        std::error_code error;
        fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "wordfill-store-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return root;
}

void RemoveRoot() {
    std::error_code error;
    fs::remove_all(Root(), error);
}

// Plants `kind` at `path`; returns the bytes of a planted file.
std::string Plant(const fs::path& path, PlantedKind kind, std::string_view bytes, const fs::path& victim,
                  bool journal, const std::string& storeFile) {
    std::error_code error;
    std::string planted;
    switch (kind) {
        case PlantedKind::File:
            planted = bytes;
            WriteWholeFile(path, planted);
            break;
        case PlantedKind::ResealedFile:
            planted = journal ? wordfill::fuzz::ResealedJournal(bytes, storeFile) : wordfill::fuzz::Resealed(bytes);
            WriteWholeFile(path, planted);
            break;
        case PlantedKind::EmptyFolder:
            fs::create_directory(path, error);
            break;
        case PlantedKind::FolderWithAFile:
            fs::create_directory(path, error);
            WriteWholeFile(path / "inside", "x");
            break;
        case PlantedKind::LinkToAnotherFile:
            fs::create_symlink(victim, path, error);
            break;
        case PlantedKind::DanglingLink:
            fs::create_symlink(path.parent_path() / "nowhere", path, error);
            break;
        case PlantedKind::Fifo:
            ::mkfifo(path.c_str(), 0600);
            break;
        case PlantedKind::Nothing:
        case PlantedKind::Count:
            break;
    }
    return planted;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wordfill::SetLogSink([](std::string_view) {});
    Root();
    std::atexit(RemoveRoot);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path folder = Root() / "data";
    const fs::path victim = Root() / "victim";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directory(folder);
    WriteWholeFile(victim, VictimBytes());

    constexpr int kNames = wordfill::fuzz::kPlantedNameCount;
    if (size < kNames / 2) return 0;
    constexpr uint8_t kKinds = static_cast<uint8_t>(PlantedKind::Count);
    PlantedKind kinds[kNames];
    for (int name = 0; name < kNames; ++name) {
        const uint8_t bits = name % 2 == 0 ? data[name / 2] & 0x0f : data[name / 2] >> 4;
        kinds[name] = static_cast<PlantedKind>(bits % kKinds);
    }
    std::size_t at = kNames / 2;
    std::string storeFile;
    for (int name = 0; name < kNames; ++name) {
        std::string_view bytes;
        if (kinds[name] == PlantedKind::File || kinds[name] == PlantedKind::ResealedFile) {
            std::size_t length = 0;
            if (at + 2 <= size) length = data[at] | static_cast<std::size_t>(data[at + 1]) << 8;
            at = std::min(at + 2, size);
            bytes = input.substr(at, length);
            at += bytes.size();
        }
        const bool journal = name == 4;
        std::string planted =
            Plant(folder / wordfill::fuzz::kPlantedNames[name], kinds[name], bytes, victim, journal, storeFile);
        if (name == 0) storeFile = std::move(planted);
    }

    wordfill::StoreValues expected;
    {
        wordfill::FilePreferenceStore store(folder);
        const wordfill::StoreValues found = store.snapshot();
        for (const auto& [key, value] : found) {
            if (!store.contains(key)) std::abort();
            if (const auto* number = std::get_if<int32_t>(&value)) {
                if (store.readInt(key) != *number || !store.readText(key).empty()) std::abort();
            } else if (store.readText(key) != std::get<std::string>(value) || store.readInt(key) != 0) {
                std::abort();
            }
        }
        // A turn of the game: coins and level written, a saved record replaced, one key dropped.
        store.writeInt("key_curent_currency", static_cast<int32_t>(size));
        store.writeInt("level_number", data[0]);
        store.writeText("level_placedtiles", std::string(input.substr(0, std::min<std::size_t>(size, 64))));
        if (!found.empty()) store.remove(found.begin()->first);
        store.flush();
        if (!store.canSave()) std::abort();
        expected = store.snapshot();
        store.waitUntilSynced();
    }
    // A copy of the folder as a game killed now would leave it, with the journal not yet folded.
    const fs::path killed = Root() / "killed";
    fs::remove_all(killed, error);
    {
        wordfill::FilePreferenceStore store(folder);
        if (store.snapshot() != expected || !store.canSave()) std::abort();
        // Whatever the opening asked the syncing thread to fold is done before the copy: three
        // files copied one by one while a fold renames them are a mix no kill can leave.
        store.waitUntilSynced();
        store.writeInt("level_number", data[0] + 1);
        store.flush();
        expected = store.snapshot();
        fs::create_directory(killed);
        for (const char* name : {"prefs.bin", "prefs.bin.bak", "prefs.bin.journal"}) {
            fs::copy_file(folder / name, killed / name, error);
        }
    }
    {
        wordfill::FilePreferenceStore reopened(killed);
        if (reopened.snapshot() != expected || !reopened.canSave()) std::abort();
    }
    {
        wordfill::FilePreferenceStore reopened(folder);
        if (reopened.snapshot() != expected || !reopened.canSave()) std::abort();
    }
    const wordfill::StoreDecodeResult backup =
        wordfill::DecodeStoreFile(ReadWholeFile(folder / "prefs.bin.bak"));
    if (!backup.ok || backup.values != expected) std::abort();
    if (ReadWholeFile(victim) != VictimBytes()) std::abort();
    struct stat info {};
    if (::lstat(victim.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) std::abort();
    return 0;
}
