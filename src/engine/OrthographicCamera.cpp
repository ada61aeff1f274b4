/*
 * Converts between screen pixels and world units with one scale for both axes, derived from the
 * screen height. The centre of the screen corresponds to the x and y of the camera's object, and y
 * changes sign because screen y grows downward. The overloads without a size pass on the scene's
 * screen size.
 */
#include "engine/OrthographicCamera.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace wordfill {

float OrthographicCamera::PixelsPerUnit(int screenHeight) const {
    // The fallback of 1 keeps the divisions by this value in the other methods valid.
    if (orthographicSize <= 0.0f || screenHeight <= 0) return 1.0f;
    // A screen 1000 pixels high with orthographicSize 5 shows 10 units, so 100 pixels per unit.
    return float(screenHeight) / (2.0f * orthographicSize);
}

float OrthographicCamera::PixelsPerUnit() const {
    return PixelsPerUnit(scene().ScreenHeight());
}

Vec3 OrthographicCamera::ScreenToWorldPoint(Vec2 screenPixels, int screenWidth, int screenHeight) const {
    const Vec3 eye = gameObject().WorldPosition();
    const float unitsPerPixel = 1.0f / PixelsPerUnit(screenHeight);
    // On an 800 by 1000 screen at 100 pixels per unit, with the camera at the origin, pixel (0,
    // 1000) gives (-4, -5).
    return {eye.x + (screenPixels.x - float(screenWidth) * 0.5f) * unitsPerPixel,
            eye.y + (float(screenHeight) * 0.5f - screenPixels.y) * unitsPerPixel, 0.0f};
}

Vec3 OrthographicCamera::ScreenToWorldPoint(Vec2 screenPixels) const {
    return ScreenToWorldPoint(screenPixels, scene().ScreenWidth(), scene().ScreenHeight());
}

Vec2 OrthographicCamera::WorldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const {
    const Vec3 eye = gameObject().WorldPosition();
    const float pixelsPerUnit = PixelsPerUnit(screenHeight);
    return {float(screenWidth) * 0.5f + (world.x - eye.x) * pixelsPerUnit,
            float(screenHeight) * 0.5f - (world.y - eye.y) * pixelsPerUnit};
}

Vec2 OrthographicCamera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, scene().ScreenWidth(), scene().ScreenHeight());
}

Rect OrthographicCamera::VisibleWorldRect(int screenWidth, int screenHeight) const {
    const Vec3 eye = gameObject().WorldPosition();
    const float halfHeight = float(screenHeight) * 0.5f / PixelsPerUnit(screenHeight);
    // The width uses the height's scale too: 800 by 1000 at 100 pixels per unit gives a rectangle
    // 8 wide and 10 high.
    const float halfWidth = float(screenWidth) * 0.5f / PixelsPerUnit(screenHeight);
    return {eye.x - halfWidth, eye.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

Rect OrthographicCamera::VisibleWorldRect() const {
    return VisibleWorldRect(scene().ScreenWidth(), scene().ScreenHeight());
}

}  // namespace wordfill
