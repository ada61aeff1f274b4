#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
// after the target was reached. Loose tiles returning home and flying coins use it. Under calm
// motion a long move is not shown: the object fades out where it is and in at the target, half-way
// through the same travel time, so that it arrives in the same frame as a glide would.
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

    // Moves at least this long (world units) become a fade under calm motion.
    static constexpr float kCalmFromDistance = 1.0f;
    // The fade out and the fade in each take at most this long.
    static constexpr float kCalmFadeSeconds = 0.12f;

  private:
    void StartFadingMove(Vec3 from);
    void CalmStep(float deltaSeconds);
    void SetLookAlpha(float factor);
    void EndFadingMove();

    bool fading_ = false;
    Vec3 glide_;  // where a glide would be now
    Vec3 fadeFrom_;
    float fadeElapsed_ = 0.0f;
    float fadeTotal_ = 0.0f;  // the glide's whole travel time
    // The object and its face and letter with their alpha at rest.
    std::vector<std::pair<std::weak_ptr<GameObject>, float>> restAlpha_;
};

}  // namespace wordfill
