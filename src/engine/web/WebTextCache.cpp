#include "engine/web/WebTextCache.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/sdl/LineBreaker.h"

namespace wordfill {
namespace {
// Counted since the last use. As EndFrame sweeps every 60 frames, a texture goes between 301 and
// 360 frames after it was last wanted.
constexpr int64_t kUnusedFrames = 300;
}  // namespace

WebTextCache::WebTextCache(const std::string& regularPath, const std::string& boldPath)
    : regular_(TrueTypeFont::Load(regularPath)), bold_(TrueTypeFont::Load(boldPath)) {}

WebTextCache::~WebTextCache() {
    for (auto& [owner, entry] : entries_) DeleteTexture(entry.rendered);
    for (auto& [owner, entry] : ahead_) DeleteTexture(entry.rendered);
}

// Returns an empty texture when there is no font or the size is out of range; callers store that
// result like any other.
GlTexture WebTextCache::Render(const std::string& text, const WebTextStyle& style) {
    // Bold falls back to the regular font, but regular text has no fallback.
    const TrueTypeFont* font = style.bold && bold_ ? bold_.get() : regular_.get();
    if (!font) return {};
    const float pixels = float(style.fontPixels);
    const auto lines = BreakLines(
        text, style.wrapWidth, [&](const std::string& line) { return font->MeasureLine(line, pixels); },
        style.breakLongWords ? LongWords::Cut : LongWords::Keep);
    const int lineHeight = font->LineHeight(pixels);
    const int advance = std::max(1, lineHeight * style.lineSpacingPercent / 100);
    std::vector<int> widths;
    int width = 0;
    for (const auto& line : lines) {
        widths.push_back(font->MeasureLine(line, pixels));
        width = std::max(width, widths.back());
    }
    // A pixel of room on each side for glyphs that reach past their advance.
    width += 2;
    // The last line takes its full height, the others only their advance: three lines of height 20
    // at 150 percent give 30 * 2 + 20 = 80.
    const int height = advance * int(lines.size() - 1) + lineHeight;
    // With no lines, or only lines of no width, width is still the 2 pixels of margin.
    if (width <= 2 || height <= 0 || width > 8192 || height > 8192) return {};
    std::vector<uint8_t> alpha(size_t(width) * size_t(height), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        // For a widest line of 100 and this one of 60, free is 40, so x is 1 at the left, 21
        // centred and 41 at the right.
        const int free = width - 2 - widths[i];
        const int x = 1 + (style.horizontalPlace < 0 ? 0 : style.horizontalPlace > 0 ? free : free / 2);
        font->DrawLine(lines[i], pixels, alpha, width, x, advance * int(i));
    }
    // Colour stays white everywhere and only alpha carries the glyphs, so the tint alone decides
    // the colour.
    std::vector<uint8_t> rgba(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    return UploadRgbaTexture(rgba.data(), width, height);
}

bool WebTextCache::Waiting(const void* owner, const std::string& text, const WebTextStyle& style) const {
    if (auto it = ahead_.find(owner);
        it != ahead_.end() && it->second.text == text && it->second.style == style) {
        return true;
    }
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& job) {
        return job.owner == owner && job.text == text && job.style == style;
    });
}

void WebTextCache::Queue(const void* owner, const std::string& text, const WebTextStyle& style, bool first) {
    // One text waits per owner: the newest.
    jobs_.erase(
        std::remove_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.owner == owner; }),
        jobs_.end());
    // A shown text waiting for its new size goes ahead of texts no frame has asked for yet.
    if (first) {
        jobs_.push_front(Job{owner, text, style});
    } else {
        jobs_.push_back(Job{owner, text, style});
    }
}

void WebTextCache::PrepareAhead(const void* owner, const std::string& text, const WebTextStyle& style) {
    if (text.empty() || style.fontPixels < 1) return;
    if (auto it = entries_.find(owner);
        it != entries_.end() && it->second.text == text && it->second.style == style) {
        // The stamp keeps a text that is wanted but not drawn from being swept.
        it->second.lastUsedFrame = frame_;
        return;
    }
    if (auto it = ahead_.find(owner);
        it != ahead_.end() && it->second.text == text && it->second.style == style) {
        it->second.lastUsedFrame = frame_;  // wanted still
        return;
    }
    // Queuing it again would send it to the back of the line on every call.
    if (Waiting(owner, text, style)) return;
    Queue(owner, text, style, false);
}

