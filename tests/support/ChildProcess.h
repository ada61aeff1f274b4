#pragma once

// Runs a real program of the build as a child process, for tests of the executables: its
// arguments as given (no shell), some variables of the environment replaced, its standard output
// and standard error caught in full.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace wordfill::testing {

struct ChildResult {
    int exitCode = -1;  // -1: it did not start or did not exit by itself
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `environment` sets the named variables (replacing those of this process), or removes those given
// no value; the rest of this process's environment is passed on.
using ChildEnvironment = std::map<std::string, std::optional<std::string>>;

// A child still running after `timeoutSeconds` is killed and counts as not having exited (-1).
// Once `ready(standardErrorSoFar)` is true while the child runs, it is sent `signalNumber` (once).
inline ChildResult RunChildAndSignal(const std::string& program, const std::vector<std::string>& arguments,
                                     const ChildEnvironment& environment,
                                     const std::function<bool(const std::string&)>& ready, int signalNumber,
                                     double timeoutSeconds = 120) {
    namespace fs = std::filesystem;
    const fs::path outputs = fs::temp_directory_path() / ("wordfill-child-" + std::to_string(::getpid()));
    fs::create_directories(outputs);
    const fs::path outPath = outputs / "out", errPath = outputs / "err";

    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (!environment.count(name)) variables.push_back(variable);
    }
    for (const auto& [name, value] : environment) {
        if (value) variables.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    ChildResult result;
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        bool exited = false;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        bool signalled = false;
        while (!exited) {
            if (ready && !signalled && ready(ReadWholeFile(errPath))) {
                ::kill(pid, signalNumber);
                signalled = true;
            }
            const pid_t waited = ::waitpid(pid, &status, WNOHANG);
            if (waited == pid) {
                exited = true;
            } else if (waited < 0 && errno != EINTR) {
                break;
            } else if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        result.exitCode = exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadWholeFile(outPath);
        result.err = ReadWholeFile(errPath);
    } else {
        result.err = "could not start " + program;
    }
    fs::remove_all(outputs);
    return result;
}

inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                            const ChildEnvironment& environment = {}, double timeoutSeconds = 120) {
    return RunChildAndSignal(program, arguments, environment, nullptr, 0, timeoutSeconds);
}

}  // namespace wordfill::testing
