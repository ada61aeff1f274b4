#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "engine/raster/PictureStore.h"

namespace wordfill {

// Rasterised pictures kept as files in a folder of their own, one a picture and pixel size, so that
// a start shows its screen without drawing it again. Every file names the build that drew it, the
// picture's key and size, and a checksum of its pixels; a file that differs in any of them, is cut
// short or cannot be read is never used: it gets a log line and the picture is drawn anew (and the
// file written again). Files are written whole under another name and renamed into place, so a
// run killed while writing leaves no half file under a real name.
class PictureFileCache final : public PictureStore {
  public:
    // `build` tells this program's build apart from every other (see ExecutableIdentity); files of
    // another build are drawn anew.
    // Pictures are kept only while the folder's disk keeps `reserveBytes` free besides them: the
    // player's save lives on the same disk and must never be the one to find it full.
    static constexpr uint64_t kDefaultReserveBytes = 64ull << 20;
    PictureFileCache(std::filesystem::path folder, std::string build,
                     uint64_t reserveBytes = kDefaultReserveBytes);

    std::optional<PixelImage> Load(const std::string& key, int width, int height) override;
    void Save(const std::string& key, const PixelImage& image) override;
    // Removes the files no Load or Save of this run asked for (other sizes, other builds' leftovers,
    // damaged ones), so the folder holds one start's pictures at most.
    void RemoveUnused();

    // The file `key` at that size is kept in.
    std::filesystem::path FileFor(const std::string& key, int width, int height) const;

    // Identifies the running program's file (its path, size and time of change), or "" when the
    // system does not tell: then nothing should be cached.
    static std::string ExecutableIdentity();

  private:
    std::filesystem::path folder_;
    std::string build_;
    uint64_t reserveBytes_;
    std::mutex mutex_;
    std::set<std::string> used_;
    bool folderMade_ = false;
    bool saveFailureTold_ = false;
};

}  // namespace wordfill
