/*
 * Does the POSIX file work under the store: creating private files, writing them completely,
 * renaming them into place and moving obstacles aside. Most steps report failure as text, empty on
 * success, while notes collect what was cleared or renamed on the way. WriteNewPrivateFile builds
 * on CreatePrivateFile and WriteAllAt; RenameOver falls back on SetAside. A descriptor must get
 * its WriteAllAt calls before AppendFromNowOn, since Linux ignores pwrite's offset once O_APPEND
 * is set.
 */
#include "platform/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace wordfill {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCorruptSuffix = ".corrupt-";
// How many other names a file steps to around folders that are in the way.
constexpr int kOtherNames = 8;

// Clears `path` for a new file. False when something stays there that cannot be removed: a folder
// with things in it, or another user's file in a folder that forbids removing it.
bool ClearForNewFile(const fs::path& path, std::vector<std::string>& notes) {
    // unlink removes a symbolic link itself, never its target; a name that is already free counts
    // as cleared.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    // Kept because rmdir and lstat below overwrite errno, and the last line still judges the
    // unlink failure.
    const int unlinkError = errno;
    // Systems differ in the error for unlinking a folder, hence both codes. rmdir takes only an
    // empty folder, so nothing inside one is lost.
    if ((unlinkError == EISDIR || unlinkError == EPERM) && ::rmdir(path.c_str()) == 0) {
        notes.push_back("removed the empty folder " + path.string() + " that stood where the store writes");
        return true;
    }
    // The name may have become free in the meantime; lstat also sees a dangling link as present.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return true;
    // A folder that cannot be written in fails every name alike; the creation reports it.
    return unlinkError == EACCES || unlinkError == EROFS;
}

std::string LocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

// Reads errno as it stands, so call it before anything else can change it.
std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

// Tries the wanted name, then .1 to .8 after it, so nine names at most. The caller must go on with
// the returned path, which may not be the wanted one, and owns the open descriptor.
CreatedFile CreatePrivateFile(const fs::path& wanted) {
    CreatedFile created;
    created.path = wanted;
    for (int other = 1; !ClearForNewFile(created.path, created.notes); ++other) {
        if (other > kOtherNames) {
            created.problem = "cannot create " + wanted.string() + ": what stands at it and at the " +
                              std::to_string(kOtherNames) + " names beside it cannot be removed";
            return created;
        }
        // The number is added to the wanted name, not to the last one tried: a, a.1, a.2.
        fs::path next = wanted.string() + "." + std::to_string(other);
        created.notes.push_back(created.path.string() + " is in the way and cannot be removed; writing " +
                                next.string() + " instead");
        created.path = next;
    }
    // Readable too: the syncer reads the journal's last byte back (RewriteByteInPlace).
    created.fd = ::open(created.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // O_EXCL makes the open fail if something took the name after it was cleared, so a file made
    // by someone else is never reused.
    if (created.fd < 0) created.problem = "cannot create " + created.path.string() + ": " + ErrnoText();
    return created;
}

// pwrite may take only part of the bytes: of 10 at offset 100, a first call that writes 6 is
// followed by one for 4 at 106. On failure the part already written stays in the file.
std::string WriteAllAt(int fd, std::string_view bytes, uint64_t offset, const fs::path& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t put = ::pwrite(fd, bytes.data() + written, bytes.size() - written,
                               static_cast<off_t>(offset + written));
        if (put < 0 && errno == EINTR) continue;
        // Zero counts as failure too; retrying it could loop forever.
        if (put <= 0) return "cannot write " + path.string() + ": " + (put == 0 ? "nothing written" : ErrnoText());
        written += static_cast<std::size_t>(put);
    }
    return {};
}

// Writes at the descriptor's own position, which WriteAllAt does not move; with O_APPEND set, each
// write goes to the end of the file instead.
std::string AppendAll(int fd, std::string_view bytes, const fs::path& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return "cannot write " + path.string() + ": " + (put == 0 ? "nothing written" : ErrnoText());
        written += static_cast<std::size_t>(put);
    }
    return {};
}

