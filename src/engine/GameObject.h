#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

class Scene;

// A scene object: a name, a 2D transform (kept as 3-vectors; z only orders and is carried along),
// an active flag, an ordered list of children and its components. Objects are made and owned by a
// Scene (Scene::CreateObject, Scene::Instantiate) and removed with Scene::Destroy.
//
// World transform: worldPosition = parent.worldPosition + parent.worldScale * localPosition,
// worldScale = parent.worldScale * localScale (component-wise). Rotation is carried for authored
// content but not applied to positions.
class GameObject : public std::enable_shared_from_this<GameObject> {
    struct PassKey {
        explicit PassKey() = default;
    };

  public:
    GameObject(PassKey, Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Vec3 localPosition;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    Vec3 localEulerDegrees;

    Scene& scene() const { return *scene_; }

    // --- activity ---
    bool IsActiveSelf() const { return activeSelf_; }
    // Shown: this object and all its ancestors are active, and it is not destroyed.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // Components of objects whose activity in the hierarchy changes get OnActivated/OnDeactivated
    // (and behaviours their first Awake) right away.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // --- hierarchy ---
    GameObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    // Moves this object under `newParent` (nullptr: a root of the scene), as its last child. With
    // worldPositionStays the world position and scale are kept (an axis of a parent scale of 0
    // keeps the local value instead). Refused with a log line when it would make a cycle.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    // A child by name: "Tile" looks among the direct children, "A/B" walks down by names. The first
    // match in child order wins; destroyed objects are skipped; nullptr when nothing matches.
    GameObject* Find(std::string_view path) const;
    GameObject& CreateChild(std::string childName);
    bool IsDescendantOf(const GameObject& ancestor) const;

    // --- transform ---
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 worldPosition);
    Vec3 WorldScale() const;

    // --- components ---
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).kind_ = KindForClass<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // The first component of type T (or derived from T) on this object, nullptr if none.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first in child order. Inactive objects are
    // skipped unless includeInactive (an inactive object's subtree is skipped with it).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // This object first, then its parent, and so on up to the root.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity(bool parentActive);
    void MarkDestroyed();
    void DetachFromParent();
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
        }
        for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
    }

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the scene when the object is placed
    bool destroyed_ = false;
};

// A reference to a scene object that knows when the object is gone (destroyed at the end of a
// frame, or the scene was torn down).
using ObjectRef = std::weak_ptr<GameObject>;

inline ObjectRef RefTo(GameObject* object) {
    return object ? object->weak_from_this() : ObjectRef{};
}

// A reference to a component that reads as nullptr once its object is gone.
template <typename T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT: implicit on purpose, like a pointer
        : object_(component ? component->gameObject().weak_from_this() : ObjectRef{}),
          component_(component) {}

    T* Get() const { return object_.expired() ? nullptr : component_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace wordfill
