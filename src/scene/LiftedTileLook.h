#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace wordfill {

class SpriteRenderer;
class gamecontroller;

// The look of a loose tile in the finger: while the controller drags it, its face and letter grow
// by a tenth and a deeper shadow spreads under it; dropped, both ease back. Only the look changes:
// the tile's position, collider and scale stay the controller's.
class LiftedTileLook : public Cloneable<LiftedTileLook, Behaviour> {
public:
    static constexpr float kLiftedScale = 1.1f;
    static constexpr float kEaseSeconds = 0.09f;

    const gamecontroller* controller = nullptr;

    void LateUpdate(float deltaSeconds) override;

private:
    float lift_ = 0.0f;  // 0 resting, 1 fully lifted
};

}  // namespace wordfill
