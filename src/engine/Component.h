#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Picture.h"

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

// The class of a component, so that lookups need no dynamic_cast: one per component class, linked
// to the kind of its base class, so that asking for a base class finds the derived ones too.
struct ComponentKind {
    const ComponentKind* base = nullptr;

    bool IsA(const ComponentKind& kind) const {
        for (const ComponentKind* k = this; k != nullptr; k = k->base) {
            if (k == &kind) return true;
        }
        return false;
    }
};

// True for a class that names itself as its own kind (every class derived through Cloneable, and
// the engine's bases). A class derived without Cloneable has none and is looked up with
// dynamic_cast instead.
template <typename T, typename = void>
struct HasOwnComponentKind : std::false_type {};
template <typename T>
struct HasOwnComponentKind<T, std::void_t<typename T::KindSelf>>
    : std::bool_constant<std::is_same_v<typename T::KindSelf, T>> {};

template <typename T>
struct ComponentKindOf {
    static_assert(HasOwnComponentKind<typename T::KindBase>::value,
                  "the base class of a component must have a kind of its own (derive it through Cloneable)");
    static constexpr ComponentKind value{&ComponentKindOf<typename T::KindBase>::value};
};
template <>
struct ComponentKindOf<Component> {
    static constexpr ComponentKind value{nullptr};
};

// The kind that an object made as a T has; nullptr for a class without a kind of its own.
template <typename T>
constexpr const ComponentKind* KindForClass() {
    if constexpr (HasOwnComponentKind<T>::value) {
        return &ComponentKindOf<T>::value;
    } else {
        return nullptr;
    }
}

// Something attached to a scene object. Components are owned by their object, never removed one
// by one, and live exactly as long as the object.
class Component {
  public:
    using KindSelf = Component;
    using KindBase = void;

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

    // Read once, when the component is attached: a class keeps its phase.
    virtual ComponentPhase Phase() const { return ComponentPhase::None; }
    // The per-frame step of engine components of the Animation, Timeline and Particles phases.
    virtual void Tick(float deltaSeconds) { (void)deltaSeconds; }
    // Pictures this component may later put on a sprite of its object or of a child (a tile's
    // looks): the backend draws them ahead at that sprite's size.
    virtual void LooksForSprites(std::vector<PicturePtr>& looks) const { (void)looks; }

    // The kind of this component's class (nullptr for a class without a kind of its own), and its
    // phase as read when it was attached.
    const ComponentKind* Kind() const { return kind_; }
    ComponentPhase AttachedPhase() const { return phase_; }

  protected:
    Component() = default;
    // A copy gets its kind from the class that makes it (Cloneable), not from the original.
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    template <typename Derived, typename Base>
    friend class Cloneable;
    GameObject* owner_ = nullptr;
    const ComponentKind* kind_ = nullptr;
    ComponentPhase phase_ = ComponentPhase::None;
};

// `component` as a T when it is one (or of a class derived from T), nullptr otherwise: the answer
// of dynamic_cast, from the kind when the component and T have one.
template <typename T>
T* ComponentAs(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, Plain> && HasOwnComponentKind<Plain>::value) {
        if (const ComponentKind* kind = component->Kind()) {
            return kind->IsA(ComponentKindOf<Plain>::value) ? static_cast<T*>(component) : nullptr;
        }
    }
    return dynamic_cast<T*>(component);
}
template <typename T>
const T* ComponentAs(const Component* component) {
    return ComponentAs<const T>(const_cast<Component*>(component));
}

// Gives a component class its Clone from its copy constructor:
//   class MoveScript : public Cloneable<MoveScript, Behaviour> { ... };
// It also gives the class its kind for component lookups (see ComponentKind).
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    using KindSelf = Derived;
    using KindBase = Base;
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        static_cast<Component&>(*copy).kind_ = KindForClass<Derived>();
        return copy;
    }
};

}  // namespace wordfill
