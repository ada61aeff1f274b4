#include "gameplay/MoveScript.h"

#include <algorithm>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

void MoveScript::StartMoving(Vec3 moveToPos, const MoveAnimationEndedHandler* OnMoveEnd, float spd,
                             bool destroyOnArrival) {
    destroyAfterArrived = destroyOnArrival;
    moveToPosition = moveToPos;
    if (OnMoveEnd) {
        std::erase_if(OnMoveEnded, [&](const MoveAnimationEndedHandler& h) { return h.SameAs(*OnMoveEnd); });
        OnMoveEnded.push_back(*OnMoveEnd);
    }
    isM = true;
    speed = spd;
    GameObject& object = gameObject();
    // A new target during a fading move goes on from where the unseen glide is.
    const Vec3 from = fading_ ? glide_ : object.localPosition;
    if (fading_) EndFadingMove();
    if (scene().CalmMotion() && speed > 0.0f && (moveToPosition - from).Length() >= kCalmFromDistance) {
        StartFadingMove(from);
    } else {
        object.localPosition = from;
    }
}

void MoveScript::StopMovingIfNeeded(bool removeAllDelegates) {
    isM = false;
    if (fading_) EndFadingMove();
    if (removeAllDelegates) OnMoveEnded.clear();
}

// The arrival is reported in the frame after the one that reached the target.
void MoveScript::LateUpdate(float deltaSeconds) {
    if (!isM) return;
    if (fading_) {
        CalmStep(deltaSeconds);
        return;
    }
    GameObject& object = gameObject();
    const Vec3 position = object.localPosition;
    if (position == moveToPosition) {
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
    object.localPosition = (distance <= step || distance == 0.0f) ? moveToPosition : position + toTarget * (step / distance);
}

void MoveScript::StartFadingMove(Vec3 from) {
    GameObject& object = gameObject();
    fading_ = true;
    glide_ = from;
    fadeFrom_ = object.localPosition;
    fadeElapsed_ = 0.0f;
    fadeTotal_ = (moveToPosition - glide_).Length() / speed;
    restAlpha_.clear();
    restAlpha_.emplace_back(object.weak_from_this(), ReadAnimatedProperty(object, AnimatedProperty::Alpha).r);
    // A tile's face and letter; its lift shadow belongs to its lift look.
    for (const char* part : {"Tile", "LetterText"}) {
        if (GameObject* child = object.Find(part))
            restAlpha_.emplace_back(child->weak_from_this(),
                                    ReadAnimatedProperty(*child, AnimatedProperty::Alpha).r);
    }
}

// The glide goes on unseen with the very steps of a shown one; the object stays at its start,
// fades out before the half-way point, stands at the target after it and fades in. When the glide
// arrives the object is at the target, at rest, and the ordinary arrival takes over.
void MoveScript::CalmStep(float deltaSeconds) {
    GameObject& object = gameObject();
    const Vec3 toTarget = moveToPosition - glide_;
    const float distance = toTarget.Length();
    const float step = speed * deltaSeconds;
    glide_ = (distance <= step || distance == 0.0f) ? moveToPosition : glide_ + toTarget * (step / distance);
    fadeElapsed_ += deltaSeconds;
    if (glide_ == moveToPosition) {
        object.localPosition = moveToPosition;
        EndFadingMove();
        return;
    }
    const float half = fadeTotal_ * 0.5f;
    const float fade = std::max(0.001f, std::min(kCalmFadeSeconds, half));
    const bool pastHalf = fadeElapsed_ >= half;
    object.localPosition = pastHalf ? moveToPosition : fadeFrom_;
    const float fromHalf = pastHalf ? fadeElapsed_ - half : half - fadeElapsed_;
    SetLookAlpha(std::clamp(fromHalf / fade, 0.0f, 1.0f));
}

void MoveScript::SetLookAlpha(float factor) {
    for (const auto& [part, alpha] : restAlpha_) {
        if (auto object = part.lock())
            WriteAnimatedProperty(*object, AnimatedProperty::Alpha, Color(alpha * factor, 0, 0, 0));
    }
}

void MoveScript::EndFadingMove() {
    SetLookAlpha(1.0f);
    fading_ = false;
    restAlpha_.clear();
}

}  // namespace wordfill
