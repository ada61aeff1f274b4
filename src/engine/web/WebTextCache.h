#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/web/GlTextureCache.h"
#include "engine/web/TrueTypeFont.h"

namespace wordfill {

// How a piece of text is set; a change of any of these renders it anew.
struct WebTextStyle {
    int fontPixels = 0;  // line height, whole pixels
    bool bold = false;
    int wrapWidth = 0;        // 0: no wrapping
    bool breakLongWords = false;  // a word wider than wrapWidth is cut with a hyphen
    int horizontalPlace = 0;  // -1 left, 0 centre, +1 right
    int lineSpacingPercent = 100;

    bool operator==(const WebTextStyle&) const = default;
};

// Text rendered with stb_truetype into white-on-transparent textures (tinted when drawn), one per
// text component or label: rendered again only when its text or style changed.
class WebTextCache {
  public:
    // The regular and bold DejaVu Sans files; a missing one is logged and its text not drawn.
    WebTextCache(const std::string& regularPath, const std::string& boldPath);
    ~WebTextCache();
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    // nullptr for empty text or when no font is available.
    const GlTexture* Get(const void* owner, const std::string& text, const WebTextStyle& style);
    void EndFrame();

  private:
    struct Entry {
        std::string text;
        WebTextStyle style;
        GlTexture rendered;
        int64_t lastUsedFrame = 0;
    };
    GlTexture Render(const std::string& text, const WebTextStyle& style);

    std::unique_ptr<TrueTypeFont> regular_;
    std::unique_ptr<TrueTypeFont> bold_;
    std::unordered_map<const void*, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace wordfill
