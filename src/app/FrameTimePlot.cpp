/*
 * Draws frame times as columns one pixel wide on a common baseline, with two horizontal marks to
 * compare them with. The number of frames sets the grouping, the grouping sets the width, and the
 * slowest frame can stretch the scale that columns and marks share through yOf. The marks are
 * filled last, so they stay visible across columns that rise past them.
 */
#include "app/FrameTimePlot.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/Painter.h"
#include "engine/raster/Path.h"

namespace wordfill {
namespace {
constexpr int kHeight = 400;
constexpr int kMargin = 10;
constexpr int kMinWidth = 320;
// A longer demo shows its frames in groups: each column then shows the slowest of its group.
constexpr int kMaxColumns = 3600;
constexpr double kFrameBudgetMs = 16.7;
constexpr double kTwoFramesMs = 33.0;
}  // namespace

PixelImage PlotFrameTimes(const FrameTimeFigures& figures) {
    const auto& frames = figures.Frames();
    // Both divisions round up: 3600 frames give one frame per column, 3601 give two and so 1801
    // columns, the last with a single frame. The floor of 1 keeps the next division valid without
    // frames.
    const size_t perColumn = std::max<size_t>(1, (frames.size() + kMaxColumns - 1) / kMaxColumns);
    const int columns = int((frames.size() + perColumn - 1) / perColumn);
    const int width = std::max(kMinWidth, columns + 2 * kMargin);
    PixelImage image(width, kHeight);
    raster::Painter painter(image);
    painter.Clear(raster::Rgba::FromRgb(0x1B1E24));
    // The scale keeps both marks in view and the slowest frame on the picture.
    const double topMs = std::max(kTwoFramesMs * 1.5, figures.Worst() * 1.05);
    const float plotHeight = float(kHeight - 2 * kMargin);
    // y grows downwards: 0 ms lies at 390 and topMs at 10. With topMs at its least, 49.5, a time
    // of 33 ms lies two thirds of the way up, near 136.7.
    const auto yOf = [&](double ms) {
        return float(kHeight - kMargin) - float(std::min(ms, topMs) / topMs) * plotHeight;
    };
    for (int column = 0; column < columns; ++column) {
        double ms = 0.0;
        const size_t first = size_t(column) * perColumn;
        for (size_t i = first; i < std::min(frames.size(), first + perColumn); ++i)
            ms = std::max(ms, frames[i].ms);
        const uint32_t colour = ms > kTwoFramesMs ? 0xE5484D : ms > kFrameBudgetMs ? 0xF5A524 : 0x3FB950;
        const float x = float(kMargin + column);
        // Even a frame of almost no time keeps a column one pixel high.
        const float top = std::min(yOf(ms), float(kHeight - kMargin) - 1.0f);
        painter.Fill(raster::Path::Rectangle({x, top, 1.0f, float(kHeight - kMargin) - top}),
                     raster::Paint::Solid(raster::Rgba::FromRgb(colour)));
    }
    const auto mark = [&](double ms, uint32_t colour) {
        painter.Fill(
            raster::Path::Rectangle({float(kMargin), std::round(yOf(ms)), float(width - 2 * kMargin), 1.0f}),
            raster::Paint::Solid(raster::Rgba::FromRgb(colour)));
    };
    mark(kTwoFramesMs, 0x8B949E);
    mark(kFrameBudgetMs, 0xFFFFFF);
    return image;
}

}  // namespace wordfill
