#include "engine/web/WebTextCache.h"

#include <algorithm>
#include <vector>

#include "engine/sdl/LineBreaker.h"

namespace wordfill {
namespace {
constexpr int64_t kUnusedFrames = 300;
}  // namespace

WebTextCache::WebTextCache(const std::string& regularPath, const std::string& boldPath)
    : regular_(TrueTypeFont::Load(regularPath)), bold_(TrueTypeFont::Load(boldPath)) {}

WebTextCache::~WebTextCache() {
    for (auto& [owner, entry] : entries_) DeleteTexture(entry.rendered);
}

GlTexture WebTextCache::Render(const std::string& text, const WebTextStyle& style) {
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
    const int height = advance * int(lines.size() - 1) + lineHeight;
    if (width <= 2 || height <= 0 || width > 8192 || height > 8192) return {};
    std::vector<uint8_t> alpha(size_t(width) * size_t(height), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int free = width - 2 - widths[i];
        const int x = 1 + (style.horizontalPlace < 0 ? 0 : style.horizontalPlace > 0 ? free : free / 2);
        font->DrawLine(lines[i], pixels, alpha, width, x, advance * int(i));
    }
    std::vector<uint8_t> rgba(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    return UploadRgbaTexture(rgba.data(), width, height);
}

const GlTexture* WebTextCache::Get(const void* owner, const std::string& text, const WebTextStyle& style) {
    if (text.empty() || style.fontPixels < 1) return nullptr;
    auto it = entries_.find(owner);
    if (it != entries_.end() && it->second.text == text && it->second.style == style) {
        it->second.lastUsedFrame = frame_;
        return it->second.rendered.id ? &it->second.rendered : nullptr;
    }
    if (it == entries_.end()) {
        it = entries_.emplace(owner, Entry{}).first;
    } else {
        DeleteTexture(it->second.rendered);
    }
    Entry& entry = it->second;
    entry.text = text;
    entry.style = style;
    entry.rendered = Render(text, style);
    entry.lastUsedFrame = frame_;
    return entry.rendered.id ? &entry.rendered : nullptr;
}

void WebTextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsedFrame > kUnusedFrames) {
            DeleteTexture(it->second.rendered);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace wordfill
