#include "scene/AppearPop.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

void AppearPop::LateUpdate(float deltaSeconds) {
    const int64_t frame = scene().frameCount;
    // Not updated last frame: the object was hidden and has just appeared.
    if (frame != lastFrame_ + 1) age_ = 0.0f;
    lastFrame_ = frame;
    if (age_ >= kSeconds) return;
    age_ = std::min(kSeconds, age_ + deltaSeconds);
    const float t = age_ / kSeconds;
    // 0.3 to 1.15 in the first 60 %, then settling at 1.
    const float scale = t < 0.6f ? 0.3f + 0.85f * (t / 0.6f) : 1.15f - 0.15f * ((t - 0.6f) / 0.4f);
    for (const char* part : {"Tile", "LetterText"}) {
        if (GameObject* child = gameObject().Find(part)) child->localScale = {scale, scale, 1.0f};
    }
}

}  // namespace wordfill
