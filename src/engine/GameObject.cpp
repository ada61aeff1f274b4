/*
 * Maintains the tree of scene objects and passes activity changes and component callbacks down it.
 * An object without a parent lives in the scene's root list, so the sibling code picks between
 * that list and the parent's children. Activity in the hierarchy is cached per object and
 * refreshed from the top down, while world position and scale are recomputed through the parents
 * on each call. Changes of structure or activity are reported to the scene with MarkTreeChanged;
 * transform changes alone are not.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {

namespace {

// A parent scale axis this small cannot be divided by; the local value is kept instead.
constexpr float kTinyScale = 1e-12f;

// Solves world = parentWorld + parentScale * local for one axis: world 7 under a parent at 3 with
// scale 2 gives 2. With parentWorld 0 it also serves for scales.
float LocalFromWorld(float world, float parentWorld, float parentScale, float keep) {
    return std::fabs(parentScale) < kTinyScale ? keep : (world - parentWorld) / parentScale;
}

}  // namespace

GameObject::GameObject(PassKey, Scene& scene, std::string name) : name(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only the own flag
    // changes, and no component hears of it.
    RefreshActivity(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::RefreshActivity(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now != activeInHierarchy_) {
        // The cached flag is set before the callbacks run, so they already read the new state.
        activeInHierarchy_ = now;
        scene_->MarkTreeChanged();
        if (now) {
            if (scene_->IsAwake()) scene_->AwakeBehavioursOf(*this);
            // Looping by index stays valid if a callback appends to the vector, where a
            // reallocation would invalidate iterators.
            for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnActivated();
        } else {
            for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnDeactivated();
        }
    }
    // Children follow even when this object did not change (a destroyed subtree, a reparenting).
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity(activeInHierarchy_);
}

// Only sets flags. The callbacks come with the next RefreshActivity, where destroyed_ forces the
// object inactive.
void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyed();
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    // The walk starts at the parent, so an object is not its own descendant; SetParent tests that
    // case separately.
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Erasing the entry drops the list's shared ownership, so the caller must hold a shared_ptr;
// otherwise the object could be gone before parent_ is cleared.
void GameObject::DetachFromParent() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) siblings.erase(it);
    parent_ = nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Asking for the current parent changes nothing, not even the sibling order.
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) {
        Log("SetParent refused: " + name + " cannot go under its own descendant");
        return;
    }
    if (newParent && &newParent->scene() != scene_) {
        Log("SetParent refused: " + name + " belongs to another scene");
        return;
    }
    // Both values are read while the old parent is still linked, since they are computed through
    // parent_.
    const Vec3 worldPosition = WorldPosition();
    const Vec3 worldScale = WorldScale();
    std::shared_ptr<GameObject> self = shared_from_this();
    DetachFromParent();
    parent_ = newParent;
    (newParent ? newParent->children_ : scene_->roots_).push_back(self);
    scene_->MarkTreeChanged();
    if (worldPositionStays) {
        const Vec3 parentPosition = newParent ? newParent->WorldPosition() : Vec3{};
        const Vec3 parentScale = newParent ? newParent->WorldScale() : Vec3{1, 1, 1};
        localPosition = {LocalFromWorld(worldPosition.x, parentPosition.x, parentScale.x, localPosition.x),
                         LocalFromWorld(worldPosition.y, parentPosition.y, parentScale.y, localPosition.y),
                         LocalFromWorld(worldPosition.z, parentPosition.z, parentScale.z, localPosition.z)};
        // A scale has no offset, so this is a plain division: world scale 3 under a parent scale
        // of 2 becomes 1.5.
        localScale = {LocalFromWorld(worldScale.x, 0, parentScale.x, localScale.x),
                      LocalFromWorld(worldScale.y, 0, parentScale.y, localScale.y),
                      LocalFromWorld(worldScale.z, 0, parentScale.z, localScale.z)};
    }
    // Comes last so that callbacks see the final parent, order and transform.
    RefreshActivity(newParent == nullptr || newParent->activeInHierarchy_);
}

size_t GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// The index counts positions after the object has been taken out: moving A to 2 in A B C D gives B
// C A D. Larger values are clamped to the end.
void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const size_t from = SiblingIndex();
    std::shared_ptr<GameObject> self = siblings[from];
    siblings.erase(siblings.begin() + std::ptrdiff_t(from));
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
    if (index != from) scene_->MarkTreeChanged();
}

void GameObject::SetAsLastSibling() {
    // The largest size_t is clamped to the end of the list.
    SetSiblingIndex(~size_t(0));
}

// Each step commits to the first child that matches, without backtracking: with two children named
// A, "A/B" fails if only the second has a B. Inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* current = this;
    while (true) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->destroyed_ && child->name == part) {
                next = child.get();
                break;
            }
        }
        // Ends the walk on a missing name or after the last part of the path.
        if (next == nullptr || slash == std::string_view::npos) return next;
        current = next;
        path.remove_prefix(slash + 1);
    }
}

GameObject& GameObject::CreateChild(std::string childName) {
    return scene_->CreateObject(std::move(childName), this);
}

// A parent at 10 with scale 2 puts a local 3 at 16. Each level also walks up again for its scale,
// so the cost grows with the square of the depth.
Vec3 GameObject::WorldPosition() const {
    if (parent_ == nullptr) return localPosition;
    return parent_->WorldPosition() + parent_->WorldScale() * localPosition;
}

// The inverse of WorldPosition. On an axis where the parent's scale is almost zero the local value
// stays as it was.
void GameObject::SetWorldPosition(Vec3 worldPosition) {
    if (parent_ == nullptr) {
        localPosition = worldPosition;
        return;
    }
    const Vec3 parentPosition = parent_->WorldPosition();
    const Vec3 parentScale = parent_->WorldScale();
    localPosition = {LocalFromWorld(worldPosition.x, parentPosition.x, parentScale.x, localPosition.x),
                     LocalFromWorld(worldPosition.y, parentPosition.y, parentScale.y, localPosition.y),
                     LocalFromWorld(worldPosition.z, parentPosition.z, parentScale.z, localPosition.z)};
}

Vec3 GameObject::WorldScale() const {
    if (parent_ == nullptr) return localScale;
    return parent_->WorldScale() * localScale;
}

// Owner and phase are set before any callback can use them. On an inactive object it stops after
// storing the component; RefreshActivity makes the calls once the object becomes active.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->phase_ = component->Phase();
    Component* added = component.get();
    components_.push_back(std::move(component));
    if (!activeInHierarchy_) return;
    scene_->MarkTreeChanged();
    if (auto* behaviour = ComponentAs<Behaviour>(added);
        behaviour && scene_->IsAwake() && !behaviour->awoken_) {
        // Set before the call, so that code reached from Awake finds the behaviour already marked
        // as awoken.
        behaviour->awoken_ = true;
        behaviour->Awake();
    }
    added->OnActivated();
}

}  // namespace wordfill
