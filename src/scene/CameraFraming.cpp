#include "scene/CameraFraming.h"

#include <algorithm>

namespace wordfill {

CameraFraming FrameBoard(int screenWidthPixels, int screenHeightPixels, float topBarBottomPixels) {
    using namespace board_frame;
    CameraFraming framing;
    if (screenWidthPixels <= 0 || screenHeightPixels <= 0) return framing;
    const float aspect = float(screenWidthPixels) / float(screenHeightPixels);
    // The bar's share of the screen height; a bar taking most of the screen is a broken layout
    // and must not make the view grow without bound.
    const float barShare = std::clamp(topBarBottomPixels / float(screenHeightPixels), 0.0f, 0.5f);
    const float low = kBottom - kBottomMargin;
    const float high = kTop + kTopMargin;
    // Wide enough for the widest row, and tall enough that the board fits below the bar.
    const float forWidth = (kHalfWidth + kSideMargin) / aspect;
    const float forHeight = (high - low) / (2.0f * (1.0f - barShare));
    framing.orthographicSize = std::max(forWidth, forHeight);
    // The space below the bar runs from centre - size to centre + size - 2 · size · share; its
    // middle goes to the middle of the board.
    framing.centerY = (low + high) * 0.5f + framing.orthographicSize * barShare;
    return framing;
}

}  // namespace wordfill
