/*
 * Appends game events to a local file, one JSON object a line, and keeps going when the file
 * cannot be written. ReportEvent drives it: it opens and checks the file if needed, moves a full
 * one aside, then builds and appends the line. Those steps hand back a problem text, empty for
 * success, and the first problem stops the rest and goes to Failed, which closes the file and
 * starts the retry wait. The open descriptor and its byte count are shared by these steps.
 */
#include "services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"

namespace wordfill {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace

// An empty `realSeconds` falls back to the steady clock; an empty `gameSeconds` is kept, and
// ReportEvent then writes time 0.
JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::function<double()> gameSeconds,
                                       std::function<double()> realSeconds)
    : file_(std::move(file)),
      gameSeconds_(std::move(gameSeconds)),
      realSeconds_(realSeconds ? std::move(realSeconds) : SteadySeconds) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    Close();
}

// Setting -1 makes a second call harmless and tells EnsureOpen to open afresh.
void JsonLinesAnalytics::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string JsonLinesAnalytics::EnsureOpen() {
    if (fd_ >= 0) return {};
    // Without blocking: a named pipe at the name must not hang the game.
    const int fd = ::open(
        file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Kept at once, because the lstat below may overwrite errno.
        const int error = errno;
        if (error == ELOOP)
            return "will not write to " + file_.string() + ": it is a link (links are not followed)";
        struct stat found {};
        if (::lstat(file_.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
            return "will not write to " + file_.string() + ": not a regular file";
        }
        return "cannot open " + file_.string() + " for appending: " + ErrorText(error);
    }
    struct stat info {};
    std::string refusal;
    // The checks look at the opened descriptor, not the name, so they hold for the very file that
    // gets written.
    if (::fstat(fd, &info) != 0) {
        refusal = "cannot stat " + file_.string() + ": " + ErrorText(errno);
    } else if (!S_ISREG(info.st_mode)) {
        refusal = "will not write to " + file_.string() + ": not a regular file";
    } else if (info.st_nlink != 1 || info.st_uid != ::geteuid()) {
        // The mask picks the group and other bits: mode 0644 leaves 044 and is narrowed to 0600,
        // while 0600 leaves 0 and needs no call.
        refusal = "will not write to " + file_.string() + ": it has another name or another owner";
    } else if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
        refusal = "cannot make " + file_.string() + " private: " + ErrorText(errno);
    }
    if (!refusal.empty()) {
        ::close(fd);
        return refusal;
    }
    // Stored only after every check passed, so `fd_ >= 0` means an accepted file. The count starts
    // at the existing size, so lines of earlier runs count towards the limit.
    fd_ = fd;
    bytes_ = static_cast<uintmax_t>(info.st_size);
    return {};
}

std::string JsonLinesAnalytics::RotateIfFull() {
    // Tested before a line is added, so the last line may cross the limit: 1048500 bytes plus a
    // line of 100 gives 1048600, and the next event finds it over 1048576 and rotates.
    if (bytes_ < kRotateBytes) return {};
    // Without closing first, EnsureOpen would find the old descriptor still open and go on writing
    // into the moved file.
    Close();
    std::filesystem::path aside = file_;
    aside += ".1";
    // A rename replaces what is at the aside name, a link included, without following it.
    if (::rename(file_.c_str(), aside.c_str()) != 0) {
        return file_.string() + " reached 1 MiB and cannot be moved aside to " + aside.string() + " (" +
               ErrorText(errno) + "), so nothing more is written to it";
    }
    return EnsureOpen();
}

std::string JsonLinesAnalytics::Append(const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so the loop goes on from where it stopped.
        const ssize_t put = ::write(fd_, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const std::string why = put == 0 ? "nothing written" : ErrorText(errno);
            // No torn line is left behind for the next one to continue.
            if (written > 0 && ::ftruncate(fd_, static_cast<off_t>(bytes_)) != 0) Close();
            return "the event line could not be written to " + file_.string() + ": " + why;
        }
        written += static_cast<size_t>(put);
    }
    // Raised only after the whole line is out; until then it is the length that the truncation
    // above cuts back to.
    bytes_ += text.size();
    return {};
}

void JsonLinesAnalytics::Failed(const std::string& problem) {
    // Only the first failure in a row is logged, but each failed try restarts the wait.
    if (!failedAt_) {
        Log("analytics: " + problem + "; events are dropped, trying again every " +
            std::to_string(static_cast<int>(kRetrySeconds)) + " s");
    }
    failedAt_ = realSeconds_();
    // A fresh handle at the next try, in case the file went away or the disk had a hiccup.
    Close();
}

std::string JsonLinesAnalytics::EventLine(int64_t sequence, double seconds, const std::string& eventName,
                                          const std::string& parameterName, const AnalyticsValue& value) {
    nlohmann::ordered_json line;
    line["seq"] = sequence;
    // Rounded to milliseconds, so 12.34567 becomes 12.346; JSON has no infinity or NaN, so those
    // become 0.
    line["time"] = std::isfinite(seconds) ? std::round(seconds * 1000.0) / 1000.0 : 0.0;
    line["event"] = eventName;
    nlohmann::ordered_json parameter;
    std::visit([&](const auto& v) { parameter[parameterName] = v; }, value);
    line["parameters"] = parameter;
    // Texts that are not UTF-8 print each bad byte as U+FFFD, so every line stays JSON.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int32_t JsonLinesAnalytics::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                        const AnalyticsValue& value) {
    // Inside the wait the event is dropped before the file is touched and uses up no sequence
    // number.
    if (failedAt_ && realSeconds_() - *failedAt_ < kRetrySeconds) return 1;
    std::string problem = EnsureOpen();
    if (problem.empty()) problem = RotateIfFull();
    if (problem.empty()) {
        const double seconds = gameSeconds_ ? gameSeconds_() : 0.0;
        // The number is taken before writing, so a failed append leaves a gap in the sequence.
        problem = Append(EventLine(++sequence_, seconds, eventName, parameterName, value) + "\n");
    }
    if (!problem.empty()) {
        Failed(problem);
        return 1;
    }
    if (failedAt_) Log("analytics: writing to " + file_.string() + " works again");
    failedAt_.reset();
    return 0;
}

}  // namespace wordfill
