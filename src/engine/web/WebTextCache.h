#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/web/GlTexture.h"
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
// text component or label. A text that will be shown is rendered ahead in the page's idle time;
// while a shown text only changes its size (it grows in) the texture it has is scaled, and the new
// size is rendered in idle time too. Only a new text with nothing ready is rendered in the frame.
class WebTextCache {
  public:
    // The regular and bold DejaVu Sans files; a missing one is logged and its text not drawn.
    WebTextCache(const std::string& regularPath, const std::string& boldPath);
    ~WebTextCache();
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    // nullptr for empty text or when no font is available.
    const GlTexture* Get(const void* owner, const std::string& text, const WebTextStyle& style);
    // Has `owner`'s `text` rendered in idle time, to be taken by the frame that shows it.
    void PrepareAhead(const void* owner, const std::string& text, const WebTextStyle& style);
    // Renders what is waiting, within about `milliseconds`; true while work is left.
    bool DoIdleWork(double milliseconds);
    bool HasIdleWork() const { return !jobs_.empty(); }
    void EndFrame();

    int64_t RenderedInFrame() const { return renderedInFrame_; }
    int64_t RenderedAhead() const { return renderedAhead_; }

  private:
    struct Entry {
        std::string text;
        WebTextStyle style;
        GlTexture rendered;
        int64_t lastUsedFrame = 0;
    };
    struct Job {
        const void* owner = nullptr;
        std::string text;
        WebTextStyle style;
    };
    GlTexture Render(const std::string& text, const WebTextStyle& style);
    bool Waiting(const void* owner, const std::string& text, const WebTextStyle& style) const;
    void Queue(const void* owner, const std::string& text, const WebTextStyle& style, bool first);

    std::unique_ptr<TrueTypeFont> regular_;
    std::unique_ptr<TrueTypeFont> bold_;
    std::unordered_map<const void*, Entry> entries_;
    std::unordered_map<const void*, Entry> ahead_;  // rendered ahead, not yet shown
    std::deque<Job> jobs_;
    struct Asked {
        WebTextStyle style;
        int64_t frame = -1;
    };
    std::unordered_map<const void*, Asked> asked_;  // the size a stand-in was last drawn for
    int64_t frame_ = 0;
    int64_t renderedInFrame_ = 0;
    int64_t renderedAhead_ = 0;
};

}  // namespace wordfill
