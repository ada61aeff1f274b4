#pragma once

#include <string>

#include "engine/Picture.h"
#include "engine/raster/Rgba.h"

namespace wordfill::art {

using raster::Rgba;

// The pictures of the game's look, drawn by code at whatever density they are shown: soft
// gradients, rounded shapes with shading, gentle shadows. Sizes are in world units (sprites) or
// canvas units (UI images); the shapes keep a small margin inside the picture for their shadows.
// Each call makes a new picture; `key` must differ between different looks (the backend caches
// by it).

// A calm vertical gradient with a few large, faint light spots.
PicturePtr Background(std::string key, float width, float height, Rgba top, Rgba bottom);

// A raised letter tile: rounded, lit from above, with a bevel and a soft shadow below.
struct TileLook {
    Rgba faceTop;
    Rgba faceBottom;
    Rgba edge;                   // the darker rim at the tile's bottom
    float cornerRadius = 0.18f;  // share of the tile's size
};
PicturePtr LetterTile(std::string key, float size, const TileLook& look);

// An empty square of the board: a rounded hollow, shaded inside.
PicturePtr TileSlot(std::string key, float size, Rgba fill);

// A round gold coin with a rim and a star on its face.
PicturePtr Coin(std::string key, float diameter);

// A five-pointed star with a bevel and a soft shadow.
PicturePtr Star(std::string key, float size, Rgba top, Rgba bottom);

// A rounded button or bar: a vertical gradient pill with a bevel and, if `shadow`, a drop shadow.
PicturePtr Pill(std::string key, float width, float height, Rgba top, Rgba bottom, bool shadow);

// A round button face with a ring around it.
PicturePtr RoundButton(std::string key, float diameter, Rgba top, Rgba bottom, Rgba ring);

// A small gear-like "settings" glyph: a ring with teeth.
PicturePtr Gear(std::string key, float size, Rgba color);

// A play triangle with rounded feel, for the play button.
PicturePtr PlayTriangle(std::string key, float size, Rgba color);

}  // namespace wordfill::art
