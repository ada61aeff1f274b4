#pragma once

#include "engine/Behaviour.h"

namespace wordfill {

// Keeps the texts of the object's children as visible as its sprite: the bonus figure of a star shows, flickers
// and fades with the star.
class FollowSpriteAlpha : public Cloneable<FollowSpriteAlpha, Behaviour> {
public:
    void LateUpdate(float deltaSeconds) override;
};

}  // namespace wordfill
