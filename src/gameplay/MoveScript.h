#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace wordfill {

// A handler of a move's arrival. Two handlers are the same when owner and name agree, so that a
// handler can be removed before it is added again.
struct MoveAnimationEndedHandler {
    const void* owner = nullptr;
    std::string name;
    std::function<void()> call;
    bool SameAs(const MoveAnimationEndedHandler& other) const { return owner == other.owner && name == other.name; }
};

// Glides its object to a target point at a constant speed and reports the arrival one frame
// after the target was reached. Loose tiles returning home and flying coins use it.
class MoveScript : public Cloneable<MoveScript, Behaviour> {
public:
    std::vector<MoveAnimationEndedHandler> OnMoveEnded;
    float speed = 0.0f;
    Vec3 startPosition;
    Vec3 moveToPosition;
    bool isM = false;
    bool destroyAfterArrived = false;

    void StartMoving(Vec3 moveToPos, const MoveAnimationEndedHandler* OnMoveEnd, float spd, bool destroyAfterArrived);
    void StopMovingIfNeeded(bool removeAllDelegates);

    void LateUpdate(float deltaSeconds) override;
};

}  // namespace wordfill
