/*
 * Keeps drawn pictures on disk, one file each, so that a later start can read them instead of
 * drawing them. Save and Load reach the same file by hashing the key and size; it holds a header,
 * the key, the build and the raw pixels, and Load compares all of them before it returns a
 * picture. Whatever does not match yields nothing. Both note the file's name in used_ under the
 * mutex, and RemoveUnused deletes the files not noted, so it belongs after the pictures in use
 * have been loaded or saved.
 */
#include "engine/sdl/PictureFileCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/sdl/LargeBlocks.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

namespace fs = std::filesystem;

// The format's own mark; a new layout gets a new one, and old files are drawn anew.
constexpr std::array<char, 8> kMagic = {'W', 'F', 'P', 'I', 'X', 'E', 'L', '1'};
constexpr const char* kExtension = ".pixels";
// Sizes past these are not a picture of this game but a damaged header.
constexpr uint32_t kLongestText = 4096;
constexpr uint32_t kLargestSide = 16384;

// Written and read as raw memory, 8 + 5 * 4 = 28 bytes in the machine's own byte order, so a
// change to the fields is a change of the file format.
struct Header {
    std::array<char, 8> magic{};
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t keyLength = 0;
    uint32_t buildLength = 0;
    uint32_t pixelsCrc = 0;
};

// Covers the pixels only; the key, build and size are compared directly.
uint32_t PixelsCrc(const PixelImage& image) {
    return uint32_t(crc32_z(0L, reinterpret_cast<const Bytef*>(image.pixels.data()),
                            image.pixels.size() * sizeof(uint32_t)));
}

// FNV-1a: a short, stable file name for any key (the key itself is checked inside the file).
uint64_t NameHash(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Closes the file on each early return of Load.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Allocates `length` bytes before reading, so the caller checks the length against its limit
// first.
bool ReadText(std::FILE* file, uint32_t length, std::string& text) {
    text.resize(length);
    return length == 0 || std::fread(text.data(), 1, length, file) == length;
}

}  // namespace

PictureFileCache::PictureFileCache(fs::path folder, std::string build, uint64_t reserveBytes)
    : folder_(std::move(folder)), build_(std::move(build)), reserveBytes_(reserveBytes) {}

// A key "tile" at 64 x 32 is hashed as "tile@64x32" into 16 hex digits. The build is left out, so
// a new build's picture replaces the old file instead of joining it.
fs::path PictureFileCache::FileFor(const std::string& key, int width, int height) const {
    char name[40];
    std::snprintf(name, sizeof name, "%016llx",
                  static_cast<unsigned long long>(
                      NameHash(key + "@" + std::to_string(width) + "x" + std::to_string(height))));
    return folder_ / (std::string(name) + kExtension);
}

std::optional<PixelImage> PictureFileCache::Load(const std::string& key, int width, int height) {
    const fs::path path = FileFor(key, width, height);
    {
        // Noted even if the file is then refused, since a Save of the same picture uses this name.
        // The lock covers the set alone, which lets threads read files side by side.
        std::lock_guard lock(mutex_);
        used_.insert(path.filename().string());
    }
    if (width <= 0 || height <= 0) return std::nullopt;
    const auto refuse = [&](const char* why) -> std::optional<PixelImage> {
        Log("picture cache: " + path.string() + " " + why + "; drawing " + key + " anew");
        return std::nullopt;
    };
    // Non-blocking and not through a link: a FIFO or a link put in a file's place must neither hang
    // the start nor be read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Nothing there (a first start, or no folder yet): drawn without a word.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return refuse(errno == ELOOP ? "is a link" : "cannot be opened");
    }
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse("is not a regular file");
    }
    // From here the stream owns the descriptor and closes it; only when fdopen fails is it closed
    // by hand.
    const File file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        return refuse("cannot be opened");
    }
    Header header;
    if (std::fread(&header, sizeof header, 1, file.get()) != 1) return refuse("is cut short");
    if (header.magic != kMagic) return refuse("is not a picture file of this format");
    if (header.keyLength > kLongestText || header.buildLength > kLongestText || header.width > kLargestSide ||
        header.height > kLargestSide) {
        return refuse("has a damaged header");
    }
    std::string storedKey, storedBuild;
    if (!ReadText(file.get(), header.keyLength, storedKey) ||
        !ReadText(file.get(), header.buildLength, storedBuild)) {
        return refuse("is cut short");
    }
    if (storedBuild != build_) return refuse("was drawn by another build");
    // Two keys can share a hash and so a file name; the stored key tells them apart.
    if (storedKey != key || header.width != uint32_t(width) || header.height != uint32_t(height)) {
        return refuse("holds another picture");
    }
    PixelImage image;
    image.width = width;
    image.height = height;
    // The order matters: reserve allocates without writing, the advice follows, and only resize
    // touches the memory by zeroing it. A 1080 x 1920 picture takes 8,294,400 bytes, well over the
    // 2 MiB from which the advice applies.
    image.pixels.reserve(size_t(width) * size_t(height));
    AdviseLargeBlock(image.pixels.data(), image.pixels.capacity() * sizeof(uint32_t));
    image.pixels.resize(size_t(width) * size_t(height));
    if (std::fread(image.pixels.data(), sizeof(uint32_t), image.pixels.size(), file.get()) !=
        image.pixels.size()) {
        return refuse("is cut short");
    }
    if (std::fgetc(file.get()) != EOF) return refuse("is longer than its picture");
    if (PixelsCrc(image) != header.pixelsCrc) return refuse("fails its checksum");
    return image;
}

