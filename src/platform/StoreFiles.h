#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wordfill {

// The file steps of the durable store, shared by the main thread's flush and the syncer. The data
// folder may be shared with other programs and users, so nothing found at one of the store's names
// is trusted: no link is followed, no file that was already there is written into, and a folder
// standing in the way is removed when empty or else stepped around.

// A file written by WriteNewPrivateFile: where it went, and what went wrong (empty on success).
// `notes` are log lines about what stood in the way, also on success.
struct NewFileOutcome {
    std::filesystem::path path;
    std::string problem;
    std::vector<std::string> notes;
};

// A new, empty file created by CreatePrivateFile, open for reading and writing (`fd`, -1 on failure).
struct CreatedFile {
    int fd = -1;
    std::filesystem::path path;
    std::string problem;
    std::vector<std::string> notes;
};

// Creates a new empty file at `wanted` (or a name beside it, see WriteNewPrivateFile), readable and
// writable by this user only, and leaves it open; the caller closes `fd`.
CreatedFile CreatePrivateFile(const std::filesystem::path& wanted);

// Writes `bytes` to a new file at `wanted`, readable and writable by this user only. Whatever was
// at the name is unlinked first, and the file is created exclusively without following links. A
// folder at the name is removed when empty; otherwise the file goes to "<wanted>.1" (".2", ...)
// instead. With `sync`, the bytes are on the disk when this returns. A failed write leaves no file.
NewFileOutcome WriteNewPrivateFile(const std::filesystem::path& wanted, std::string_view bytes, bool sync);

// Renames `from` over `to`. A folder at `to` is removed when empty, else set aside (see SetAside),
// and the rename tried again. The problem, or empty on success; `notes` collects log lines.
std::string RenameOver(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::vector<std::string>& notes);

// Renames what is at `path` to "<path>.corrupt-<local time>" (with "-2", "-3", ... when that is
// taken), keeping it for inspection. Says where it went, or why it could not be moved.
std::string SetAside(const std::filesystem::path& path);

// Writes all of `bytes` at `offset`; the problem, or empty on success.
std::string WriteAllAt(int fd, std::string_view bytes, uint64_t offset, const std::filesystem::path& path);

// Appends all of `bytes` to a file opened with O_APPEND, so that another process appending to the
// same file cannot overwrite it. The problem, or empty on success.
std::string AppendAll(int fd, std::string_view bytes, const std::filesystem::path& path);

// Makes every later write to `fd` an append. The problem, or empty on success.
std::string AppendFromNowOn(int fd, const std::filesystem::path& path);

// What RewriteByteInPlace did.
enum class InPlaceRewrite { Done, Skipped, Unsupported };

// Reads the byte at `offset` of `fd` (open for reading and appending) and writes it back where it
// was, without appending: the file keeps its bytes and its size, but its page and inode are dirty
// again, as an append leaves them. Skipped when the file no longer reaches `offset` or either call
// fails; Unsupported when this system cannot write at an offset through an appending descriptor
// (before Linux 6.9), which then never changes.
InPlaceRewrite RewriteByteInPlace(int fd, uint64_t offset);

// The text of the current errno.
std::string ErrnoText();

}  // namespace wordfill
