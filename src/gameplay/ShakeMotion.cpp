/*
 * Plays the shake as a small timer: StartShake records how the parts look at rest and sets the
 * clock to zero, and Update then redraws them from those rest values each frame until time runs
 * out. A negative clock means idle.
 */
#include "gameplay/ShakeMotion.h"

#include <cmath>
#include <numbers>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

void ShakeMotion::StartShake() {
    // Taken only when idle: mid-shake the parts are displaced, and recording that as rest would
    // leave them shifted for good.
    if (!IsShaking()) {
        for (size_t i = 0; i < kParts.size(); ++i) {
            const GameObject* look = gameObject().Find(kParts[i]);
            restX_[i] = look ? look->localPosition.x : 0.0f;
            restAlpha_[i] = look ? ReadAnimatedProperty(*look, AnimatedProperty::Alpha).r : 1.0f;
        }
        // Fixed for the whole shake, so the end restores the same property that was changed.
        dimmed_ = scene().CalmMotion();
    }
    elapsed_ = 0.0f;
}

void ShakeMotion::Update(float deltaSeconds) {
    if (elapsed_ < 0.0f) return;
    elapsed_ += deltaSeconds;
    if (elapsed_ >= kShakeSeconds) {
        elapsed_ = -1.0f;
        // Zero puts the exact rest values back, wherever the last frame left the parts.
        if (dimmed_)
            ApplyDimming(0.0f);
        else
            Apply(0.0f);
        return;
    }
    // Halfway, at 0.21 s, progress is 0.5: the swing gives -0.045 units, the dimming 0.55.
    const float progress = elapsed_ / kShakeSeconds;
    if (dimmed_) {
        // One soft dip and back: the same news without the swing.
        ApplyDimming(kCalmDimming * std::sin(std::numbers::pi_v<float> * progress));
        return;
    }
    // A sine swing that dies away, so the row settles instead of stopping dead.
    Apply(kAmplitudeUnits * (1.0f - progress) *
          std::sin(2.0f * std::numbers::pi_v<float> * kSwings * progress));
}

void ShakeMotion::Apply(float offset) {
    offset_ = offset;
    for (size_t i = 0; i < kParts.size(); ++i) {
        if (GameObject* look = gameObject().Find(kParts[i])) look->localPosition.x = restX_[i] + offset;
    }
}

// Scales the recorded alpha, not the current one, so frames do not compound.
void ShakeMotion::ApplyDimming(float dimming) {
    for (size_t i = 0; i < kParts.size(); ++i) {
        if (GameObject* look = gameObject().Find(kParts[i]))
            WriteAnimatedProperty(*look, AnimatedProperty::Alpha,
                                  Color(restAlpha_[i] * (1.0f - dimming), 0, 0, 0));
    }
}

}  // namespace wordfill
