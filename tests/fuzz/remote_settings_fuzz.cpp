// Any bytes as a remote-settings file: refused or accepted, never a crash, and what is accepted
// keeps the limits the game relies on. Each input also goes through the real open of the file,
// first as a regular file, then with something else put at the name (chosen by the input's size):
// a link to it, a link to /dev/zero, a link loop, a named pipe, a folder. Only the regular file is
// ever taken, nothing blocks, and a refusal keeps the values read before.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "services/FileRemoteSettings.h"

namespace {
void CheckLimits(const nlohmann::json& value, int depth) {
    using wordfill::FileRemoteSettings;
    if (value.is_structured() && depth > FileRemoteSettings::kMaxDepth) std::abort();
    if (value.is_string() && value.get_ref<const std::string&>().size() > FileRemoteSettings::kMaxTextBytes) {
        std::abort();
    }
    if (value.is_number_integer()) {
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) std::abort();
    }
    if (value.is_structured()) {
        for (const auto& child : value) CheckLimits(child, depth + 1);
    }
}
namespace fs = std::filesystem;

// A folder of the run's own, removed when the fuzzer exits.
struct RunFolder {
    RunFolder() {
        std::string pattern = (fs::temp_directory_path() / "wordfill-remote-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.path;
}

void CheckTheRealOpen(const std::string& content, bool refused) {
    const fs::path file = Folder() / "remote-settings.json";
    const fs::path regular = Folder() / "regular.json";
    std::error_code ignored;
    fs::remove_all(file, ignored);
    { std::ofstream(file, std::ios::binary) << content; }
    wordfill::FileRemoteSettings settings(file);
    const bool taken = settings.CheckNow();
    if (taken == refused) std::abort();
    const std::string before = settings.GetString("RateMode", "\x01none");
    fs::rename(file, regular);
    switch (content.size() % 5) {
        case 0:
            fs::create_symlink(regular, file);
            break;
        case 1:
            fs::create_symlink("/dev/zero", file);
            break;
        case 2:
            fs::create_symlink(file, file);
            break;
        case 3:
            if (::mkfifo(file.c_str(), 0600) != 0) std::abort();
            break;
        default:
            fs::create_directory(file);
            break;
    }
    if (settings.CheckNow()) std::abort();
    if (settings.GetString("RateMode", "\x01none") != before) std::abort();
    fs::remove_all(file, ignored);
    fs::remove(regular, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The refusals' log lines would drown the fuzzer's own output.
    static const bool quiet = (wordfill::SetLogSink([](std::string_view) {}), true);
    (void)quiet;
    const std::string content(reinterpret_cast<const char*>(data), size);
    nlohmann::json parsed;
    const auto refusal = wordfill::FileRemoteSettings::Refusal(content, parsed);
    CheckTheRealOpen(content, refusal.has_value());
    if (refusal) return 0;
    if (!parsed.is_object() || content.size() > wordfill::FileRemoteSettings::kMaxFileBytes) std::abort();
    CheckLimits(parsed, 1);
    // What the game does with it: dumping for a log never throws on accepted input.
    (void)parsed.dump();
    return 0;
}
