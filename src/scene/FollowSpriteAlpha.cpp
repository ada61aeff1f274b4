/*
 * Copies the sprite's alpha to the children's texts each frame, leaving their red, green and blue
 * alone; without a sprite nothing changes.
 */
#include "scene/FollowSpriteAlpha.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"

namespace wordfill {

void FollowSpriteAlpha::LateUpdate(float) {
    const auto* sprite = gameObject().GetComponent<SpriteRenderer>();
    if (!sprite) return;
    for (const auto& child : gameObject().Children()) {
        if (auto* childText = child->GetComponent<TextComponent>()) childText->color.a = sprite->color.a;
    }
}

}  // namespace wordfill
