/*
 * Wraps an image's ARGB pixels in an SDL surface and has SDL_image write them as a PNG, logging
 * each failure.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace wordfill {

bool SavePng(const PixelImage& image, const std::string& path) {
    // The count must match exactly, 12 pixels for 4 x 3, because SDL reads that many from the
    // buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        Log("picture " + path + " not written: the image is empty");
        return false;
    }
    // The surface only borrows the pixels for the write.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log("picture " + path + " not written: " + SDL_GetError());
        return false;
    }
    // IMG_SavePNG returns 0 on success.
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Log("picture " + path + " cannot be written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace wordfill
