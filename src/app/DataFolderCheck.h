#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wordfill {

// Why the store could not save in `folder`, or none when it can: the folder is created when
// missing, and a probe file is created in it and removed again. A folder that exists but cannot be
// written (a regular file, /dev/null, a read-only folder, a path under a file) is caught before
// the player's progress is lost to it.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder);

}  // namespace wordfill
