#pragma once

#include <memory>
#include <string>

#include "engine/Picture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace wordfill {

// A surface in memory with SDL's software renderer drawing into it: the game renders here with
// no window and no display (screenshots, render tests, benchmarks).
class OffscreenTarget {
  public:
    // nullptr, with a log line, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const;
    int Height() const;

    // Writes what was rendered as a PNG (SDL2_image); false, logged, when it cannot.
    bool SavePng(const std::string& path) const;
    // A copy of the pixels, 0xAARRGGBB.
    PixelImage ReadPixels() const;
    // The surface a renderer made by Create draws into (a drawer may blend into it directly, after
    // flushing the renderer); nullptr for any other renderer.
    static SDL_Surface* SurfaceOf(SDL_Renderer* renderer);

  private:
    OffscreenTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace wordfill
