#pragma once

namespace wordfill {

class Canvas;
struct GameSceneObjects;

// On a tablet the screen's width says little about how large a finger or a readable letter is:
// sized in proportion to it, a 12.9" tablet's menus grow to twice a phone's. There the two screen
// canvases (the menus; the top bar's captions, the bottom buttons and the level-completed card)
// are laid out by physical size instead, a canvas unit being kTabletMillimetresPerCanvasUnit long.
// A 1080x1920 phone at 420 dpi draws a canvas unit 0.082 mm long, one at 1080x2340 and 400 dpi
// 0.086 mm; a tablet held a little further off gets a slightly larger unit.
constexpr float kTabletMillimetresPerCanvasUnit = 0.1f;

// Gives `canvas` units of `millimetresPerUnit` on a screen of that size at `dpi` (dots per inch),
// matching the screen's width; never larger than the canvas draws them already (a small tablet
// keeps the size its class's table gives). Without a usable dpi it changes nothing.
void SizeCanvasByMillimetres(Canvas& canvas, int screenWidthPixels, int screenHeightPixels, float dpi,
                             float millimetresPerUnit);

// Applied after the screen class's layout step on tablet classes only: the two canvases and the
// star card's by physical size (the star coins' target follows the coin icon), the menus' close
// buttons in their cards' top right corners, and the top bar's press areas over the row they
// belong to (they no longer follow the screen's height there).
void LayOutTabletByPhysicalSize(const GameSceneObjects& objects, int screenWidthPixels,
                                int screenHeightPixels, float dpi);

// The canvas of the one-time star bonus card, if the scene has it.
Canvas* StarCardCanvas(const GameSceneObjects& objects);

}  // namespace wordfill
