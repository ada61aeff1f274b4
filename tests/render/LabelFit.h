#pragma once

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/BackendDrawing.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TextAlignment.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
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

// The labels below `root` whose text, as drawn (wrapped and placed by its alignment in its box),
// covers a control of its own row (the nearest element above it named "...Row"): a caption running
// under its row's switch or level button. A control is taken where its picture shows (fitted to its
// aspect where it keeps it); controls holding the label itself (a row that is one button) do not
// count. Each as "name: text (text x,y w x h, control name x,y w x h)", in screen pixels.
inline std::vector<std::string> LabelsOverTheirRowsControls(GameObject& root, FontLibrary& fonts) {
    std::vector<std::string> covering;
    const auto describe = [](const Rect& r) {
        return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
               std::to_string(int(r.width)) + "x" + std::to_string(int(r.height));
    };
    const auto holds = [](const GameObject& above, const GameObject& below) {
        for (const GameObject* up = &below; up; up = up->Parent()) {
            if (up == &above) return true;
        }
        return false;
    };
    for (UILabel* label : root.GetComponentsInChildren<UILabel>(true)) {
        if (label->text.empty()) continue;
        const auto* rect = label->gameObject().GetComponent<RectTransform>();
        if (!rect || rect->sizeDelta.x <= 0.0f) continue;
        GameObject* row = nullptr;
        for (GameObject* up = label->gameObject().Parent(); up; up = up->Parent()) {
            const std::string& name = up->name;
            if (name.size() > 3 && name.compare(name.size() - 3, 3, "Row") == 0) {
                row = up;
                break;
            }
        }
        if (!row) continue;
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
        const float width = float(widest);
        const float height = float(advance * int(lines.size() - 1) + lineHeight);
        const int across = HorizontalPlace(label->alignment);
        const int down = VerticalPlace(label->alignment);
        const float x = across < 0   ? box.x
                        : across > 0 ? box.XMax() - width
                                     : box.x + (box.width - width) / 2.0f;
        // Screen rectangles grow downwards: an upper text starts at the box's top.
        const float y = down > 0   ? box.y
                        : down < 0 ? box.YMax() - height
                                   : box.y + (box.height - height) / 2.0f;
        const Rect text{x, y, width, height};
        for (UIButton* button : row->GetComponentsInChildren<UIButton>(true)) {
            GameObject& control = button->gameObject();
            if (holds(control, label->gameObject())) continue;
            Rect shown = ScreenRectOf(control);
            if (const auto* image = control.GetComponent<UIImage>();
                image && image->picture && image->preserveAspect) {
                shown = FitAspect(shown, *image->picture);
            }
            const float slack = 0.5f;
            if (text.x < shown.XMax() - slack && shown.x < text.XMax() - slack &&
                text.y < shown.YMax() - slack && shown.y < text.YMax() - slack) {
                covering.push_back(label->gameObject().name + ": \"" + label->text + "\" (text " +
                                   describe(text) + ", " + control.name + " " + describe(shown) + ")");
            }
        }
    }
    return covering;
}

}  // namespace wordfill::testing
