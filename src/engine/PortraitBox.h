#pragma once

#include <algorithm>
#include <cmath>

namespace wordfill {

// The game is laid out for portrait screens from 3:4 to 21:9 (height to width), the shapes of the
// phones and tablets it is made for. A desktop window or browser page of another shape shows the
// game in a box of its own inside it, centred, with bars around it: a window wider than 3:4 gets a
// 9:16 box of its full height, one narrower than 21:9 a 21:9 box of its full width.
struct PortraitBox {
    int width = 0;
    int height = 0;

    static PortraitBox In(int windowWidth, int windowHeight) {
        if (windowWidth <= 0 || windowHeight <= 0) return {windowWidth, windowHeight};
        const double w = windowWidth, h = windowHeight;
        if (w > h * 0.75) return {int(std::max(1.0, std::round(h * 9.0 / 16.0))), windowHeight};
        if (h > w * 7.0 / 3.0) return {windowWidth, int(std::max(1.0, std::round(w * 7.0 / 3.0)))};
        return {windowWidth, windowHeight};
    }
};

}  // namespace wordfill
