/*
 * Finds labels whose text is too big for their box by setting each text as it would be drawn: the
 * font at its on-screen size, the text broken into lines, and the widest line and stacked height
 * compared with the box. Labels that cannot be measured are passed over, so an empty result speaks
 * only for the measured ones.
 */
#pragma once

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UILabel.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/LineBreaker.h"

namespace wordfill::testing {

// The labels below `root` whose text, set as the renderer sets it, does not fit the label's
// rectangle, each as "name: text (needed w x h, has w x h)".
inline std::vector<std::string> LabelsThatOverflow(GameObject& root, FontLibrary& fonts) {
    std::vector<std::string> overflowing;
    for (UILabel* label : root.GetComponentsInChildren<UILabel>(true)) {
        if (label->text.empty()) continue;
        const auto* rect = label->gameObject().GetComponent<RectTransform>();
        // The width is divided by below, so a label without a positive one is skipped.
        if (!rect || rect->sizeDelta.x <= 0.0f) continue;
        const Rect box = rect->ScreenRect();
        // Screen pixels per layout unit: a label 300 wide shown at 150 gives 0.5, and its size 40
        // font is measured at 20.
        const float scale = box.width / rect->sizeDelta.x;
        TTF_Font* font = fonts.Get(label->fontSize * scale, label->bold);
        if (!font) continue;
        const auto measure = [font](const std::string& line) {
            int width = 0, height = 0;
            TTF_SizeUTF8(font, line.c_str(), &width, &height);
            return width;
        };
        // A width of 0 breaks at newlines only.
        const auto lines = BreakLines(label->text, label->wrap ? int(std::floor(box.width)) : 0, measure);
        int widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, measure(line));
        const int lineHeight = FontLibrary::LineHeight(font);
        const int advance = std::max(1, int(std::lround(float(lineHeight) * label->lineSpacing)));
        // The last line takes its full height, not an advance: three lines of height 40 at spacing
        // 1.2 need 2 × 48 + 40 = 136.
        const int height = advance * int(lines.size() - 1) + lineHeight;
        if (float(widest) > box.width + 0.5f || float(height) > box.height + 0.5f) {
            overflowing.push_back(label->gameObject().name + ": \"" + label->text + "\" (needs " +
                                  std::to_string(widest) + "x" + std::to_string(height) + ", has " +
                                  std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)) + ")");
        }
    }
    return overflowing;
}

}  // namespace wordfill::testing
