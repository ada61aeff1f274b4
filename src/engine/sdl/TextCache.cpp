/*
 * Sets text into textures and shares each one between the owners that show it. A request goes
 * through Get, which judges from the owner's last frames whether its size or colour is moving,
 * builds a key from that (exact, ladder step or white) and has Find look it up or Render make it.
 * Attach and Detach keep each entry's user count equal to the number of owners pointing at it, and
 * that count decides when a texture may go. EndFrame has to run once a frame, since the frame
 * number drives the change detection, the upgrade budget and the clean-up.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LineBreaker.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
// Five seconds at 60 fps. The sweep runs every 60 frames, so something idle can stay up to a
// second longer.
constexpr int64_t kUnusedFrames = 300;
constexpr uint32_t kWhite = 0xFFFFFF;
}  // namespace

size_t TextCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>()(key.text);
    const TextStyle& s = key.style;
    // horizontalPlace starts at -1, so adding 1 keeps the value from wrapping round in size_t.
    for (const size_t part : {size_t(s.fontPixels), size_t(s.bold), size_t(s.wrapWidth), size_t(s.horizontalPlace + 1),
                              size_t(s.lineSpacingPercent), size_t(s.colour)}) {
        // The shifted hash is mixed in at each round, so the same number in two different fields
        // gives different results.
        hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

// Has to run while the renderer still exists: SDL frees a renderer's textures together with it.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    }
}

// Breaks the text, renders each line to its own surface and copies the lines into one block that
// becomes the texture. On failure the result has a null texture; Find stores that too, so a
// failing text is not rendered again every frame.
TextTexture TextCache::Render(const std::string& text, const TextStyle& style) {
    TTF_Font* font = fonts_.Get(float(style.fontPixels), style.bold);
    if (!font) return {};
    // Measures with the same font that renders, so the line breaks fit the glyphs actually drawn.
    auto measure = [font](const std::string& line) {
        int width = 0, height = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, &height);
        return width;
    };
    const std::vector<std::string> lines = BreakLines(text, style.wrapWidth, measure);
    const int lineHeight = FontLibrary::LineHeight(font);
    const int advance = std::max(1, lineHeight * style.lineSpacingPercent / 100);
    const SDL_Color colour{Uint8(style.colour >> 16), Uint8(style.colour >> 8), Uint8(style.colour), 255};
    std::vector<SDL_Surface*> surfaces;
    int width = 0;
    for (const auto& line : lines) {
        // An empty line keeps a null place in the list: the index still counts it, so it leaves a
        // blank row.
        SDL_Surface* surface = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), colour);
        surfaces.push_back(surface);
        if (surface) width = std::max(width, surface->w);
    }
    // The last line takes its full height and the others only the advance: three lines of 40 set
    // 48 apart need 2 * 48 + 40 = 136.
    const int height = advance * int(lines.size() - 1) + lineHeight;
    TextTexture result;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            // Transparent black, which is what shows beside the shorter lines.
            SDL_FillRect(block, nullptr, 0);
            for (size_t i = 0; i < surfaces.size(); ++i) {
                if (!surfaces[i]) continue;
                // Copied as they are (no blending), so the glyphs' coverage stays their alpha.
                SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
                // In a block 200 wide a line of 120 leaves 80 free: it starts at 0, 40 or 80 for
                // left, centre or right.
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
                result.fontPixels = style.fontPixels;
                result.colour = style.colour;
                // Copied row by row, because a surface's pitch may be larger than width * 4 while
                // `pixels` is packed without gaps.
                if (keepPixels_ && SDL_LockSurface(block) == 0) {
                    result.pixels.resize(size_t(width) * size_t(height));
                    for (int row = 0; row < height; ++row) {
                        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(block->pixels) +
                                                                             size_t(row) * size_t(block->pitch));
                        std::copy(line, line + width, result.pixels.begin() + ptrdiff_t(row) * width);
                    }
                    SDL_UnlockSurface(block);
                }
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

// Drops the owner's claim on its entry, if it has one. The entry may be destroyed here, so
// pointers to it must not be used afterwards.
void TextCache::Detach(Owner& owner) {
    Node* node = owner.entry;
    if (!node) return;
    owner.entry = nullptr;
    Entry& entry = node->second;
    // A label's own rendering goes once nobody shows it; an animation's steps stay for the next.
    if (--entry.users == 0 && !entry.step) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
        // Erasing needs an iterator, so the node is found again by its own key; `node` and `entry`
        // dangle from here on.
        entries_.erase(entries_.find(node->first));
    }
}

// Moves the owner to another entry and both counts with it. Staying on the same entry changes
// nothing, so it can be called every frame.
void TextCache::Attach(Owner& owner, Node* entry) {
    if (owner.entry == entry) return;
    ++entry->second.users;
    Detach(owner);
    owner.entry = entry;
}

// A new entry has no users yet, so the caller attaches it straight away. A settled request clears
// `step` on an entry made for an animation, which then goes with its last owner; an animation's
// request never sets the flag on an existing entry.
TextCache::Node* TextCache::Find(const Key& key, bool step) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        ++hits_;
        if (!step) it->second.step = false;  // now someone's settled rendering
        return &*it;
    }
    ++misses_;
    Entry entry;
    entry.rendered = Render(key.text, key.style);
    entry.step = step;
    return &*entries_.emplace(key, std::move(entry)).first;
}

const TextTexture* TextCache::Get(const void* owner, const std::string& text, const TextStyle& style) {
    // Returns before the owner's state is touched: an owner whose text became empty holds its old
    // entry until the sweep finds it idle.
    if (text.empty() || style.fontPixels < 1) return nullptr;
    Owner& state = owners_[owner];
    // Asked again within one frame it is a new look, not an animation.
    bool sizeSteady = true;
    if (state.size.LastFrame() == frame_) {
        state.size.Restart(style.fontPixels, 0, frame_);
    } else {
        sizeSteady = state.size.Observe(style.fontPixels, 0, frame_, render_size::kTextHoldFrames);
    }
    // A change counts only against the frame just before. A new owner has lastColourFrame -2,
    // which is not -1 in frame 0, so its first colour is baked in at once.
    const bool colourChanging = state.lastColourFrame == frame_ - 1 && state.colour != style.colour;
    state.colour = style.colour;
    state.lastColourFrame = frame_;

    Key key{text, style};
    // Every shade of a fade then has the same key, so the fade costs one rendering.
    if (colourChanging) key.style.colour = kWhite;
    // A reference to the owner's own pointer: Attach below updates it, and the code at the end
    // reads the new entry through it.
    Node*& current = state.entry;
    if (current && current->first == key) {
        ++hits_;
    } else if (sizeSteady) {
        const bool standingIn = current && current->first.text == text &&
                                current->second.rendered.fontPixels != style.fontPixels;
        // The budget holds back only renderings still to be made: an exact one already cached is
        // taken at once, and a label with nothing to stand in never waits. One held back tries
        // again next frame.
        if (standingIn && upgradesThisFrame_ >= render_size::kUpgradesPerFrame && entries_.find(key) == entries_.end()) {
            // Settled after an animation: the step keeps serving while this frame's exact renders
            // are used up.
            ++hits_;
        } else {
            if (standingIn && entries_.find(key) == entries_.end()) ++upgradesThisFrame_;
            Attach(state, Find(key, false));
        }
    } else {
        // Changing size: the step above it, with the wrapping width scaled alike (in coarse
        // steps, so that a growing block keeps one rendering per step).
        const int step = render_size::StepAtLeast(style.fontPixels);
        // With size 32, wrap width 300 and a step of 40, say, the scaled width is 375 and the
        // quantum 20, giving 360. The lower bound of one quantum matters: a width rounded down to
        // 0 would turn wrapping off.
        const int quantum = std::max(4, step / 2);
        key.style.wrapWidth =
            style.wrapWidth > 0
                ? std::max(quantum, int(double(style.wrapWidth) * step / style.fontPixels) / quantum * quantum)
                : 0;
        key.style.fontPixels = step;
        Attach(state, Find(key, true));
    }
    Entry& entry = current->second;
    entry.lastUsedFrame = frame_;
    // The pointer leads into the map and holds while the owner stays attached, so at most until
    // its next Get or until EndFrame drops the owner.
    return entry.rendered.texture ? &entry.rendered : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    upgradesThisFrame_ = 0;
    if (frame_ % 60 != 0) return;
    // Owners go first: detaching them brings counts to zero, so the loop below can free idle steps
    // in the same pass.
    for (auto it = owners_.begin(); it != owners_.end();) {
        if (frame_ - it->second.size.LastFrame() > kUnusedFrames) {
            Detach(it->second);
            it = owners_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Only animation steps get here without users; Detach has already removed the settled
        // ones.
        if (it->second.users == 0 && frame_ - it->second.lastUsedFrame > kUnusedFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wordfill
