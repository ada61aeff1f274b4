/*
 * Appends events through a handle that stays open between them. ReportEvent opens the file if
 * needed, sets a full one aside, opens again, then writes and flushes; a failed write drops the
 * handle, so the next event starts over from the open. The byte count is read from the file at
 * each open and then grows with each written line.
 */
#include "services/JsonLinesAnalytics.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"

namespace wordfill {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::function<double()> gameSeconds)
    : file_(std::move(file)), gameSeconds_(std::move(gameSeconds)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (out_) std::fclose(out_);
}

bool JsonLinesAnalytics::EnsureOpen() {
    if (out_) return true;
    out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) {
        // Logged once per run of failures; a successful open clears the flag, so a later failure
        // is logged again.
        if (!reportedOpenFailure_) Log("analytics: cannot open " + file_.string() + " for appending");
        reportedOpenFailure_ = true;
        return false;
    }
    reportedOpenFailure_ = false;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file_, error);
    bytes_ = error ? 0 : size;
    return true;
}

void JsonLinesAnalytics::RotateIfFull() {
    // The size is checked before the write, so the line that crosses the limit stays in the old
    // file: at 1048570 bytes a 100-byte line is still appended, and the next event rotates.
    if (bytes_ < kRotateBytes || !out_) return;
    std::fclose(out_);
    out_ = nullptr;
    std::filesystem::path aside = file_;
    aside += ".1";
    std::error_code error;
    // If the move fails, the reopen appends to the same file and reads its size again, so the next
    // event retries.
    std::filesystem::rename(file_, aside, error);
    if (error) Log("analytics: cannot move the full file aside: " + error.message());
}

std::string JsonLinesAnalytics::EventLine(int64_t sequence, double seconds, const std::string& eventName,
                                          const std::string& parameterName, const AnalyticsValue& value) {
    nlohmann::ordered_json line;
    line["seq"] = sequence;
    // Rounded to milliseconds, so 12.34567 becomes 12.346. JSON has no NaN or infinity; those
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
    if (!EnsureOpen()) return 1;
    RotateIfFull();
    // Rotation leaves the handle closed, so the new file is opened here.
    if (!EnsureOpen()) return 1;
    const double seconds = gameSeconds_ ? gameSeconds_() : 0.0;
    // The number is used up even when the write fails, so a lost line leaves a gap in "seq".
    const std::string text = EventLine(++sequence_, seconds, eventName, parameterName, value) + "\n";
    const size_t written = std::fwrite(text.data(), 1, text.size(), out_);
    const bool flushed = std::fflush(out_) == 0;
    if (written != text.size() || !flushed) {
        Log("analytics: the event line could not be written to " + file_.string());
        // A fresh handle next time, in case the file went away or the disk had a hiccup.
        std::fclose(out_);
        out_ = nullptr;
        return 1;
    }
    bytes_ += text.size();
    return 0;
}

}  // namespace wordfill
