/*
 * Moves an object towards a target a step per frame and then calls the registered arrival
 * handlers. StartMoving sets the goal, LateUpdate does the steps, and StopMovingIfNeeded halts
 * them where the object stands.
 */
#include "gameplay/MoveScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

void MoveScript::StartMoving(Vec3 moveToPos, const MoveAnimationEndedHandler* OnMoveEnd, float spd,
                             bool destroyOnArrival) {
    destroyAfterArrived = destroyOnArrival;
    moveToPosition = moveToPos;
    if (OnMoveEnd) {
        // Handlers stay registered after an arrival, so an equal one is removed first; otherwise
        // repeated moves would call it several times.
        std::erase_if(OnMoveEnded, [&](const MoveAnimationEndedHandler& h) { return h.SameAs(*OnMoveEnd); });
        OnMoveEnded.push_back(*OnMoveEnd);
    }
    isM = true;
    speed = spd;
}

void MoveScript::StopMovingIfNeeded(bool removeAllDelegates) {
    isM = false;
    if (removeAllDelegates) OnMoveEnded.clear();
}

// The arrival is reported in the frame after the one that reached the target.
void MoveScript::LateUpdate(float deltaSeconds) {
    if (!isM) return;
    GameObject& object = gameObject();
    const Vec3 position = object.localPosition;
    if (position == moveToPosition) {
        // Cleared before the handlers run, so that one of them can start the next move without it
        // being cancelled here.
        isM = false;
        const auto handlers = OnMoveEnded;  // a handler may register or remove handlers
        for (const auto& handler : handlers) {
            if (handler.call) handler.call();
        }
        if (destroyAfterArrived) scene().Destroy(&object);
        return;
    }
    const Vec3 toTarget = moveToPosition - position;
    const float distance = toTarget.Length();
    const float step = speed * deltaSeconds;
    // With speed 2 and 0.05 seconds the step is 0.1, a fifth of a distance of 0.5. A step that
    // would overshoot lands on the target itself, which lets the comparison above succeed in the
    // next frame.
    object.localPosition = (distance <= step || distance == 0.0f) ? moveToPosition : position + toTarget * (step / distance);
}

}  // namespace wordfill
