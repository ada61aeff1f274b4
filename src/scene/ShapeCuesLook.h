#pragma once

#include "engine/Behaviour.h"

namespace wordfill {

// Shows the shape cues of a board piece while the player has them on: the check badge
// ("CompletedMark") of a tile whose look is the completed one, and the outline ("StarOutline") of
// a bonus star, which follows the star's alpha as it flickers and fades. Off, both stay hidden and
// the piece looks exactly as without them.
class ShapeCuesLook : public Cloneable<ShapeCuesLook, Behaviour> {
  public:
    void LateUpdate(float deltaSeconds) override;
};

}  // namespace wordfill
