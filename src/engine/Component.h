#pragma once

#include <memory>
#include <unordered_map>

namespace wordfill {

class GameObject;
class Scene;
class Component;

// Which engine-driven step of the frame a component takes part in (see Scene::Step).
enum class ComponentPhase {
    None,       // passive data (renderers, colliders, UI elements, ...)
    Behaviour,  // Awake/Start/Update/LateUpdate/OnPause (see Behaviour)
    Animation,  // animators, after every behaviour's LateUpdate
    Timeline,   // animation sequences, after the animators
    Particles,  // particle systems, after the timelines
};

// Maps every object and component of an instantiated template to its copy, so that copied
// components can point at their own copies instead of the template's parts.
class CloneMap {
  public:
    void Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    // The copy of `original` when it lies inside the copied tree, otherwise `original` itself.
    GameObject* Map(GameObject* original) const;
    template <typename T>
    T* Map(T* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? original : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// Something attached to a scene object. Components are owned by their object, never removed one
// by one, and live exactly as long as the object.
class Component {
  public:
    virtual ~Component() = default;

    // A disabled component is skipped by every engine step (no update, no drawing, no ray hits).
    bool enabled = true;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;

    // A copy for an instantiated object; the engine sets the owner of the copy. Use
    // Cloneable<Derived> to get it from the copy constructor.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a whole tree was copied: point references at the copies (see CloneMap).
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    // Called when the owner becomes active in the hierarchy, and when it stops being so
    // (hidden itself or through a parent, or destroyed).
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

    virtual ComponentPhase Phase() const { return ComponentPhase::None; }
    // The per-frame step of engine components of the Animation, Timeline and Particles phases.
    virtual void Tick(float deltaSeconds) { (void)deltaSeconds; }

  protected:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
};

// Gives a component class its Clone from its copy constructor:
//   class MoveScript : public Cloneable<MoveScript, Behaviour> { ... };
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace wordfill
