#pragma once

#include <string>

#include "engine/Picture.h"

namespace wordfill {

// Writes `image` as a PNG (SDL2_image); false, logged, when it cannot.
bool SavePng(const PixelImage& image, const std::string& path);

}  // namespace wordfill
