#include "engine/raster/CoverageMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wordfill::raster {
namespace {

// Integral of clamp(u, 0, 1) from 0 to u.
float RampIntegral(float u) {
    if (u <= 0.0f) return 0.0f;
    if (u <= 1.0f) return 0.5f * u * u;
    return u - 0.5f;
}

// Accumulates, for one row, the signed contributions of an edge piece running from x0 to x1
// (pixel units relative to the region's left side) over a height `cover` (negative upwards).
// Each pixel i gets cover × the part of it lying right of the edge; what accumulates into
// `deltas` is the difference to the pixel before, so a running sum along the row gives coverage.
void AccumulatePiece(float* deltas, int columns, float x0, float x1, float cover) {
    if (x0 > x1) std::swap(x0, x1);
    const int first = std::clamp(int(std::floor(x0)), 0, columns);
    const int last = std::clamp(int(std::ceil(x1)), 0, columns);
    const float width = x1 - x0;
    float previous = 0.0f;
    for (int i = first; i <= last; ++i) {
        float part;
        if (width < 1e-6f) {
            part = std::clamp(float(i + 1) - x0, 0.0f, 1.0f);
        } else {
            part = (RampIntegral(float(i + 1) - x0) - RampIntegral(float(i + 1) - x1)) / width;
        }
        const float value = cover * part;
        deltas[i] += value - previous;
        previous = value;
    }
}

// Adds one edge, already clipped to 0 <= x <= columns, to the delta rows.
void AccumulateEdge(std::vector<float>& deltas, int columns, int rows, Point a, Point b) {
    if (a.y == b.y) return;
    float direction = 1.0f;
    if (a.y > b.y) {
        std::swap(a, b);
        direction = -1.0f;
    }
    const float dxdy = (b.x - a.x) / (b.y - a.y);
    const int firstRow = std::max(0, int(std::floor(a.y)));
    const int lastRow = std::min(rows - 1, int(std::ceil(b.y)) - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const float top = std::max(a.y, float(row));
        const float bottom = std::min(b.y, float(row + 1));
        if (bottom <= top) continue;
        const float xTop = a.x + (top - a.y) * dxdy;
        const float xBottom = a.x + (bottom - a.y) * dxdy;
        AccumulatePiece(&deltas[size_t(row) * size_t(columns + 1)], columns, xTop, xBottom,
                        (bottom - top) * direction);
    }
}

// Cuts an edge where it crosses the region's left and right sides and pins the outer parts to
// those sides: area left of the region still counts for the pixels right of it, so the pinned
// parts keep the coverage exact.
void AddClippedEdge(std::vector<float>& deltas, int columns, int rows, Point a, Point b) {
    const float limits[2] = {0.0f, float(columns)};
    Point pieces[4] = {a};
    int count = 1;
    float ts[2];
    int cuts = 0;
    for (float limit : limits) {
        if ((a.x < limit) != (b.x < limit) && a.x != b.x) ts[cuts++] = (limit - a.x) / (b.x - a.x);
    }
    if (cuts == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
    for (int i = 0; i < cuts; ++i) pieces[count++] = {a.x + (b.x - a.x) * ts[i], a.y + (b.y - a.y) * ts[i]};
    pieces[count++] = b;
    for (int i = 0; i + 1 < count; ++i) {
        Point p = pieces[i], q = pieces[i + 1];
        p.x = std::clamp(p.x, limits[0], limits[1]);
        q.x = std::clamp(q.x, limits[0], limits[1]);
        AccumulateEdge(deltas, columns, rows, p, q);
    }
}

}  // namespace

CoverageMask::CoverageMask(const PixelRect& region, float fill)
    : region_(region), values_(size_t(region.Width()) * size_t(region.Height()), fill) {}

float CoverageMask::At(int x, int y) const {
    if (x < region_.x0 || y < region_.y0 || x >= region_.x1 || y >= region_.y1) return 0.0f;
    return values_[Index(x, y)];
}

CoverageMask CoverageMask::FromContours(const std::vector<Contour>& contours, const PixelRect& region) {
    CoverageMask mask(region);
    const int columns = region.Width(), rows = region.Height();
    if (columns == 0 || rows == 0) return mask;
    // One extra cell a row takes what falls off the right side. The rows are kept by the thread
    // from mask to mask: fresh memory of this size costs a page fault every 4 KB.
    thread_local std::vector<float> deltas;
    deltas.assign(size_t(columns + 1) * size_t(rows), 0.0f);
    const Point origin{float(region.x0), float(region.y0)};
    for (const auto& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Point a = contour[i] - origin;
            const Point b = contour[(i + 1) % contour.size()] - origin;
            AddClippedEdge(deltas, columns, rows, a, b);
        }
    }
    for (int row = 0; row < rows; ++row) {
        const float* rowDeltas = &deltas[size_t(row) * size_t(columns + 1)];
        float* out = &mask.values_[size_t(row) * size_t(columns)];
        float sum = 0.0f;
        for (int column = 0; column < columns; ++column) {
            sum += rowDeltas[column];
            out[column] = std::min(std::fabs(sum), 1.0f);
        }
    }
    return mask;
}

void CoverageMask::Invert() {
    for (float& v : values_) v = 1.0f - v;
}

