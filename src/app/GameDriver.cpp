/*
 * Turns a finger's gestures into queued input events and scene steps. The pointer calls and
 * BackKey only queue an event, while PressKey, TapUI, Drag and the tile gestures also step, so
 * that the scene gets a frame between one event and the next. Drive must have set the scene and
 * the controller before any of this is used. Once the driver is stopped, events are still queued
 * but no frame follows them.
 */
#include "app/GameDriver.h"

#include "app/ScreenPoint.h"
#include "engine/GameObject.h"
#include "gameplay/gamecontroller.h"

namespace wordfill {

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames && !stopped_; ++i) StepFrame();
}

void GameDriver::StepSeconds(double seconds) {
    // The microsecond absorbs rounding in the summed frame times, which could otherwise cost one
    // frame too many.
    const double end = scene_->time + seconds - 1e-6;
    while (scene_->time < end && !stopped_) Step();
}

Vec2 GameDriver::ScreenPointOfWorld(Vec3 world) const {
    return wordfill::ScreenPointOfWorld(*scene_, world).value_or(Vec2{});
}

Vec2 GameDriver::ScreenPointOfUI(const GameObject& element) const {
    return ScreenPointOfObject(*scene_, element).value_or(Vec2{});
}

void GameDriver::PointerDown(Vec2 screen) { scene_->QueueInput(InputEvent::Down(screen.x, screen.y)); }
void GameDriver::PointerMove(Vec2 screen) { scene_->QueueInput(InputEvent::Move(screen.x, screen.y)); }
void GameDriver::PointerUp(Vec2 screen) { scene_->QueueInput(InputEvent::Up(screen.x, screen.y)); }
void GameDriver::BackKey() { scene_->QueueInput(InputEvent::BackKey()); }

void GameDriver::PressKey(FocusKey key, bool shift) {
    scene_->QueueInput(InputEvent::KeyDown(key, shift));
    Step();
}

void GameDriver::TapUI(const GameObject& element) {
    const Vec2 at = ScreenPointOfUI(element);
    PointerDown(at);
    Step();
    PointerUp(at);
    Step();
}

void GameDriver::Drag(Vec2 from, Vec2 to, int moveFrames) {
    PointerDown(from);
    Step();
    for (int i = 1; i <= moveFrames; ++i) {
        // With 6 moves the pointer goes to 1/6, 2/6 and so on up to 6/6 of the way, so it already
        // rests on `to` for a frame before the release. With no moves the release alone carries it
        // there.
        PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
        Step();
    }
    PointerUp(to);
    Step();
}

GameDriver::DragPoints GameDriver::DragPointsFor(const GameObject& tile, Vec3 worldTarget) const {
    // The finger's target is the tile's target less this offset: for an offset of 1.5 in y and a
    // target at y = 2, the finger goes to 0.5.
    const Vec3 lift = gamecontroller::playableTileOffset;
    return {ScreenPointOfWorld(tile.WorldPosition()),
            ScreenPointOfWorld({worldTarget.x - lift.x, worldTarget.y - lift.y, 0.0f})};
}

void GameDriver::DragTileTo(const GameObject& tile, Vec3 worldTarget, int moveFrames) {
    const DragPoints points = DragPointsFor(tile, worldTarget);
    Drag(points.from, points.to, moveFrames);
}

void GameDriver::TapTileTo(const GameObject& tile, Vec3 worldTarget) {
    const auto tap = [this](Vec2 at) {
        PointerDown(at);
        Step();
        PointerUp(at);
        Step();
    };
    tap(ScreenPointOfWorld(tile.WorldPosition()));
    // A tap that missed the tile (it was still moving in) lifts nothing; a second tap would then
    // pick up whatever lies under it.
    if (controller_->draggingPlayableTile != &tile) return;
    tap(ScreenPointOfWorld(worldTarget));
}

}  // namespace wordfill
