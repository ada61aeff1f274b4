#pragma once

#include "app/FrameTimeFigures.h"
#include "engine/Picture.h"

namespace wordfill {

// The frame times of a timedemo as a picture for a player or a bug report: one vertical line per
// frame (or per run of frames, for a long demo), as tall as its time, green while it keeps to
// 60 fps, amber over 16.7 ms and red over 33 ms; a white mark at 16.7 ms and a grey one at 33 ms.
PixelImage PlotFrameTimes(const FrameTimeFigures& figures);

}  // namespace wordfill
