#pragma once

#include <optional>
#include <string>

#include "engine/Picture.h"

namespace wordfill {

// Somewhere rasterised pictures outlive the process (a cache on disk), so that a later start shows
// them without drawing them again. Load gives pixels only when they are exactly what drawing the
// picture at that size would give; anything else (missing, damaged, from another build) is nothing.
// Called from several threads at once.
class PictureStore {
  public:
    virtual ~PictureStore() = default;
    virtual std::optional<PixelImage> Load(const std::string& key, int width, int height) = 0;
    virtual void Save(const std::string& key, const PixelImage& image) = 0;
};

}  // namespace wordfill
