#include "app/DataFolderCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace wordfill {

std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot create the folder " + folder.string() + ": " + error.message();
    if (!std::filesystem::is_directory(folder, error))
        return folder.string() + " is not a folder" + (error ? ": " + error.message() : std::string());
    // A name of our own that no store file uses; O_EXCL and O_NOFOLLOW keep the probe from
    // touching anything that is already there.
    const std::filesystem::path probe = folder / (".wordfill-write-probe-" + std::to_string(::getpid()));
    const auto openProbe = [&] {
        return ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    };
    int file = openProbe();
    // A probe left by a killed run of the same process id is removed and tried once more.
    if (file < 0 && errno == EEXIST && ::unlink(probe.c_str()) == 0) file = openProbe();
    if (file < 0) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
    ::close(file);
    if (::unlink(probe.c_str()) != 0) return "cannot remove files in " + folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
}

}  // namespace wordfill
