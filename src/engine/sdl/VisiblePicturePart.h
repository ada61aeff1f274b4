#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Picture.h"

namespace wordfill {

// Where a picture drawn 1:1 meets the screen, when that part is worth a picture of its own: a
// picture about as large as the screen (the backgrounds) much of which lies off it.
struct VisiblePartPlace {
    int x = 0, y = 0, w = 0, h = 0;  // on the output
    int left = 0, top = 0;           // within the whole
    std::string place;               // the part's place in the whole, as its key tells it
};

// `snapped` is where the whole's `width`×`height` pixels land on the output; `screen*` the
// screen's pixels there. Nothing when the whole is drawn (it fits, it is flipped, it is a particle).
std::optional<VisiblePartPlace> PlaceVisiblePart(const DrawItem& item, const Picture& picture,
                                                 const Rect& snapped, int width, int height, int screenX,
                                                 int screenY, int screenW, int screenH);

// That part as a picture of its own, keyed by the whole's key and the place, whose pixels are the
// very pixels the whole gives there (taken as prepared for the first frame, or rasterised, then
// cut). The same key for the same part wherever it is made, so a part prepared (or read from a
// picture cache) for the first frame is the one the renderer asks for.
std::shared_ptr<Picture> MakeVisiblePart(const PicturePtr& whole, int width, int height,
                                         const VisiblePartPlace& part);

}  // namespace wordfill
