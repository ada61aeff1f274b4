#include "services/FileRemoteSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

// What is at the settings file's name, opened once: without following a link and without blocking
// (a named pipe would wait for a writer for ever), kept only when the opened thing is a regular
// file, and read up to one byte past the limit whatever the file does meanwhile.
struct FileLook {
    enum class Kind { Missing, Refused, Read };
    Kind kind = Kind::Missing;
    std::string problem;  // what was found instead of an acceptable file
    std::string content;
};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileLook LookAtFile(const std::filesystem::path& path) {
    FileLook look;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return look;
        look.kind = FileLook::Kind::Refused;
        look.problem = error == ELOOP
                           ? "it is a link (links are not followed)"
                           : "cannot open it: " + std::error_code(error, std::generic_category()).message();
        return look;
    }
    struct stat info {};
    look.kind = FileLook::Kind::Refused;
    if (::fstat(fd, &info) != 0) {
        look.problem = "cannot stat it: " + std::error_code(errno, std::generic_category()).message();
    } else if (!S_ISREG(info.st_mode)) {
        look.problem = "it is " + KindOf(info.st_mode) + ", not a regular file";
    } else if (static_cast<uintmax_t>(info.st_size) > FileRemoteSettings::kMaxFileBytes) {
        look.problem = "the file is larger than 16 KiB (" + std::to_string(info.st_size) + " bytes)";
    } else {
        std::string content(FileRemoteSettings::kMaxFileBytes + 1, '\0');
        size_t filled = 0;
        bool failed = false;
        while (filled < content.size()) {
            const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                look.problem = "cannot read it: " + std::error_code(errno, std::generic_category()).message();
                failed = true;
                break;
            }
            if (got == 0) break;
            filled += static_cast<size_t>(got);
        }
        content.resize(filled);
        if (!failed && filled > FileRemoteSettings::kMaxFileBytes) {
            look.problem = "the file is larger than 16 KiB";
        } else if (!failed) {
            look.kind = FileLook::Kind::Read;
            look.content = std::move(content);
        }
    }
    ::close(fd);
    return look;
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

void FileRemoteSettings::SetUpdatedHandler(std::function<void()> onUpdated) {
    onUpdated_ = std::move(onUpdated);
    // A file read before anyone listened is never offered again while it stays the same, so a
    // handler that comes later is given the values already taken at once.
    if (onUpdated_ && taken_) onUpdated_();
}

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
    const FileLook look = LookAtFile(file_);
    if (look.kind == FileLook::Kind::Missing) {
        if (!reportedMissing_) Log("remote settings: no file " + file_.string() + "; the values stay as they are");
        reportedMissing_ = true;
        lastContent_.reset();
        return false;
    }
    reportedMissing_ = false;
    // What was seen is remembered, so that unchanged content, an oversized file (by its size) or a
    // thing that is no file is taken or refused once, not every 2 s.
    const std::string seen =
        look.kind == FileLook::Kind::Refused ? "refused " + look.problem : "content " + look.content;
    if (lastContent_ && *lastContent_ == seen) return false;
    lastContent_ = seen;
    if (look.kind == FileLook::Kind::Refused) {
        Log("remote settings: refused " + file_.string() + ": " + look.problem +
            "; the previous values stay");
        return false;
    }
    const std::string& content = look.content;
    nlohmann::json parsed;
    const auto refusal = Refusal(content, parsed);
    if (refusal) {
        Log("remote settings: refused " + file_.string() + ": " + *refusal + "; the previous values stay");
        return false;
    }
    values_ = std::move(parsed);
    taken_ = true;
    Log("remote settings: read " + file_.string());
    if (onUpdated_) onUpdated_();
    return true;
}

}  // namespace wordfill
