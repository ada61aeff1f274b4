#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

// The world camera: looks along +z from its object's world position; orthographicSize is half the
// visible world height, the visible width follows the screen's aspect. Screen points are pixels
// with the origin at the top-left corner (y down); the screen is the scene's unless given.
class OrthographicCamera : public Cloneable<OrthographicCamera> {
  public:
    float orthographicSize = 5.0f;
    bool isMain = true;
    Color backgroundColor = Color::Black();

    // The world point under a screen point, at z = 0.
    Vec3 ScreenToWorldPoint(Vec2 screenPixels) const;
    Vec3 ScreenToWorldPoint(Vec2 screenPixels, int screenWidth, int screenHeight) const;
    // The screen point of a world point (z ignored).
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 Forward() const { return {0.0f, 0.0f, 1.0f}; }

    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    float PixelsPerUnit(int screenHeight) const;
    // The visible world rectangle (min corner, size), y up.
    Rect VisibleWorldRect() const;
    Rect VisibleWorldRect(int screenWidth, int screenHeight) const;
};

}  // namespace wordfill
