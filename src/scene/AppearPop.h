#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace wordfill {

// Pops the object's "Tile" and "LetterText" in whenever the object appears (a hint letter being
// revealed): from a small size past full size and back within kSeconds. The object's own scale
// stays the controller's and its animator's.
class AppearPop : public Cloneable<AppearPop, Behaviour> {
public:
    static constexpr float kSeconds = 0.32f;
    void LateUpdate(float deltaSeconds) override;

private:
    int64_t lastFrame_ = -10;
    float age_ = kSeconds;
};

}  // namespace wordfill