std::string AppendFromNowOn(int fd, const fs::path& path) {
    // The current flags are read first because F_SETFL replaces the whole set.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_APPEND) != 0) {
        return "cannot append to " + path.string() + ": " + ErrnoText();
    }
    return {};
}

// Reads one byte and writes the same value back, so the content stays as it was.
InPlaceRewrite RewriteByteInPlace(int fd, uint64_t offset) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // RWF_NOAPPEND (Linux 6.9): this one write goes to its offset although the descriptor appends.
    // Older kernels refuse any flag they do not know with EOPNOTSUPP, so it never appends there.
    constexpr int kNoAppend = 0x20;
    char byte = 0;
    ssize_t got;
    do {
        got = ::pread(fd, &byte, 1, static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    // At or past the end pread gives 0; going on would write a zero byte that was never in the
    // file.
    if (got != 1) return InPlaceRewrite::Skipped;
    iovec one{&byte, 1};
    ssize_t put;
    do {
        put = ::pwritev2(fd, &one, 1, static_cast<off_t>(offset), kNoAppend);
    } while (put < 0 && errno == EINTR);
    if (put == 1) return InPlaceRewrite::Done;
    // These codes mean the call or its flag is not offered here; other failures count only as this
    // attempt skipped.
    return put < 0 && (errno == EOPNOTSUPP || errno == EINVAL || errno == ENOSYS)
               ? InPlaceRewrite::Unsupported
               : InPlaceRewrite::Skipped;
#else
    (void)fd;
    (void)offset;
    return InPlaceRewrite::Unsupported;
#endif
}

NewFileOutcome WriteNewPrivateFile(const fs::path& wanted, std::string_view bytes, bool sync) {
    CreatedFile created = CreatePrivateFile(wanted);
    NewFileOutcome outcome{created.path, created.problem, std::move(created.notes)};
    if (created.fd < 0) return outcome;
    const fs::path& path = outcome.path;
    const int file = created.fd;
    outcome.problem = WriteAllAt(file, bytes, 0, path);
    // The sync comes only after a complete write and before the close, while the descriptor is
    // still valid.
    if (outcome.problem.empty() && sync && ::fsync(file) != 0) {
        outcome.problem = "fsync failed for " + path.string() + ": " + ErrnoText();
    }
    // Closes even after a failure, but keeps the first problem as the one reported.
    if (::close(file) != 0 && outcome.problem.empty()) {
        outcome.problem = "cannot close " + path.string() + ": " + ErrnoText();
    }
    // A file that was not completed is removed, so no partial one stays under this name.
    if (!outcome.problem.empty()) ::unlink(path.c_str());
    return outcome;
}

std::string RenameOver(const fs::path& from, const fs::path& to, std::vector<std::string>& notes) {
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    // A folder at the target blocks the rename: an empty one is deleted, one with contents is
    // moved aside, and the rename is tried once more.
    if (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) {
        if (::rmdir(to.c_str()) == 0) {
            notes.push_back("removed the empty folder " + to.string() + " that stood where the store writes");
        } else {
            notes.push_back("the folder " + to.string() + " stood where the store writes; " + SetAside(to));
        }
        if (::rename(from.c_str(), to.c_str()) == 0) return {};
    }
    // errno here comes from the latest rename, the first or the retry.
    return "cannot rename " + from.string() + " to " + to.string() + ": " + ErrnoText();
}

// Returns a phrase for a note whether or not the move worked. Stamps are exact to the second, so
// names already taken get -2, -3 and so on; symlink_status counts a dangling link as taken.
std::string SetAside(const fs::path& path) {
    std::string base = path.string() + std::string(kCorruptSuffix) + LocalTimestamp();
    std::string target = base;
    std::error_code error;
    for (int copy = 2; copy < 1000 && fs::symlink_status(target, error).type() != fs::file_type::not_found;
         ++copy) {
        target = base + "-" + std::to_string(copy);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) return "it could not be set aside: " + ErrnoText();
    return "set aside as " + target;
}

}  // namespace wordfill
