#include "ui/TextSizing.h"

#include <algorithm>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TextComponent.h"
#include "engine/UILabel.h"

namespace wordfill {
namespace {

// Two lines of a label's font size, with the few per cent a font's own line height rounds up to.
constexpr float kTwoLines = 2.1f;
// Headings (the cards' titles, the game's name, the level-completed banner) are drawn at least
// this large (canvas units, 55 on the 1080-wide sheet), as large as the rows' texts at 120 %:
// they keep their size and their one line, which the longest titles fill already.
constexpr float kSmallestHeading = 55.0f * 800.0f / 1080.0f;

// The base on the object, made from its current look when it has none yet or when the game
// gave it another size since the last sizing. Nullptr when nothing needs touching (scale 1 on an
// object never sized).
template <class Text>
TextSizeBase* BaseOf(GameObject& object, const Text& text, float scale) {
    auto* base = object.GetComponent<TextSizeBase>();
    if (!base) {
        if (scale == 1.0f) return nullptr;
        base = &object.AddComponent<TextSizeBase>();
    } else if (text.fontSize == base->appliedFontSize) {
        return base;
    }
    base->fontSize = text.fontSize;
    if constexpr (std::is_same_v<Text, UILabel>) {
        const auto* rect = object.GetComponent<RectTransform>();
        base->boxSize = rect ? rect->sizeDelta : Vec2{};
        base->wrap = text.wrap;
        base->breakLongWords = text.breakLongWords;
    }
    return base;
}

void Size(UILabel& label, float scale) {
    GameObject& object = label.gameObject();
    TextSizeBase* base = BaseOf(object, label, scale);
    if (!base) return;
    const bool heading = base->fontSize >= kSmallestHeading && scale > 1.0f;
    label.fontSize = heading ? base->fontSize : base->fontSize * scale;
    base->appliedFontSize = label.fontSize;
    const bool larger = scale > 1.0f;
    const float grown = label.fontSize / base->fontSize;
    label.wrap = base->wrap || (larger && !heading);
    label.breakLongWords = base->breakLongWords || (larger && !heading);
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // A box stretched between its anchors takes its height from its parent.
        const bool ownHeight = rect->anchorMin.y == rect->anchorMax.y;
        float height = base->boxSize.y;
        if (ownHeight) {
            height *= grown;
            // Room for a second line at least, where the larger text no longer fits one.
            if (larger && !heading) height = std::max(height, kTwoLines * label.fontSize);
        }
        rect->sizeDelta = {base->boxSize.x, height};
        GameObject* parent = object.Parent();
        auto* plate = parent ? parent->GetComponent<GrowsWithItsText>() : nullptr;
        auto* plateRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        if (plate && plateRect) {
            if (!plate->taken) {
                plate->ownHeight = plateRect->sizeDelta.y;
                plate->taken = true;
            }
            // The plate keeps the margin it had around the label.
            const float margin = plate->ownHeight - base->boxSize.y;
            plateRect->sizeDelta.y = std::max(plate->ownHeight, height + margin);
        }
    }
}

void Size(TextComponent& text, float scale) {
    TextSizeBase* base = BaseOf(text.gameObject(), text, scale);
    if (!base) return;
    text.fontSize = base->fontSize * scale;
    base->appliedFontSize = text.fontSize;
}

}  // namespace

void ApplyTextScale(Scene& scene, float scale) {
    for (const auto& root : scene.Roots()) {
        for (UILabel* label : root->GetComponentsInChildren<UILabel>(true)) {
            if (!label->gameObject().GetComponent<KeepsTextSize>()) Size(*label, scale);
        }
        for (TextComponent* text : root->GetComponentsInChildren<TextComponent>(true)) Size(*text, scale);
    }
}

}  // namespace wordfill
