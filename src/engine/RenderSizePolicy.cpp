/*
 * Picks sizes from a ladder of rendering steps and decides whether an existing rendering is close
 * enough to be scaled.
 */
#include "engine/RenderSizePolicy.h"

#include <cmath>

namespace wordfill::render_size {

int StepAtLeast(int pixels) {
    if (pixels <= 16) return pixels < 1 ? 1 : pixels;
    // 16 · √2^k, rounded, for the smallest k that reaches `pixels`.
    const int k = int(std::ceil(2.0 * std::log2(double(pixels) / 16.0) - 1e-9));
    int step = int(std::lround(16.0 * std::pow(2.0, double(k) / 2.0)));
    // The small slack subtracted above can leave k one too low for huge sizes.
    if (step < pixels) step = int(std::lround(16.0 * std::pow(2.0, double(k + 1) / 2.0)));
    return step;
}

bool CanStandIn(int have, int want) {
    if (have <= 0 || want <= 0) return false;
    const double ratio = double(have) / double(want);
    // For 100 wanted pixels, 70 to 150 will do.
    return ratio >= 0.7 && ratio <= 1.5;
}

}  // namespace wordfill::render_size
