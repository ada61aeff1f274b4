#pragma once

#include <cmath>
#include <optional>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/TextAlignment.h"

namespace wordfill {

// Drawing rules every backend follows, so that the window, the offscreen run and the browser
// show the same pixels for the same draw list.

// A picture that keeps its aspect: fitted inside `rect`, centred.
Rect FitAspect(const Rect& rect, const Picture& picture);

// The soft round dot drawn for particles that have no picture of their own.
PicturePtr MakeParticleDot();

// Where a picture lands on the output and the pixel size it is rasterised at: the size it covers,
// so that drawn there it is copied 1:1.
struct PicturePlacement {
    Rect where;
    int width = 0, height = 0;
};

// The placement of `picture` for `item` over `onOutput` (the item's rectangle on the output);
// nothing when it covers no area.
std::optional<PicturePlacement> PlacePicture(const DrawItem& item, const Picture& picture, Rect onOutput);

// A picture rasterised at exactly `width` x `height`, centred on `where` and moved onto whole
// pixels, so it is copied 1:1, sharp and without a stretching pass.
Rect SnapToPixels(const Rect& where, int width, int height);

// The settings a text of `item` is rendered with, `wantedPixels` high, inside `where` (on the
// output). Each backend's style carries these fields (and maybe more of its own).
template <class Style>
void SetTextStyle(Style& style, const DrawItem& item, const Rect& where, float wantedPixels) {
    style.fontPixels = int(std::lround(wantedPixels));
    style.bold = item.bold;
    style.wrapWidth = item.wrap && where.width > 0 ? int(std::floor(where.width)) : 0;
    style.breakLongWords = item.breakLongWords && style.wrapWidth > 0;
    style.horizontalPlace = HorizontalPlace(item.alignment);
    style.lineSpacingPercent = int(std::lround(item.lineSpacing * 100.0f));
}

// Where a rendered text of `textWidth` x `textHeight`, set at `setPixels`, is drawn to look
// `wantedPixels` high, aligned inside `where`. A remainder of more than a few per cent is made up by
// scaling, a smaller one is not worth the blur; unscaled, it lands on whole pixels.
Rect PlaceText(const Rect& where, int textWidth, int textHeight, float wantedPixels, int setPixels,
               TextAlignment alignment);

}  // namespace wordfill
