#include "app/TemporaryDataFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace wordfill {

std::optional<TemporaryDataFolder> TemporaryDataFolder::Create(std::string& error) {
    std::error_code code;
    const std::filesystem::path base = std::filesystem::temp_directory_path(code);
    if (code) {
        error = "no temporary folder: " + code.message();
        return std::nullopt;
    }
    // mkdtemp makes the folder with mode 0700 and a name no other process holds.
    const std::string pattern = (base / "wordfill-data-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        error = "cannot make a temporary data folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TemporaryDataFolder(std::filesystem::path(name.data()));
}

TemporaryDataFolder::TemporaryDataFolder(TemporaryDataFolder&& other) noexcept
    : path_(std::move(other.path_)) {
    other.path_.clear();
}

TemporaryDataFolder::~TemporaryDataFolder() {
    if (path_.empty()) return;
    // remove_all does not follow links inside the folder: only what the run wrote goes.
    std::error_code code;
    std::filesystem::remove_all(path_, code);
    if (code)
        Log("data folder: cannot remove the temporary folder " + path_.string() + ": " + code.message());
}

}  // namespace wordfill
