#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wordfill {

// A fresh, empty folder of the owner's only, made under the system's temporary folder ($TMPDIR or
// /tmp) and removed with everything in it when the object goes. Runs that show no window play on
// one, so that a screenshot or a bot's run is the same on every machine and never reads or writes
// a player's save.
class TemporaryDataFolder {
  public:
    // None (and `error` says why) when no folder could be made.
    static std::optional<TemporaryDataFolder> Create(std::string& error);

    TemporaryDataFolder(TemporaryDataFolder&& other) noexcept;
    TemporaryDataFolder& operator=(TemporaryDataFolder&&) = delete;
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    const std::filesystem::path& Path() const { return path_; }

  private:
    explicit TemporaryDataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace wordfill