CoverageMask CoverageMask::Shifted(float dx, float dy, float outside) const {
    CoverageMask result(region_);
    const int ix = int(std::floor(dx)), iy = int(std::floor(dy));
    const float fx = dx - float(ix), fy = dy - float(iy);
    auto sample = [&](int x, int y) {
        if (x < region_.x0 || y < region_.y0 || x >= region_.x1 || y >= region_.y1) return outside;
        return values_[Index(x, y)];
    };
    for (int y = region_.y0; y < region_.y1; ++y) {
        const int sy = y - iy;
        const bool rowsInside = sy - 1 >= region_.y0 && sy < region_.y1;
        for (int x = region_.x0; x < region_.x1; ++x) {
            // The content moves by (dx, dy), so pixel (x, y) shows what was at (x - dx, y - dy).
            const int sx = x - ix;
            float top, bottom;
            if (rowsInside && sx - 1 >= region_.x0 && sx < region_.x1) {
                // Inside, the four source pixels need no edge checks.
                const float* upper = &values_[Index(sx - 1, sy)];
                const float* lower = &values_[Index(sx - 1, sy - 1)];
                top = upper[1] * (1 - fx) + upper[0] * fx;
                bottom = lower[1] * (1 - fx) + lower[0] * fx;
            } else {
                top = sample(sx, sy) * (1 - fx) + sample(sx - 1, sy) * fx;
                bottom = sample(sx, sy - 1) * (1 - fx) + sample(sx - 1, sy - 1) * fx;
            }
            result.values_[Index(x, y)] = top * (1 - fy) + bottom * fy;
        }
    }
    return result;
}

void CoverageMask::BoxBlurRows(int radius, float outside) {
    // A row's running sum is one long chain of additions; several rows side by side keep the
    // processor busy while each waits for its previous sum. Every row gets the same sums as alone.
    constexpr int kRowsAtOnce = 8;
    const int width = region_.Width(), height = region_.Height();
    thread_local std::vector<float> lines;
    lines.resize(size_t(width) * kRowsAtOnce);
    const float scale = 1.0f / float(2 * radius + 1);
    for (int y0 = 0; y0 < height; y0 += kRowsAtOnce) {
        const int count = std::min(kRowsAtOnce, height - y0);
        float* rows[kRowsAtOnce];
        float sums[kRowsAtOnce] = {};
        for (int k = 0; k < count; ++k) rows[k] = &values_[size_t(y0 + k) * size_t(width)];
        const auto value = [&](int k, int x) { return (x < 0 || x >= width) ? outside : rows[k][x]; };
        for (int x = -radius; x <= radius; ++x) {
            for (int k = 0; k < count; ++k) sums[k] += value(k, x);
        }
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < count; ++k) {
                lines[size_t(k) * size_t(width) + size_t(x)] = sums[k] * scale;
                sums[k] += value(k, x + radius + 1) - value(k, x - radius);
            }
        }
        for (int k = 0; k < count; ++k) {
            std::copy_n(&lines[size_t(k) * size_t(width)], width, rows[k]);
        }
    }
}

void CoverageMask::BoxBlurColumns(int radius, float outside) {
    // Every column's running sum at once, sweeping down the rows: the same sums as one column after
    // another, but reading memory in order (a column walk strides a whole row every step).
    const int width = region_.Width(), height = region_.Height();
    const size_t stride = size_t(width);
    const float scale = 1.0f / float(2 * radius + 1);
    const auto row = [&](int y) -> const float* {
        return (y < 0 || y >= height) ? nullptr : &values_[size_t(y) * stride];
    };
    thread_local std::vector<float> sums;
    sums.assign(stride, 0.0f);
    for (int y = -radius; y <= radius; ++y) {
        const float* r = row(y);
        for (size_t x = 0; x < stride; ++x) sums[x] += r ? r[x] : outside;
    }
    // Blurred into rows the thread keeps from pass to pass (fresh memory costs page faults), then
    // copied back, so the mask keeps a buffer of its own size.
    thread_local std::vector<float> blurred;
    blurred.resize(values_.size());
    for (int y = 0; y < height; ++y) {
        float* out = &blurred[size_t(y) * stride];
        const float* entering = row(y + radius + 1);
        const float* leaving = row(y - radius);
        for (size_t x = 0; x < stride; ++x) {
            out[x] = sums[x] * scale;
            sums[x] += (entering ? entering[x] : outside) - (leaving ? leaving[x] : outside);
        }
    }
    std::copy(blurred.begin(), blurred.end(), values_.begin());
}

void CoverageMask::Blur(float sigma, float outside) {
    if (sigma < 0.35f || region_.Empty()) return;
    // Three box passes of this radius have about the variance of a Gaussian with this sigma:
    // each box of width 2r+1 adds ((2r+1)² - 1) / 12.
    const int radius = std::max(1, int(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurRows(radius, outside);
        BoxBlurColumns(radius, outside);
    }
}

void CoverageMask::Multiply(const CoverageMask& other) {
    for (int y = region_.y0; y < region_.y1; ++y) {
        for (int x = region_.x0; x < region_.x1; ++x) values_[Index(x, y)] *= other.At(x, y);
    }
}

PixelRect PixelBounds(const std::vector<Contour>& contours) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& contour : contours) {
        for (const auto& p : contour) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) return {};
    return {int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))};
}

}  // namespace wordfill::raster
