#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/RemoteSettingsService.h"

namespace wordfill {

// The desktop edition's remote settings: the values of a JSON object in a file, read again when
// the file's content changes, looked at no more often than every 2 s of real time (Poll is called
// every frame). Input that is not acceptable is refused with one log line and the previous values
// stay: a file over 16 KiB, text that is not JSON or not valid UTF-8, a top level that is not an
// object, nesting deeper than 4, a text over 256 bytes, an integer outside 32 bits, and whatever
// is no regular file (the name is opened once, without following a link or waiting on a named
// pipe). A missing file keeps the previous values too.
class FileRemoteSettings : public RemoteSettingsService {
  public:
    static constexpr uintmax_t kMaxFileBytes = 16 * 1024;
    static constexpr size_t kMaxTextBytes = 256;
    static constexpr int kMaxDepth = 4;
    static constexpr double kCheckEverySeconds = 2.0;

    // `realSeconds` is a monotonic clock in seconds (the steady clock unless a test gives one).
    explicit FileRemoteSettings(std::filesystem::path file, std::function<double()> realSeconds = {});

    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    // A handler set after values were taken is called at once, with them.
    void SetUpdatedHandler(std::function<void()> onUpdated) override;

    // Called every frame; looks at the file when 2 s have passed since the last look (at once
    // the first time).
    void Poll();
    // Looks at the file now; true when new values were taken (and the handler was called).
    bool CheckNow();

    // Why a content would be refused, or none when it is acceptable (for the loader and tests).
    static std::optional<std::string> Refusal(const std::string& content, nlohmann::json& parsed);

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    std::function<double()> realSeconds_;
    std::optional<double> lastCheck_;
    std::optional<std::string> lastContent_;  // the content last looked at, taken or refused
    bool reportedMissing_ = false;
    bool taken_ = false;  // values were taken from a file at least once
    nlohmann::json values_ = nlohmann::json::object();
    std::function<void()> onUpdated_;
};

}  // namespace wordfill
