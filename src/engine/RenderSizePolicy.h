#pragma once

#include <cstdint>

namespace wordfill {

// How the backend's picture and text caches treat sizes while something animates. A drawing
// whose size holds still is made at exactly that size; one whose size changes from frame to
// frame is scaled from a rendering made at a step of a fixed ladder (or from one already made
// close enough), so that an animation passing through sizes renders each step at most once.
namespace render_size {

// The smallest size of the ladder (steps a factor √2 apart from 16 pixels up; every size below)
// that is at least `pixels`.
int StepAtLeast(int pixels);

// A rendering `have` pixels large may stand in for one of `want` pixels while the size changes
// (a step above it always may).
bool CanStandIn(int have, int want);

// Renderings that replace a stand-in by the exact size (after an animation settled), per cache and
// frame: the rest keep their stand-in a few frames more, so that many drawings settling together
// do not stall one frame.
constexpr int kUpgradesPerFrame = 1;

// Frames a text's size must hold before it is rendered exactly (easing often repeats a whole
// pixel size for a frame or two before it moves on).
constexpr int kTextHoldFrames = 3;

}  // namespace render_size

// Tells, for one drawer, a size that holds still from one that changes from frame to frame.
class SizeHistory {
  public:
    // Notes a size drawn in `frame`; true when it is steady. A drawing seen for the first time
    // (or after a pause, or, having held still, at once twice or half as large) is steady at once; one whose size
    // changed a little from the frame before animates until its size has held for `holdFrames`
    // frames; one that draws many sizes in one frame (a particle system) always animates.
    bool Observe(int width, int height, int64_t frame, int holdFrames = 1) {
        if (frame == lastFrame_ && (width != width_ || height != height_)) {
            // Many sizes in one frame (a particle system): it never holds still.
            many_ = true;
        }
        if (many_) {
            width_ = width;
            height_ = height;
            lastFrame_ = frame;
            return false;
        }
        if (lastFrame_ < frame - 1) {
            Restart(width, height, frame);
            return true;
        }
        if (!animating_ && held_ >= 2 && (IsJump(width, width_) || IsJump(height, height_))) {
            // A drawing that held still and is now twice or half as large at once shows another
            // look, not an animation (which passes through sizes quickly from its first frames).
            Restart(width, height, frame);
            return true;
        }
        if (width != width_ || height != height_) {
            animating_ = true;
            held_ = 0;
        } else if (frame != lastFrame_ && ++held_ >= holdFrames) {
            animating_ = false;
        }
        width_ = width;
        height_ = height;
        lastFrame_ = frame;
        return !animating_;
    }
    // Starts over with a steady size (a new look asked for, not an animation).
    void Restart(int width, int height, int64_t frame) {
        width_ = width;
        height_ = height;
        lastFrame_ = frame;
        held_ = 0;
        animating_ = false;
    }
    int64_t LastFrame() const { return lastFrame_; }

  private:
    static bool IsJump(int now, int before) {
        return before > 0 && now > 0 && (double(now) >= 1.9 * before || double(before) >= 1.9 * now);
    }

    int width_ = 0;
    int height_ = 0;
    int64_t lastFrame_ = -2;
    int held_ = 0;
    bool animating_ = false;
    bool many_ = false;
};

}  // namespace wordfill
