/*
 * Pairs a memory surface with a software renderer that draws into it, and reads the result back as
 * a PNG or a pixel copy. Create registers each pair in a shared map, through which SurfaceOf lets
 * other drawing code find the surface from the renderer alone; the destructor removes the entry.
 */
#include "engine/sdl/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <unordered_map>

#include "platform/Log.h"

namespace wordfill {
namespace {
// The surfaces of the live offscreen renderers (the game renders on one thread).
std::unordered_map<SDL_Renderer*, SDL_Surface*>& Surfaces() {
    static std::unordered_map<SDL_Renderer*, SDL_Surface*> surfaces;
    return surfaces;
}
}  // namespace

SDL_Surface* OffscreenTarget::SurfaceOf(SDL_Renderer* renderer) {
    // A lookup with find, because operator[] would add an empty entry for every unknown renderer.
    const auto it = Surfaces().find(renderer);
    return it == Surfaces().end() ? nullptr : it->second;
}

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    // This format packs each pixel as 0xAARRGGBB, which lets ReadPixels copy rows without
    // converting them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log("offscreen: no surface of " + std::to_string(width) + "x" + std::to_string(height) + ": " +
            SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log(std::string("offscreen: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    Surfaces()[renderer] = surface;
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(surface, renderer));
}

OffscreenTarget::~OffscreenTarget() {
    // Unregistered first, so a later renderer at the same address cannot be matched with a freed
    // surface. The renderer goes before the surface it draws into.
    Surfaces().erase(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int OffscreenTarget::Width() const {
    return surface_->w;
}
int OffscreenTarget::Height() const {
    return surface_->h;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log("screenshot " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

PixelImage OffscreenTarget::ReadPixels() const {
    PixelImage image(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    // Copied row by row because the surface's pitch may exceed width × 4 bytes, while the image's
    // rows are packed without gaps.
    for (int y = 0; y < surface_->h; ++y) {
        std::memcpy(&image.pixels[size_t(y) * size_t(surface_->w)],
                    static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch),
                    size_t(surface_->w) * 4);
    }
    SDL_UnlockSurface(surface_);
    return image;
}

}  // namespace wordfill
