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
        if (!rect || rect->sizeDelta.x <= 0.0f) continue;
        const Rect box = rect->ScreenRect();
        const float scale = box.width / rect->sizeDelta.x;
        TTF_Font* font = fonts.Get(label->fontSize * scale, label->bold);
        if (!font) continue;
        const auto measure = [font](const std::string& line) {
            int width = 0, height = 0;
            TTF_SizeUTF8(font, line.c_str(), &width, &height);
            return width;
        };
        const auto lines = BreakLines(label->text, label->wrap ? int(std::floor(box.width)) : 0, measure,
                                      label->breakLongWords ? LongWords::Cut : LongWords::Keep);
        int widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, measure(line));
        const int lineHeight = FontLibrary::LineHeight(font);
        const int advance = std::max(1, int(std::lround(float(lineHeight) * label->lineSpacing)));
        const int height = advance * int(lines.size() - 1) + lineHeight;
        if (float(widest) > box.width + 0.5f || float(height) > box.height + 0.5f) {
            overflowing.push_back(label->gameObject().name + ": \"" + label->text + "\" (needs " +
                                  std::to_string(widest) + "x" + std::to_string(height) + ", has " +
                                  std::to_string(int(box.width)) + "x" + std::to_string(int(box.height)) + ")");
        }
    }
    return overflowing;
}

// The labels below `root` with a text whose box reaches out of their card (the nearest element above
// them named "...Card"), or out of the screen where they are on no card, each as "name: text
// (box x,y w x h, card ...)". Rectangles in screen pixels; half a pixel is let through.
inline std::vector<std::string> LabelsOutsideTheirCard(GameObject& root, float screenWidth, float screenHeight) {
    std::vector<std::string> outside;
    const auto describe = [](const Rect& r) {
        return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
               std::to_string(int(r.height));
    };
    for (UILabel* label : root.GetComponentsInChildren<UILabel>(true)) {
        if (label->text.empty()) continue;
        const auto* rect = label->gameObject().GetComponent<RectTransform>();
        if (!rect || rect->sizeDelta.x <= 0.0f) continue;
        const Rect box = rect->ScreenRect();
        Rect card{0.0f, 0.0f, screenWidth, screenHeight};
        std::string cardName = "the screen";
        for (const GameObject* up = label->gameObject().Parent(); up; up = up->Parent()) {
            const std::string& name = up->name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, "Card") == 0) {
                card = ScreenRectOf(*up);
                cardName = name;
                break;
            }
        }
        const float slack = 0.5f;
        if (box.x < card.x - slack || box.y < card.y - slack || box.XMax() > card.XMax() + slack ||
            box.YMax() > card.YMax() + slack) {
            outside.push_back(label->gameObject().name + ": \"" + label->text + "\" (box " + describe(box) + ", " +
                              cardName + " " + describe(card) + ")");
        }
    }
    return outside;
}

}  // namespace wordfill::testing
