/*
 * Forwards coroutines and repeating calls to the scene's scheduler, passing the current frame and
 * time as their starting point. The object goes along as a weak pointer, so pending work does not
 * keep it alive.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

void Behaviour::StartCoroutine(Coroutine routine) {
    Scene& s = scene();
    s.Scheduler().Start(std::move(routine), s.frameCount, s.time, gameObject().weak_from_this(), true);
}

TimerId Behaviour::InvokeRepeating(float firstDelaySeconds, float intervalSeconds,
                                   std::function<void()> callback) {
    Scene& s = scene();
    return s.Scheduler().StartRepeating(firstDelaySeconds, intervalSeconds, std::move(callback), s.frameCount,
                                        s.time, gameObject().weak_from_this(), true);
}

void Behaviour::CancelInvoke(TimerId id) {
    scene().Scheduler().CancelRepeating(id);
}

}  // namespace wordfill