const GlTexture* WebTextCache::Get(const void* owner, const std::string& text, const WebTextStyle& style) {
    if (text.empty() || style.fontPixels < 1) return nullptr;
    auto it = entries_.find(owner);
    if (it != entries_.end() && it->second.text == text && it->second.style == style) {
        it->second.lastUsedFrame = frame_;
        // An entry without a texture is a render that failed; it is remembered, so it is not tried
        // again each frame.
        return it->second.rendered.id ? &it->second.rendered : nullptr;
    }
    if (auto ready = ahead_.find(owner);
        ready != ahead_.end() && ready->second.text == text && ready->second.style == style) {
        if (it != entries_.end()) {
            // The old texture must go before the entry is overwritten, or its id would be lost.
            DeleteTexture(it->second.rendered);
            it->second = std::move(ready->second);
        } else {
            it = entries_.emplace(owner, std::move(ready->second)).first;
        }
        // Erased without DeleteTexture, since the texture now belongs to entries_.
        ahead_.erase(ready);
        it->second.lastUsedFrame = frame_;
        return it->second.rendered.id ? &it->second.rendered : nullptr;
    }
    // The same words set at another size (growing in, or settled at a new size): the texture there
    // is scaled into place until the new size is rendered between frames.
    if (it != entries_.end() && it->second.rendered.id && it->second.text == text &&
        it->second.style.bold == style.bold && it->second.style.horizontalPlace == style.horizontalPlace &&
        it->second.style.lineSpacingPercent == style.lineSpacingPercent &&
        (it->second.style.wrapWidth == 0) == (style.wrapWidth == 0)) {
        // Only a size that held still since the last frame is worth rendering: a growing text
        // is at another size by the next.
        Asked& asked = asked_[owner];
        // Sizes 38, 39, 40 in successive frames queue nothing; 40 asked for again in the next
        // frame does. A fresh record cannot match in frame 0, because its style has 0 pixels and
        // Get refuses sizes below 1.
        const bool settled = asked.frame == frame_ - 1 && asked.style == style;
        asked = {style, frame_};
        if (settled && !Waiting(owner, text, style)) Queue(owner, text, style, true);
        it->second.lastUsedFrame = frame_;
        return &it->second.rendered;
    }
    if (it == entries_.end()) {
        it = entries_.emplace(owner, Entry{}).first;
    } else {
        DeleteTexture(it->second.rendered);
    }
    Entry& entry = it->second;
    entry.text = text;
    entry.style = style;
    // The new text and style are stored even if this yields no texture, so the next Get stops at
    // the first check.
    entry.rendered = Render(text, style);
    entry.lastUsedFrame = frame_;
    ++renderedInFrame_;
    return entry.rendered.id ? &entry.rendered : nullptr;
}

bool WebTextCache::DoIdleWork(double milliseconds) {
    const double start = emscripten_get_now();
    // The time is checked between jobs, so one long text can overrun the budget.
    while (!jobs_.empty() && emscripten_get_now() - start < milliseconds) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        Entry& entry = ahead_[job.owner];
        // Frees an earlier text of this owner that no frame took.
        DeleteTexture(entry.rendered);
        entry.rendered = Render(job.text, job.style);
        entry.text = std::move(job.text);
        entry.style = job.style;
        entry.lastUsedFrame = frame_;
        ++renderedAhead_;
    }
    return HasIdleWork();
}

void WebTextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = asked_.begin(); it != asked_.end();) {
        it = frame_ - it->second.frame > kUnusedFrames ? asked_.erase(it) : std::next(it);
    }
    // Both maps own textures, so each is freed before its entry is erased.
    for (auto* map : {&entries_, &ahead_}) {
        for (auto it = map->begin(); it != map->end();) {
            if (frame_ - it->second.lastUsedFrame > kUnusedFrames) {
                DeleteTexture(it->second.rendered);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace wordfill