void PictureFileCache::Save(const std::string& key, const PixelImage& image) {
    const fs::path path = FileFor(key, image.width, image.height);
    // Locks mutex_ itself, so it must not be called from inside the locked block below.
    const auto fail = [&](const std::string& why) {
        std::lock_guard lock(mutex_);
        // One line a run: a folder that cannot be written would say the same for every picture.
        if (saveFailureTold_) return;
        saveFailureTold_ = true;
        Log("picture cache: cannot keep pictures in " + folder_.string() + " (" + why +
            "); they are drawn at every start");
    };
    {
        std::lock_guard lock(mutex_);
        used_.insert(path.filename().string());
        // A failed attempt leaves folderMade_ false and the next Save tries again; the failure
        // itself is reported when the file cannot be opened.
        if (!folderMade_) {
            std::error_code error;
            fs::create_directories(folder_, error);
            folderMade_ = !error;
        }
    }
    // These are the limits Load enforces, so no file is written that it would refuse for its
    // sizes. Such a picture is skipped without a log line.
    if (key.size() > kLongestText || build_.size() > kLongestText || image.width <= 0 || image.height <= 0 ||
        uint32_t(image.width) > kLargestSide || uint32_t(image.height) > kLargestSide ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        return;
    }
    const uint64_t fileBytes =
        sizeof(Header) + key.size() + build_.size() + image.pixels.size() * sizeof(uint32_t);
    struct statvfs disk {};
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The reserve must
    // remain after this file is written; if the query fails, the write is tried anyway.
    if (::statvfs(folder_.c_str(), &disk) == 0 &&
        uint64_t(disk.f_bavail) * uint64_t(disk.f_frsize) < fileBytes + reserveBytes_) {
        fail("the disk has less than " + std::to_string(reserveBytes_ >> 20) +
             " MB free besides them, kept for the save");
        return;
    }
    Header header;
    header.magic = kMagic;
    header.width = uint32_t(image.width);
    header.height = uint32_t(image.height);
    header.keyLength = uint32_t(key.size());
    header.buildLength = uint32_t(build_.size());
    header.pixelsCrc = PixelsCrc(image);
    // A name of this process's own, renamed over the real one when complete.
    fs::path part = path;
    // This name never enters used_, so a part left by a run that broke off is cleared by
    // RemoveUnused.
    part += ".part" + std::to_string(getpid());
    bool written = false;
    // A file of our own making only: never through a link someone left under that name.
    std::error_code leftover;
    fs::remove(part, leftover);
    // O_EXCL fails if the name exists, hence the removal just before.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (std::FILE* raw = fd >= 0 ? ::fdopen(fd, "wb") : nullptr) {
        written = std::fwrite(&header, sizeof header, 1, raw) == 1 &&
                  std::fwrite(key.data(), 1, key.size(), raw) == key.size() &&
                  std::fwrite(build_.data(), 1, build_.size(), raw) == build_.size() &&
                  std::fwrite(image.pixels.data(), sizeof(uint32_t), image.pixels.size(), raw) ==
                      image.pixels.size();
        // fclose stands first so that it runs even after a short write, and its result counts
        // because buffered data may fail only on this last flush.
        written = std::fclose(raw) == 0 && written;
    } else if (fd >= 0) {
        ::close(fd);
    }
    std::error_code error;
    // A rename within one folder replaces the old file in a single step, so a reader finds either
    // the old picture or the complete new one.
    if (written) fs::rename(part, path, error);
    if (!written || error) {
        fs::remove(part, error);
        fail(written ? "cannot rename " + part.string()
                     : "cannot write " + part.string() + ": " + std::strerror(errno));
    }
}

void PictureFileCache::RemoveUnused() {
    std::lock_guard lock(mutex_);
    std::error_code error;
    // Collected first and deleted afterwards, so the folder does not change while it is being
    // listed. A missing folder sets `error` and the list stays empty.
    std::vector<fs::path> unused;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        // Not through links (one pointing nowhere must not end the listing): a link here is none
        // of ours and goes, the file it points to stays.
        std::error_code unreadable;
        const fs::file_type type = it->symlink_status(unreadable).type();
        // Folders and special files are left where they are.
        if (unreadable || (type != fs::file_type::regular && type != fs::file_type::symlink)) continue;
        if (used_.count(it->path().filename().string()) == 0) unused.push_back(it->path());
    }
    for (const fs::path& path : unused) fs::remove(path, error);
}

// Path, size and time of last change of the running program, so a rebuilt or moved executable
// gives another text. It is empty when any of them cannot be read.
std::string PictureFileCache::ExecutableIdentity() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return "";
    const auto size = fs::file_size(self, error);
    if (error) return "";
    const auto changed = fs::last_write_time(self, error);
    if (error) return "";
    return self.string() + " " + std::to_string(size) + " " +
           std::to_string(changed.time_since_epoch().count());
}

}  // namespace wordfill
