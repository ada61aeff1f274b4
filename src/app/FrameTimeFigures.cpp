/*
 * Boils the recorded frame times down to percentiles, a maximum and counts, and writes them as one
 * JSON line. Each figure is worked out afresh from the stored frames when it is asked for, so
 * JsonLine sorts three copies of them, one for each percentile.
 */
#include "app/FrameTimeFigures.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace wordfill {
namespace {
// Milliseconds to the microsecond, so that the line stays short and reads the same in any tool.
double Rounded(double ms) {
    return std::round(ms * 1000.0) / 1000.0;
}
}  // namespace

double FrameTimeFigures::Percentile(double p) const {
    if (frames_.empty()) return 0.0;
    std::vector<double> sorted;
    sorted.reserve(frames_.size());
    for (const Frame& frame : frames_) sorted.push_back(frame.ms);
    std::sort(sorted.begin(), sorted.end());
    // With 10 frames, p = 0.99 gives ceil(9.9) = 10, the last entry. p = 0 gives rank 0, which the
    // clamp lifts to 1 so that the index below cannot wrap under zero.
    const double rank = std::ceil(std::clamp(p, 0.0, 1.0) * double(sorted.size()));
    return sorted[size_t(std::clamp(rank, 1.0, double(sorted.size()))) - 1];
}

double FrameTimeFigures::Worst() const {
    double worst = 0.0;
    for (const Frame& frame : frames_) worst = std::max(worst, frame.ms);
    return worst;
}

int64_t FrameTimeFigures::Over(double ms) const {
    return std::count_if(frames_.begin(), frames_.end(), [ms](const Frame& frame) { return frame.ms > ms; });
}

int64_t FrameTimeFigures::Rasterising() const {
    return std::count_if(frames_.begin(), frames_.end(), [](const Frame& frame) { return frame.rasterised; });
}

std::string FrameTimeFigures::JsonLine(double copyMs) const {
    // The keys in the order people read them.
    nlohmann::ordered_json line;
    line["frames"] = frames_.size();
    line["p50_ms"] = Rounded(Percentile(0.50));
    line["p90_ms"] = Rounded(Percentile(0.90));
    line["p99_ms"] = Rounded(Percentile(0.99));
    line["max_ms"] = Rounded(Worst());
    line["over_16_7"] = Over(16.7);
    line["over_25"] = Over(25.0);
    line["over_33"] = Over(33.0);
    line["rasterising_frames"] = Rasterising();
    line["copy_ms"] = Rounded(copyMs);
    return line.dump();
}

}  // namespace wordfill
