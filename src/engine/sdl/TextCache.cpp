#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LineBreaker.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
constexpr int64_t kUnusedFrames = 300;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [owner, entry] : entries_) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    }
}

TextTexture TextCache::Render(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fonts_.Get(float(style.fontPixels), style.bold);
    if (!font) return {};
    auto measure = [font](const std::string& line) {
        int width = 0, height = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, &height);
        return width;
    };
    const std::vector<std::string> lines = BreakLines(text, style.wrapWidth, measure);
    const int lineHeight = FontLibrary::LineHeight(font);
    const int advance = std::max(1, lineHeight * style.lineSpacingPercent / 100);
    std::vector<SDL_Surface*> surfaces;
    int width = 0;
    for (const auto& line : lines) {
        SDL_Surface* surface =
            line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
        surfaces.push_back(surface);
        if (surface) width = std::max(width, surface->w);
    }
    const int height = advance * int(lines.size() - 1) + lineHeight;
    TextTexture result;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0);
            for (size_t i = 0; i < surfaces.size(); ++i) {
                if (!surfaces[i]) continue;
                // Copied as they are (no blending), so the glyphs' coverage stays their alpha.
                SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
                const int free = width - surfaces[i]->w;
                SDL_Rect where{style.horizontalPlace < 0   ? 0
                               : style.horizontalPlace > 0 ? free
                                                           : free / 2,
                               advance * int(i), surfaces[i]->w, surfaces[i]->h};
                SDL_BlitSurface(surfaces[i], nullptr, block, &where);
            }
            result.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (result.texture) {
                SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
                result.width = width;
                result.height = height;
            } else {
                Log(std::string("text: no texture: ") + SDL_GetError());
            }
            SDL_FreeSurface(block);
        }
    }
    for (SDL_Surface* surface : surfaces) {
        if (surface) SDL_FreeSurface(surface);
    }
    return result;
}

const TextTexture* TextCache::Get(const void* owner, const std::string& text, const TextStyle& style) {
    if (text.empty() || style.fontPixels < 1) return nullptr;
    auto it = entries_.find(owner);
    if (it != entries_.end() && it->second.text == text && it->second.style == style) {
        ++hits_;
        it->second.lastUsedFrame = frame_;
        return it->second.rendered.texture ? &it->second.rendered : nullptr;
    }
    ++misses_;
    if (it == entries_.end()) {
        it = entries_.emplace(owner, Entry{}).first;
    } else if (it->second.rendered.texture) {
        SDL_DestroyTexture(it->second.rendered.texture);
    }
    Entry& entry = it->second;
    entry.text = text;
    entry.style = style;
    entry.rendered = Render(text, style);
    entry.lastUsedFrame = frame_;
    return entry.rendered.texture ? &entry.rendered : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsedFrame > kUnusedFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wordfill
