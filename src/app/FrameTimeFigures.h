#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wordfill {

// The frame times of a timedemo and what they add up to: order statistics, the frames that
// missed a display's refresh, and the frames that drew a picture or a text on the game's thread.
class FrameTimeFigures {
  public:
    struct Frame {
        double ms = 0.0;
        bool rasterised = false;  // a picture rasterised or a text rendered on the game's thread
    };

    void Add(double ms, bool rasterised) { frames_.push_back({ms, rasterised}); }
    const std::vector<Frame>& Frames() const { return frames_; }

    // The nearest-rank percentile (`p` from 0 to 1) of the frame times; 0 without frames.
    double Percentile(double p) const;
    double Worst() const;
    // Frames that took longer than `ms`.
    int64_t Over(double ms) const;
    int64_t Rasterising() const;

    // One JSON object on one line: frames, p50_ms, p90_ms, p99_ms, max_ms, over_16_7, over_25,
    // over_33, rasterising_frames and `copyMs`, the reference measured in the same run.
    std::string JsonLine(double copyMs) const;

  private:
    std::vector<Frame> frames_;
};

}  // namespace wordfill
