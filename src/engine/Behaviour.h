#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/CoroutineScheduler.h"

namespace wordfill {

// A component with life-cycle calls, the base of the game's own components.
//   Awake()        once, when the scene is brought to life (Scene::Awake) or, for an object made
//                  or first shown later, at that moment; only while the object is active.
//   Start()        once, in the first frame the behaviour is active and enabled, before any Update.
//   Update(dt)     every frame while active and enabled, in hierarchy order.
//   LateUpdate(dt) every frame after every Update: the component steps (move steps, counters).
//   OnPause(p)     when the app is paused (true) or resumed (false), while active.
// Derive with Cloneable<YourClass, Behaviour> so that instantiated copies work.
class Behaviour : public Component {
  public:
    using KindSelf = Behaviour;
    using KindBase = Component;

    ComponentPhase Phase() const final { return ComponentPhase::Behaviour; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float deltaSeconds) { (void)deltaSeconds; }
    virtual void LateUpdate(float deltaSeconds) { (void)deltaSeconds; }
    virtual void OnPause(bool paused) { (void)paused; }

    // Starts a timed sequence bound to this object: when the object is destroyed the routine ends
    // without resuming (its `this` would be gone). Hiding the object does not stop it.
    void StartCoroutine(Coroutine routine);
    // A repeating call bound to this object in the same way (see Scene::InvokeRepeating).
    TimerId InvokeRepeating(float firstDelaySeconds, float intervalSeconds, std::function<void()> callback);
    void CancelInvoke(TimerId id);

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

  protected:
    Behaviour() = default;
    // A copy starts its own life: it is awoken and started anew.
    Behaviour(const Behaviour& other) : Component(other) {}

  private:
    friend class Scene;
    friend class GameObject;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace wordfill
