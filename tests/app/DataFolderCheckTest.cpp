/*
 * Runs DataFolderProblem on real folders and files under the temporary directory. An empty result
 * means data can be saved there; otherwise the text has to give the reason and the path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/DataFolderCheck.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderCheckTest, TellsWhyAFolderCannotHoldTheStore) {
    // The process id keeps test runs that happen at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("wordfill_data_folder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "locked");
    std::ofstream(root / "file") << "x";
    // Read and execute without write: the folder can be entered, but no file can be created in it.
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        fs::path folder;
        const char* problem;  // nullptr: the store can save there
        bool needsPermissions = false;
    };
    // The first folder and its parent do not exist yet, so the check has to create both.
    const std::vector<Case> cases = {
        {root / "new" / "deeper", nullptr},
        {root / "file", "cannot create the folder"},
        {"/dev/null", "cannot create the folder"},
        {root / "file" / "sub", "cannot create the folder"},
        {root / "locked", "cannot write in", true},
    };
    for (const Case& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0) continue;  // root writes there anyway
        const auto problem = DataFolderProblem(c.folder);
        if (!c.problem) {
            EXPECT_FALSE(problem.has_value()) << c.folder << ": " << *problem;
            // The probe leaves nothing behind.
            EXPECT_TRUE(fs::is_empty(c.folder)) << c.folder;
        } else {
            ASSERT_TRUE(problem.has_value()) << c.folder;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
            EXPECT_NE(problem->find(c.folder.string()), std::string::npos) << *problem;
        }
    }
    // A probe left behind by a killed run is no obstacle.
    const fs::path stale = root / "new" / (".wordfill-write-probe-" + std::to_string(::getpid()));
    // The name carries this process's own id, so it is meant to collide with the probe file of the
    // next call. The folder exists because the first case created it.
    std::ofstream(stale) << "";
    EXPECT_FALSE(DataFolderProblem(root / "new").has_value());
    EXPECT_FALSE(fs::exists(stale));
    fs::permissions(root / "locked", fs::perms::owner_all);
    fs::remove_all(root);
}

}  // namespace
}  // namespace wordfill
