#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wordfill {

// The outside remote-settings service: values by key, and a call when new values have arrived.
class RemoteSettingsService {
  public:
    virtual ~RemoteSettingsService() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    // The one handler of update notifications (called on the main thread). Setting it replaces the
    // previous one, so a handler is never registered twice; an empty one unsubscribes.
    virtual void SetUpdatedHandler(std::function<void()> onUpdated) = 0;
};

// No remote settings: every read gives its default and no update ever comes.
class NullRemoteSettings : public RemoteSettingsService {
  public:
    std::string GetString(const std::string&, const std::string& defaultValue) const override { return defaultValue; }
    int32_t GetInt(const std::string&, int32_t defaultValue) const override { return defaultValue; }
    void SetUpdatedHandler(std::function<void()>) override {}
    static NullRemoteSettings& Instance() {
        static NullRemoteSettings none;
        return none;
    }
};

}  // namespace wordfill
