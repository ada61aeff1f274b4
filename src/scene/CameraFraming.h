#pragma once

namespace wordfill {

// What the camera must show of the board, in world units. The board is centred on x = 0: six
// letters put the outer tile centres at ±1.768, four words put the top row at y = 2.64, and the
// lower prepare row lies at y = -2.82 (tile faces reach 0.32 beyond their centres).
namespace board_frame {
constexpr float kHalfTileFace = 0.32f;
constexpr float kHalfWidth = 1.768f + kHalfTileFace;
constexpr float kTop = 2.64f + kHalfTileFace;
constexpr float kBottom = -2.8200002f - kHalfTileFace;
constexpr float kSideMargin = 0.22f;
constexpr float kTopMargin = 0.22f;     // between the board and the top bar
constexpr float kBottomMargin = 0.32f;  // above the screen's lower edge (gesture bars)
}  // namespace board_frame

// The world camera for one screen: half the visible height and the height of its centre (x is 0).
struct CameraFraming {
    float orthographicSize = 4.6f;
    float centerY = 0.0f;
};

// The smallest view that shows the whole board with its margins both beside and between the
// top bar and the lower edge, the board centred in the space below the bar. `topBarBottomPixels`
// is how far down from the top of the screen the bar reaches.
CameraFraming FrameBoard(int screenWidthPixels, int screenHeightPixels, float topBarBottomPixels);

}  // namespace wordfill
