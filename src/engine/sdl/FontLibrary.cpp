#include "engine/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/Log.h"

namespace wordfill {
namespace {
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
// Past this many open sizes the largest are closed (an open size holds about 300 KB of font
// tables and glyph caches); animated text is set at a few ladder steps, so few sizes are in use.
constexpr size_t kMaxOpenFonts = 16;
constexpr int kMaxPointSize = 1000;

std::string Join(const std::string& folder, const char* file) {
    return (std::filesystem::path(folder) / file).string();
}

// FreeType's library is shared by every font: faces are opened and closed one at a time, whatever
// thread does it (a face in use belongs to one thread and needs no lock).
std::mutex& FaceMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

FontLibrary::FontLibrary(std::string folder) {
    if (folder.empty()) {
        if (char* base = SDL_GetBasePath()) {
            folder = base;
            SDL_free(base);
        }
    }
    std::error_code error;
    if (!folder.empty() && std::filesystem::exists(Join(folder, kRegularFile), error)) {
        regularPath_ = Join(folder, kRegularFile);
        boldPath_ = Join(folder, kBoldFile);
    } else if (std::filesystem::exists(Join(kSystemFontFolder, kRegularFile), error)) {
        Log("fonts: " + std::string(kRegularFile) + " not found in \"" + folder + "\", using " +
            kSystemFontFolder);
        regularPath_ = Join(kSystemFontFolder, kRegularFile);
        boldPath_ = Join(kSystemFontFolder, kBoldFile);
    } else {
        Log("fonts: " + std::string(kRegularFile) + " not found; text is not drawn");
        return;
    }
    if (!std::filesystem::exists(boldPath_, error)) boldPath_ = regularPath_;
    // The ratio of line height to point size, measured once on a large size.
    std::lock_guard lock(FaceMutex());
    if (TTF_Font* probe = TTF_OpenFont(regularPath_.c_str(), 100)) {
        lineHeightPerPoint_ = float(TTF_FontHeight(probe)) / 100.0f;
        TTF_CloseFont(probe);
    } else {
        Log("fonts: " + regularPath_ + " cannot be opened: " + TTF_GetError());
        regularPath_.clear();
    }
}

FontLibrary::FontLibrary(const FontLibrary& sameFilesAs, bool)
    : regularPath_(sameFilesAs.regularPath_),
      boldPath_(sameFilesAs.boldPath_),
      lineHeightPerPoint_(sameFilesAs.lineHeightPerPoint_) {}

FontLibrary::~FontLibrary() {
    std::lock_guard lock(FaceMutex());
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

int FontLibrary::PointSizeFor(float lineHeightPixels) const {
    return int(std::lround(lineHeightPixels / lineHeightPerPoint_));
}

TTF_Font* FontLibrary::Get(float lineHeightPixels, bool bold) {
    if (!IsUsable() || !std::isfinite(lineHeightPixels)) return nullptr;
    const int points = std::min(PointSizeFor(lineHeightPixels), kMaxPointSize);
    if (points < 1) return nullptr;
    const auto key = std::make_pair(points, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::lock_guard lock(FaceMutex());
    if (fonts_.size() >= kMaxOpenFonts) {
        // Close the largest sizes first: they cost the most and are the rarest.
        auto largest = std::prev(fonts_.end());
        TTF_CloseFont(largest->second);
        fonts_.erase(largest);
    }
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), points);
    if (!font) {
        Log("fonts: cannot open size " + std::to_string(points) + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

int FontLibrary::LineHeight(TTF_Font* font) {
    return font ? TTF_FontHeight(font) : 0;
}

}  // namespace wordfill
