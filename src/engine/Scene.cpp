/*
 * Owns the tree of game objects and drives it one frame at a time. Step advances the clock,
 * samples input, runs behaviours and engine components from copied lists, then runs timed
 * sequences and finally removes what was destroyed. Those lists come from a cache by phase,
 * rebuilt on demand when marked stale. Destroy only marks an object; RemoveDestroyedObjects later
 * detaches and frees it, striking its components from lists still being run.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIInput.h"
#include "platform/Log.h"

namespace wordfill {

// Pointing at the scene's own silent output means the pointer is never null.
Scene::Scene() : audioOutput_(&nullAudio_) {}

Scene::~Scene() {
    // Timed sequences go first: their frames may hold references into the objects.
    scheduler_.DestroyAll();
    roots_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && &parent->scene() != this) {
        Log("CreateObject: the parent of " + name + " belongs to another scene; made a root instead");
        parent = nullptr;
    }
    auto object = std::make_shared<GameObject>(GameObject::PassKey{}, *this, std::move(name));
    // The object lives on the heap, so this reference stays valid when the shared pointer moves
    // into the list.
    GameObject& ref = *object;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    ref.RefreshActivity(parent == nullptr || parent->activeInHierarchy_);
    return ref;
}

// Works in two passes: the tree is copied first while the map notes which copy belongs to which
// original, then each copied component exchanges its references. One pass would not do, because a
// component may refer to an object that is copied after it.
GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    if (parent && &parent->scene() != this) {
        Log("Instantiate: the parent of a copy of " + original.name + " belongs to another scene");
        parent = nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    // Builds the copy depth first; the copies stay inactive until the whole tree is in place.
    std::function<std::shared_ptr<GameObject>(const GameObject&, GameObject*)> copyTree =
        [&](const GameObject& from, GameObject* copyParent) {
            auto copy = std::make_shared<GameObject>(GameObject::PassKey{}, *this, from.name);
            copy->localPosition = from.localPosition;
            copy->localScale = from.localScale;
            copy->localEulerDegrees = from.localEulerDegrees;
            copy->activeSelf_ = from.activeSelf_;
            copy->parent_ = copyParent;
            map.Add(&from, copy.get());
            for (const auto& component : from.components_) {
                std::unique_ptr<Component> c = component->Clone();
                c->owner_ = copy.get();
                // Stores the phase in the component, where RebuildActiveLists reads it when
                // sorting components into lists.
                c->phase_ = c->Phase();
                map.Add(component.get(), c.get());
                copies.push_back(c.get());
                copy->components_.push_back(std::move(c));
            }
            for (const auto& child : from.children_) {
                // An object awaiting removal is left out together with its subtree, so the map has
                // no entry for it.
                if (child->destroyed_) continue;
                copy->children_.push_back(copyTree(*child, copy.get()));
            }
            return copy;
        };
    std::shared_ptr<GameObject> root = copyTree(original, parent);
    for (Component* c : copies) c->RemapReferences(map);
    GameObject& ref = *root;
    (parent ? parent->children_ : roots_).push_back(std::move(root));
    ref.RefreshActivity(parent == nullptr || parent->activeInHierarchy_);
    return ref;
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 worldPosition, GameObject* parent) {
    GameObject& copy = Instantiate(original, parent);
    copy.SetWorldPosition(worldPosition);
    return copy;
}

// The object stays in memory and in the tree until the next removal, so pointers to it hold until
// then. Destroying it again does nothing.
void Scene::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_) return;
    if (&object->scene() != this) {
        Log("Destroy: " + object->name + " belongs to another scene");
        return;
    }
    object->MarkDestroyed();
    object->RefreshActivity(object->parent_ == nullptr || object->parent_->activeInHierarchy_);
    hasDestroyedObjects_ = true;
}

void Scene::RemoveDestroyedObjects() {
    if (!hasDestroyedObjects_) return;
    // Reset before the sweep, so that a Destroy called while the removed objects die sets it again
    // and is served by the next call.
    hasDestroyedObjects_ = false;
    // Detach the topmost destroyed objects; their subtrees go with them.
    std::vector<std::shared_ptr<GameObject>> doomed;
    std::function<void(std::vector<std::shared_ptr<GameObject>>&)> sweep =
        [&](std::vector<std::shared_ptr<GameObject>>& list) {
            // The survivors keep their order, which is also the order of update and of hierarchy:
            // A, B, C with B destroyed becomes A, C. Only survivors are searched further.
            auto keep =
                std::stable_partition(list.begin(), list.end(), [](const auto& o) { return !o->destroyed_; });
            for (auto it = keep; it != list.end(); ++it) {
                (*it)->parent_ = nullptr;
                doomed.push_back(std::move(*it));
            }
            list.erase(keep, list.end());
            for (auto& o : list) sweep(o->children_);
        };
    sweep(roots_);
    MarkTreeChanged();
    // Has to come before the objects are freed, since it asks each listed component for its owner.
    if (stepping_) StrikeRemovedFromRunningLists();
    doomed.clear();  // the objects and their components die here, after the hierarchy is consistent
}

// Takes the first live root with the right name and hands it the rest of the path: "Menu/Play"
// looks for "Play" under "Menu". If that fails, a second root of the same name is not tried.
GameObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->destroyed_ || root->name != first) continue;
        if (slash == std::string_view::npos) return root.get();
        return root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // Visits parents before children, inactive and destroyed objects included, so callers filter
    // for themselves. Indexes instead of iterators let `visit` append objects, which may
    // reallocate the lists; objects appended to a list still being walked are visited too.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

void Scene::StrikeRemovedFromRunningLists() {
    // Everything removed is marked destroyed; what is still in the tree is not.
    for (std::vector<Component*>* list : {&scratch_, &phaseScratch_}) {
        // Entries are set to null, not erased, so the indexes of the loops in Step stay right.
        for (Component*& c : *list) {
            if (c != nullptr && c->gameObject().IsDestroyed()) c = nullptr;
        }
    }
}

void Scene::AwakeBehavioursOf(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = ComponentAs<Behaviour>(object.components_[i].get());
        if (behaviour && !behaviour->awoken_) {
            // Set before the call, so a nested pass over the same object cannot wake the behaviour
            // twice. Disabled behaviours are woken as well.
            behaviour->awoken_ = true;
            behaviour->Awake();
        }
    }
}

void Scene::Awake() {
    if (awake_) return;
    awake_ = true;
    // Collected first, because Awake may change the tree; the second activity test skips objects
    // that an earlier Awake switched off.
    std::vector<GameObject*> active;
    ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy_) active.push_back(&o);
    });
    for (GameObject* o : active) {
        if (o->activeInHierarchy_) AwakeBehavioursOf(*o);
    }
}

void Scene::RebuildActiveLists() const {
    for (auto& list : activeByPhase_) list.clear();
    activeCameras_.clear();
    std::vector<const GameObject*> pending;  // depth first, in child order
    // Pushed in reverse because the last entry is popped first: for roots A and B, A is on top and
    // its whole subtree is handled before B.
    for (size_t i = roots_.size(); i-- > 0;) pending.push_back(roots_[i].get());
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        // Skipping here drops the subtree too, as its children are never pushed.
        if (!object->activeInHierarchy_) continue;
        // Disabled components are listed as well, so switching `enabled` needs no rebuild; whoever
        // uses a list must test it.
        for (const auto& c : object->components_) {
            const auto phase = size_t(c->phase_);
            if (phase != size_t(ComponentPhase::None) && phase < activeByPhase_.size())
                activeByPhase_[phase].push_back(c.get());
            if (auto* camera = ComponentAs<OrthographicCamera>(c.get())) activeCameras_.push_back(camera);
        }
        for (size_t i = object->children_.size(); i-- > 0;) pending.push_back(object->children_[i].get());
    }
    activeListsStale_ = false;
    ++activeListRebuilds_;
}

// The reference is to the cache itself, which a later rebuild rewrites. Code that calls into
// components while looping must copy it first, as Step and SetPaused do.
const std::vector<Component*>& Scene::ActiveComponentsOf(ComponentPhase phase) const {
    if (activeListsStale_) RebuildActiveLists();
    static const std::vector<Component*> kNone;
    const auto index = size_t(phase);
    return index < activeByPhase_.size() && phase != ComponentPhase::None ? activeByPhase_[index] : kNone;
}

// Splits the pointer between the UI and the game. A press that lands on a UI element is captured
// until its release, and meanwhile `pointer` reports nothing while `rawPointer` keeps the true
// state.
void Scene::SampleInput() {
    input_ = inputQueue_.SampleFrame();
    input_.pointer = input_.rawPointer;
    const PointerInput& raw = input_.rawPointer;

    auto findButton = [](GameObject* hit) -> UIButton* {
        // A press on a label inside a button finds the button above it. A disabled button is
        // passed over in favour of one higher up, but one that is enabled and not interactable
        // ends the search.
        for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
            if (UIButton* button = o->GetComponent<UIButton>(); button && button->enabled) return button;
        }
        return nullptr;
    };

    if (raw.wentDown) {
        GameObject* hit = UIInput::HitTest(*this, raw.position);
        uiCapture_ = {};
        if (hit != nullptr) {
            // Any UI element captures the press, with or without a button, so the game does not
            // see presses through a panel.
            uiCapture_.active = true;
            if (UIButton* button = findButton(hit); button && button->IsInteractable()) {
                button->pressed_ = true;
                // Held weakly, since the button may be destroyed before the release; the lock
                // below then fails and no click follows.
                uiCapture_.button = button->gameObject().weak_from_this();
            }
        }
    }
    if (!uiCapture_.active) return;

    // Applies to the frame of the release too, so the game never sees the end of a press it was
    // not shown.
    input_.uiTookPointer = true;
    input_.pointer.wentDown = false;
    input_.pointer.held = false;
    input_.pointer.wentUp = false;
    if (!raw.wentUp) return;

    std::shared_ptr<GameObject> buttonObject = uiCapture_.button.lock();
    // Cleared before the click handler runs, so the handler finds no press still in progress.
    uiCapture_ = {};
    if (!buttonObject) return;
    UIButton* button = buttonObject->GetComponent<UIButton>();
    if (button == nullptr) return;
    button->pressed_ = false;
    auto* rect = buttonObject->GetComponent<RectTransform>();
    // Dragging off the button before releasing cancels the click. Only the rectangle is tested,
    // without a new hit test.
    const bool inside = rect != nullptr && rect->ScreenRect().Contains(raw.position);
    if (inside && button->IsInteractable() && button->onClick) button->onClick();
}

void Scene::Step(float deltaSeconds) {
    if (deltaSeconds < 0.0f) {
        Log("Step: a negative frame time was taken as 0");
        deltaSeconds = 0.0f;
    }
    if (!awake_) Awake();
    // 1. the clock
    time += double(deltaSeconds);
    deltaTime = deltaSeconds;
    ++frameCount;

    // 2. input, with the UI's share of the pointer and the button clicks
    SampleInput();

    // 3.-5. behaviours: a snapshot, so objects made during the frame wait for the next one. An
    // object removed during the frame is struck from it (RemoveDestroyedObjects).
    stepping_ = true;
    // The copy is kept in a member so that StrikeRemovedFromRunningLists can reach it from inside
    // a callback.
    std::vector<Component*>& behaviours = scratch_;
    behaviours = ActiveComponentsOf(ComponentPhase::Behaviour);
    // Asked again before each call, because an earlier callback may have disabled, hidden or
    // removed this component.
    auto runnable = [&](size_t i) {
        const Component* c = behaviours[i];
        return c != nullptr && c->enabled && c->gameObject().IsActiveInHierarchy();
    };
    for (size_t i = 0; i < behaviours.size(); ++i) {
        auto* b = static_cast<Behaviour*>(behaviours[i]);
        // The entry may be null, so `runnable` must be tested before `started_` is read.
        if (runnable(i) && !b->started_) {
            b->started_ = true;
            b->Start();
        }
    }
    // Separate loops let the Start pass finish before any Update here, and all these Updates
    // before the first LateUpdate.
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (runnable(i)) static_cast<Behaviour*>(behaviours[i])->Update(deltaSeconds);
    }
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (runnable(i)) static_cast<Behaviour*>(behaviours[i])->LateUpdate(deltaSeconds);
    }

    // 6.-8. engine components, taken afresh so that objects shown during the frame take part
    for (ComponentPhase phase :
         {ComponentPhase::Animation, ComponentPhase::Timeline, ComponentPhase::Particles}) {
        std::vector<Component*>& list = phaseScratch_;
        list = ActiveComponentsOf(phase);
        for (size_t i = 0; i < list.size(); ++i) {
            Component* c = list[i];
            if (c != nullptr && c->enabled && c->gameObject().IsActiveInHierarchy()) c->Tick(deltaSeconds);
        }
    }
    // Emptied before `stepping_` goes false, since from then on removals no longer strike entries
    // and the pointers could dangle.
    behaviours.clear();
    phaseScratch_.clear();
    stepping_ = false;

    // 9. timed sequences
    scheduler_.RunDue(frameCount, time);

    // 10. deferred destruction
    RemoveDestroyedObjects();
}

// Tells disabled behaviours too, and does so even if the state did not change. The list is a local
// copy because a call from within Step must not overwrite the snapshot being run.
void Scene::SetPaused(bool paused) {
    paused_ = paused;
    const std::vector<Component*> behaviours = ActiveComponentsOf(ComponentPhase::Behaviour);
    for (Component* c : behaviours) {
        if (c->gameObject().IsActiveInHierarchy()) static_cast<Behaviour*>(c)->OnPause(paused);
    }
}

void Scene::SetScreenSize(int widthPixels, int heightPixels) {
    // The previous size stays in force, so a window reporting zero does not reach the layout.
    if (widthPixels <= 0 || heightPixels <= 0) {
        Log("SetScreenSize: ignored " + std::to_string(widthPixels) + "x" + std::to_string(heightPixels));
        return;
    }
    screenWidth_ = widthPixels;
    screenHeight_ = heightPixels;
}

OrthographicCamera* Scene::MainCamera() const {
    if (activeListsStale_) RebuildActiveLists();
    // With several main cameras the first in hierarchy order wins.
    for (OrthographicCamera* camera : activeCameras_) {
        if (camera->isMain && camera->enabled) return camera;
    }
    return nullptr;
}

void Scene::StartCoroutine(Coroutine routine) {
    // Frame and time come from the same clock that Step passes to RunDue, so delays count from the
    // current frame.
    scheduler_.Start(std::move(routine), frameCount, time);
}

TimerId Scene::InvokeRepeating(float firstDelaySeconds, float intervalSeconds,
                               std::function<void()> callback) {
    return scheduler_.StartRepeating(firstDelaySeconds, intervalSeconds, std::move(callback), frameCount,
                                     time);
}

void Scene::SetAudioOutput(AudioOutput* output) {
    // Null brings back the silent output. The pointer is not owned: the output must outlive its
    // use here or be replaced first.
    audioOutput_ = output ? output : &nullAudio_;
}

}  // namespace wordfill
