#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace wordfill {

class gamecontroller;
class GameObject;

// A running game scene driven like a finger, frame by frame: pointer input in screen pixels and
// the steps that let the game answer it. The headless session steps its own scene; the wordfill
// binary steps the scene of its window or offscreen run, so the same bot plays in both.
class GameDriver {
public:
    virtual ~GameDriver() = default;

    Scene& scene() { return *scene_; }
    const Scene& scene() const { return *scene_; }
    gamecontroller& controller() { return *controller_; }
    double time() const { return scene_->time; }

    // True once the driver's owner stops the play (the window was closed, the screenshot's time
    // was reached): steps do nothing from then on and every wait gives up, so a bot unwinds.
    bool Stopped() const { return stopped_; }

    void Step(int frames = 1);
    // Steps until at least `seconds` more of game time have passed.
    void StepSeconds(double seconds);
    // Steps until `done` holds (checked after every frame) or `maxSeconds` passed; true if it held.
    template <typename Condition>
    bool StepUntil(Condition done, double maxSeconds = 60.0) {
        const double end = scene_->time + maxSeconds;
        while (!done()) {
            if (stopped_ || scene_->time >= end) return false;
            Step();
        }
        return true;
    }

    // Calls `announce` right before every flush of the game's store, where the driver can watch the
    // store (the headless session); elsewhere nothing is called.
    virtual void SetBeforeFlush(std::function<void()> announce) { (void)announce; }

    // Where the pointer must be to touch a world point, or the middle of a UI element.
    Vec2 ScreenPointOfWorld(Vec3 world) const;
    Vec2 ScreenPointOfUI(const GameObject& element) const;

    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void BackKey();
    // A focus key going down, and the frame that sees it.
    void PressKey(FocusKey key, bool shift = false);
    // A press and release on a UI element, one frame apart.
    void TapUI(const GameObject& element);
    // Presses at `from`, moves to `to` over a few frames and releases there (screen pixels).
    void Drag(Vec2 from, Vec2 to, int moveFrames = 6);
    // Drags a loose tile so that it is dropped with its centre on `worldTarget` (the dragged tile
    // sits above the finger, so the finger goes below the target).
    void DragTileTo(const GameObject& tile, Vec3 worldTarget, int moveFrames = 6);
    // Where a finger goes down on `tile` and where it lets go so that the lifted tile rides over
    // `worldTarget` (screen pixels).
    struct DragPoints {
        Vec2 from;
        Vec2 to;
    };
    DragPoints DragPointsFor(const GameObject& tile, Vec3 worldTarget) const;
    // With tap to place on: taps the loose tile, then taps `worldTarget` (a square, or a place off
    // the board that sends the tile home). When the first tap lifts nothing, no second tap follows.
    void TapTileTo(const GameObject& tile, Vec3 worldTarget);

  protected:
    GameDriver() = default;
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // The scene and its controller, set once they are built.
    void Drive(Scene& scene, gamecontroller& controller) {
        scene_ = &scene;
        controller_ = &controller;
    }
    void Stop() { stopped_ = true; }
    // One frame of 1/60 s; the owner may call Stop() in it.
    virtual void StepFrame() = 0;

private:
    Scene* scene_ = nullptr;
    gamecontroller* controller_ = nullptr;
    bool stopped_ = false;
};

}  // namespace wordfill
