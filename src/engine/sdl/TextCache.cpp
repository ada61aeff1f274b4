/*
 * Serves each owner a texture of its text, rendering only when no cached one will do. Get picks
 * the key from how the owner's size and colour changed since its last call, Find turns the key
 * into an entry, and Attach and Detach count the owners showing each entry. A rendering may come
 * from a job set ahead, be made on the spot, or be stood in for by another one of the same text.
 * EndFrame must run once per frame, because the change checks, the upgrade budget and the clearing
 * out all go by its frame number.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LineBreaker.h"
#include "engine/sdl/RasterWorkers.h"
#include "platform/Log.h"

namespace wordfill {
namespace {
constexpr int64_t kUnusedFrames = 300;
constexpr uint32_t kWhite = 0xFFFFFF;
// Texts set ahead and not yet asked for, at most.
constexpr size_t kMaxPending = 1024;
}  // namespace

size_t TextCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string>()(key.text);
    const TextStyle& s = key.style;
    // The + 1 keeps a place of -1 from wrapping to a huge number. Each part is mixed with the hash
    // so far, so the order of the parts counts.
    for (const size_t part : {size_t(s.fontPixels), size_t(s.bold), size_t(s.wrapWidth), size_t(s.breakLongWords), size_t(s.horizontalPlace + 1),
                              size_t(s.lineSpacingPercent), size_t(s.colour)}) {
        hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

// Destroys the textures itself, so the renderer must still exist at this point.
TextCache::~TextCache() {
    DropPending();
    for (auto& [key, entry] : entries_) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    }
}

// A missing block or a failed texture gives a result without a texture. It is cached like any
// other, so a failure is not tried again every frame; Get returns null for it.
TextTexture TextCache::Upload(TextBlock block, const TextStyle& style) {
    TextTexture result;
    SDL_Surface* surface = block.surface.get();
    if (!surface) return result;
    result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!result.texture) {
        Log(std::string("text: no texture: ") + SDL_GetError());
        return result;
    }
    SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    result.width = surface->w;
    result.height = surface->h;
    result.fontPixels = style.fontPixels;
    result.colour = style.colour;
    if (keepPixels_ && SDL_LockSurface(surface) == 0) {
        result.pixels.resize(size_t(surface->w) * size_t(surface->h));
        for (int row = 0; row < surface->h; ++row) {
            // Copied row by row because the surface's rows may be padded, while the kept pixels
            // are packed.
            const auto* line = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + size_t(row) * size_t(surface->pitch));
            std::copy(line, line + surface->w, result.pixels.begin() + ptrdiff_t(row) * surface->w);
        }
        SDL_UnlockSurface(surface);
    }
    return result;
}

void TextCache::PrepareAhead(const std::string& text, const TextStyle& style) {
    if (!workers_ || text.empty() || style.fontPixels < 1) return;
    Key key{text, style};
    if (entries_.count(key) != 0 || pending_.count(key) != 0) return;
    // Kept until a label asks; a bounded number, so that texts nobody showed do not pile up.
    if (pending_.size() >= kMaxPending) return;
    auto job = workers_->SetText(text, style);
    pending_.emplace(std::move(key), std::move(job));
}

// Blocks until the block is set. A future gives its result only once, so the callers erase the job
// from pending_ straight after.
TextBlock TextCache::Finish(RasterWorkers::Ticket<TextBlock>& job) {
    if (workers_ && job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) workers_->Hurry(job.job);
    return job.result.get();
}

// Waits for every job before its ticket goes; the finished blocks are dropped without an upload.
void TextCache::DropPending() {
    for (auto& [key, job] : pending_) job.result.wait();
    pending_.clear();
}

TextCache::Node* TextCache::Insert(const Key& key, TextTexture rendered, bool step) {
    ++misses_;
    Entry entry;
    entry.rendered = std::move(rendered);
    entry.step = step;
    return &*entries_.emplace(key, std::move(entry)).first;
}

void TextCache::Detach(Owner& owner) {
    Node* node = owner.entry;
    if (!node) return;
    owner.entry = nullptr;
    Entry& entry = node->second;
    // A label's own rendering goes once nobody shows it; an animation's steps stay for the next.
    if (--entry.users == 0 && !entry.step) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
        // Erased through an iterator, because the key passed to the search lives inside the entry
        // being destroyed.
        entries_.erase(entries_.find(node->first));
    }
}

void TextCache::Attach(Owner& owner, Node* entry) {
    // Attaching the same entry again must not count the owner twice.
    if (owner.entry == entry) return;
    ++entry->second.users;
    Detach(owner);
    owner.entry = entry;
}

TextCache::Node* TextCache::Find(const Key& key, bool step, Owner& owner) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        ++hits_;
        if (!step) it->second.step = false;  // now someone's settled rendering
        return &*it;
    }
    // What the owner can show while the rendering is set elsewhere: what it shows now, or else
    // the same text at another size.
    Node* meanwhile = owner.entry && owner.entry->second.rendered.texture ? owner.entry : nullptr;
    if (Async() && !meanwhile) {
        for (auto& node : entries_) {
            if (node.first.text == key.text && node.second.rendered.texture) {
                meanwhile = &node;
                break;
            }
        }
    }
    if (Async() && !meanwhile) {
        // Set ahead at another size (a label at rest, now growing in): taken, waited for if need be.
        for (auto job = pending_.begin(); job != pending_.end(); ++job) {
            // The exact key is left for the lookup below, which inserts it with the caller's step
            // flag.
            if (job->first.text != key.text || job->first == key) continue;
            // A copy, since erasing the job destroys its key.
            const Key found = job->first;
            TextBlock block = Finish(job->second);
            pending_.erase(job);
            meanwhile = Insert(found, Upload(std::move(block), found.style), false);
            if (!meanwhile->second.rendered.texture) meanwhile = nullptr;
            break;
        }
    }
    if (auto job = pending_.find(key); job != pending_.end()) {
        // Being set already: waited for when nothing stands in, else taken once ready.
        if (meanwhile && job->second.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            Attach(owner, meanwhile);
            return nullptr;
        }
        TextBlock block = Finish(job->second);
        pending_.erase(job);
        return Insert(key, Upload(std::move(block), key.style), step);
    }
    if (Async() && meanwhile) {
        PrepareAhead(key.text, key.style);
        Attach(owner, meanwhile);
        return nullptr;
    }
    ++renderedHere_;
    return Insert(key, Upload(SetTextBlock(fonts_, key.text, key.style), key.style), step);
}

const TextTexture* TextCache::Get(const void* owner, const std::string& text, const TextStyle& style) {
    if (text.empty() || style.fontPixels < 1) return nullptr;
    // The owner's address is only a map key and is never followed.
    Owner& state = owners_[owner];
    // Asked again within one frame it is a new look, not an animation.
    bool sizeSteady = true;
    if (state.size.LastFrame() == frame_) {
        state.size.Restart(style.fontPixels, 0, frame_);
    } else {
        sizeSteady = state.size.Observe(style.fontPixels, 0, frame_, render_size::kTextHoldFrames);
    }
    // True only when the owner asked in the frame just before with another colour. The key then
    // uses white, so a fade shares one rendering instead of making one per shade, and the
    // texture's colour field tells the caller it is white. Once the colour holds for a frame, the
    // real one is used again.
    const bool colourChanging = state.lastColourFrame == frame_ - 1 && state.colour != style.colour;
    state.colour = style.colour;
    state.lastColourFrame = frame_;

    Key key{text, style};
    if (colourChanging) key.style.colour = kWhite;
    Node*& current = state.entry;
    if (current && current->first == key) {
        ++hits_;
    } else if (sizeSteady) {
        const bool standingIn = current && current->first.text == text &&
                                current->second.rendered.fontPixels != style.fontPixels;
        if (standingIn && upgradesThisFrame_ >= render_size::kUpgradesPerFrame && entries_.find(key) == entries_.end()) {
            // Settled after an animation: the step keeps serving while this frame's exact renders
            // are used up.
            ++hits_;
        } else {
            // Counts only exact renderings that replace another size of the same text. A new text
            // is not held back, as it has nothing to show meanwhile.
            if (standingIn && entries_.find(key) == entries_.end()) ++upgradesThisFrame_;
            if (Node* found = Find(key, false, state)) Attach(state, found);
        }
    } else {
        // Changing size: the step above it, with the wrapping width scaled alike (in coarse
        // steps, so that a growing block keeps one rendering per step).
        const int step = render_size::StepAtLeast(style.fontPixels);
        // For a size of 45 whose step is 48, the quantum is 24: a wrapping width of 300 scales to
        // 320 and is cut to 312. Nearby sizes thus land on the same key.
        const int quantum = std::max(4, step / 2);
        key.style.wrapWidth =
            style.wrapWidth > 0
                ? std::max(quantum, int(double(style.wrapWidth) * step / style.fontPixels) / quantum * quantum)
                : 0;
        key.style.fontPixels = step;
        if (Node* found = Find(key, true, state)) Attach(state, found);
    }
    if (!current) return nullptr;
    Entry& entry = current->second;
    entry.lastUsedFrame = frame_;
    return entry.rendered.texture ? &entry.rendered : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    upgradesThisFrame_ = 0;
    // Looks only every 60 frames, so something unused goes 301 to 360 frames after its last use.
    if (frame_ % 60 != 0) return;
    // Owners go first: detaching them lowers the user counts that the sweep over the entries
    // checks.
    for (auto it = owners_.begin(); it != owners_.end();) {
        if (frame_ - it->second.size.LastFrame() > kUnusedFrames) {
            Detach(it->second);
            it = owners_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry still attached is kept however old it is, since its owner holds a pointer to
        // it.
        if (it->second.users == 0 && frame_ - it->second.lastUsedFrame > kUnusedFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wordfill
