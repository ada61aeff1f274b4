#include "services/FileRemoteSettings.h"

#include <chrono>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/Log.h"

namespace wordfill {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The first problem found in the value, checked all the way down. `depth` counts the objects and
// arrays the value lies in, the value itself included when it is one.
std::optional<std::string> ValueProblem(const nlohmann::json& value, int depth) {
    if (value.is_structured() && depth > FileRemoteSettings::kMaxDepth) {
        return "nested deeper than " + std::to_string(FileRemoteSettings::kMaxDepth);
    }
    if (value.is_string() && value.get_ref<const std::string&>().size() > FileRemoteSettings::kMaxTextBytes) {
        return "a text is longer than " + std::to_string(FileRemoteSettings::kMaxTextBytes) + " bytes";
    }
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return "an integer is outside 32 bits";
    }
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            return "an integer is outside 32 bits";
        }
    }
    if (value.is_structured()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (value.is_object() && it.key().size() > FileRemoteSettings::kMaxTextBytes) {
                return "a key is longer than " + std::to_string(FileRemoteSettings::kMaxTextBytes) + " bytes";
            }
            if (auto problem = ValueProblem(*it, depth + 1)) return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

FileRemoteSettings::FileRemoteSettings(std::filesystem::path file, std::function<double()> realSeconds)
    : file_(std::move(file)), realSeconds_(realSeconds ? std::move(realSeconds) : SteadySeconds) {}

std::string FileRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

int32_t FileRemoteSettings::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return defaultValue;
    return static_cast<int32_t>(it->get<int64_t>());
}

void FileRemoteSettings::SetUpdatedHandler(std::function<void()> onUpdated) { onUpdated_ = std::move(onUpdated); }

void FileRemoteSettings::Poll() {
    const double now = realSeconds_();
    if (lastCheck_ && now - *lastCheck_ < kCheckEverySeconds) return;
    lastCheck_ = now;
    CheckNow();
}

std::optional<std::string> FileRemoteSettings::Refusal(const std::string& content, nlohmann::json& parsed) {
    if (content.size() > kMaxFileBytes) return "the file is larger than 16 KiB";
    // The parser refuses invalid UTF-8 inside texts and keys, and depth is checked after parsing
    // (a file this small cannot nest deep enough to exhaust the stack).
    parsed = nlohmann::json::parse(content, nullptr, false);
    if (parsed.is_discarded()) return "not valid JSON (or not valid UTF-8)";
    if (!parsed.is_object()) return "the top level is not a JSON object";
    return ValueProblem(parsed, 1);
}

bool FileRemoteSettings::CheckNow() {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) {
        if (!reportedMissing_) Log("remote settings: no file " + file_.string() + "; the values stay as they are");
        reportedMissing_ = true;
        lastContent_.reset();
        return false;
    }
    reportedMissing_ = false;
    // An oversized file is not read at all; it is remembered by its size so that it is refused
    // once, not every 2 s.
    std::string content;
    bool oversized = size > kMaxFileBytes;
    if (!oversized) {
        // Read no more than one byte past the limit, whatever the file does meanwhile.
        std::ifstream in(file_, std::ios::binary);
        content.resize(kMaxFileBytes + 1);
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        content.resize(static_cast<size_t>(in.gcount()));
        oversized = content.size() > kMaxFileBytes;
    }
    const std::string seen = oversized ? "oversized " + std::to_string(size) : "content " + content;
    if (lastContent_ && *lastContent_ == seen) return false;
    lastContent_ = seen;
    nlohmann::json parsed;
    const auto refusal = oversized ? std::optional<std::string>("the file is larger than 16 KiB") : Refusal(content, parsed);
    if (refusal) {
        Log("remote settings: refused " + file_.string() + ": " + *refusal + "; the previous values stay");
        return false;
    }
    values_ = std::move(parsed);
    Log("remote settings: read " + file_.string());
    if (onUpdated_) onUpdated_();
    return true;
}

}  // namespace wordfill
