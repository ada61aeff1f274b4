#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Coroutine.h"
#include "engine/CoroutineScheduler.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace wordfill {

class OrthographicCamera;

// The scene: owns the root objects, the game clock, the input of the current frame, the timed
// sequences and the audio output, and runs the frame loop. It never reads a clock or a device:
// the backend (or a test) sets the screen size, queues input and calls Step with the frame's dt.
//
// Life cycle: build the objects, call Awake() once (or let the first Step do it), then Step(dt)
// every frame; SetPaused(true/false) when the app goes to the background and comes back.
//
// A scene belongs to one thread: even its const lookups (MainCamera, ActiveComponentsOf) may
// gather its lists anew.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // --- objects ---
    // A new active object under `parent` (a root when nullptr), as its last child. Behaviours added
    // to it afterwards are awoken as they are added once the scene is awake.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` (its whole subtree with every component, same names, same local
    // values) under `parent`. References between parts of the tree are mapped to the copies
    // (Component::RemapReferences). The copy is independent of the template afterwards.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The same, placed at `worldPosition`.
    GameObject& Instantiate(const GameObject& original, Vec3 worldPosition, GameObject* parent);
    // Marks the object and its subtree destroyed at once (inactive from now on, skipped by every
    // step) and removes them at the end of the frame, so destroying during an update is safe.
    // Destroying twice or a null object does nothing.
    void Destroy(GameObject* object);
    // Removes objects marked destroyed now (Step does it at its end).
    void RemoveDestroyedObjects();

    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
    // A root by name, or a path "Root/Child/..." from the roots; nullptr when missing.
    GameObject* Find(std::string_view path) const;
    // Calls `visit` for every object, depth first in child order (pre-order), inactive ones too.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    // --- frame loop ---
    // Awakes every behaviour of active objects, in hierarchy order. Idempotent.
    void Awake();
    bool IsAwake() const { return awake_; }
    // One frame. Order:
    //   1. the clock: time += dt, deltaTime = dt, frameCount += 1;
    //   2. input: the queued events become this frame's InputState; the UI takes the pointer if a
    //      press starts on one of its elements, and button clicks are called here;
    //   3. Start() of behaviours that have not started yet;
    //   4. Update(dt) of behaviours (the game controller does its own ordering inside);
    //   5. LateUpdate(dt) of behaviours: the component steps (move steps, counters);
    //   6. animators, 7. animation sequences (timelines), 8. particle systems;
    //   9. timed sequences and repeating timers whose waits are over, in start order;
    //  10. objects destroyed during the frame are removed.
    // Rendering is done by the backend after Step. Behaviours take part in steps 3 to 5 only when
    // their object was active when the step began and still is when their turn comes.
    void Step(float deltaSeconds);
    // Passes the pause state to every active behaviour's OnPause. The backend stops stepping
    // while paused; Step itself does not look at it.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // The player asked for calmer motion: components that shake, fly or burst show a short fade
    // instead. Only looks change; every duration stays as it is.
    void SetCalmMotion(bool calm) { calmMotion_ = calm; }
    bool CalmMotion() const { return calmMotion_; }

    double time = 0.0;       // seconds of game time since the scene began (sum of dt)
    float deltaTime = 0.0f;  // dt of the current frame
    int64_t frameCount = 0;  // frames stepped so far

    // --- screen and camera ---
    void SetScreenSize(int widthPixels, int heightPixels);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // The first active, enabled camera marked main, in hierarchy order; nullptr if none.
    OrthographicCamera* MainCamera() const;

    // --- input ---
    void QueueInput(const InputEvent& event) { inputQueue_.Push(event); }
    const InputState& Input() const { return input_; }

    // --- timed sequences ---
    // Unbound routines (see Behaviour::StartCoroutine for the bound form).
    void StartCoroutine(Coroutine routine);
    TimerId InvokeRepeating(float firstDelaySeconds, float intervalSeconds, std::function<void()> callback);
    void CancelInvoke(TimerId id) { scheduler_.CancelRepeating(id); }
    CoroutineScheduler& Scheduler() { return scheduler_; }

    // --- audio ---
    // Not owned; nullptr restores the built-in null output.
    void SetAudioOutput(AudioOutput* output);
    AudioOutput& Audio() const { return *audioOutput_; }

    // The components of one phase on objects active in the hierarchy, in hierarchy order (an
    // object's components in their order, then its children depth first). Valid until the tree or
    // an object's activity changes.
    const std::vector<Component*>& ActiveComponentsOf(ComponentPhase phase) const;
    // How often those lists were gathered anew (tests and benchmarks watch it).
    int64_t ActiveListRebuilds() const { return activeListRebuilds_; }
    // Grows whenever objects are made, moved in the tree, shown or hidden, or get components.
    uint64_t TreeVersion() const { return treeVersion_; }

  private:
    friend class GameObject;
    friend class Behaviour;

    void AwakeBehavioursOf(GameObject& object);
    void SampleInput();
    // Called by the objects when components are added to a shown object, an object is shown or
    // hidden, or the order of the tree changes: the active lists are gathered again when next used.
    void MarkTreeChanged() {
        activeListsStale_ = true;
        ++treeVersion_;
    }
    void RebuildActiveLists() const;
    // The lists that a frame step is running through, so that objects removed in the middle of it
    // are struck from them before they are freed.
    void StrikeRemovedFromRunningLists();

    std::vector<std::shared_ptr<GameObject>> roots_;
    CoroutineScheduler scheduler_;
    InputQueue inputQueue_;
    InputState input_;
    NullAudioOutput nullAudio_;
    AudioOutput* audioOutput_;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    bool awake_ = false;
    bool paused_ = false;
    bool calmMotion_ = false;
    bool hasDestroyedObjects_ = false;
    uint64_t treeVersion_ = 0;
    // The UI element that took the current press, if any (see UIInput).
    struct UIPointerCapture {
        bool active = false;
        ObjectRef button;
    } uiCapture_;
    std::vector<Component*> scratch_;
    std::vector<Component*> phaseScratch_;
    bool stepping_ = false;

    // Components on objects active in the hierarchy, by phase, and the cameras among them, in
    // hierarchy order; gathered by one walk of the tree whenever it changed (see MarkTreeChanged).
    mutable std::array<std::vector<Component*>, 5> activeByPhase_;
    mutable std::vector<OrthographicCamera*> activeCameras_;
    mutable bool activeListsStale_ = true;
    mutable int64_t activeListRebuilds_ = 0;
};

}  // namespace wordfill
