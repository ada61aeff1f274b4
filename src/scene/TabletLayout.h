#pragma once

namespace wordfill {

struct GameSceneObjects;

// On a tablet the screen's width says little about how large a finger or a readable letter is:
// sized in proportion to it, a 12.9" tablet's menus grow to twice a phone's. There the two screen
// canvases (the menus; the top bar's captions, the bottom buttons and the level-completed card)
// are laid out by physical size instead, a canvas unit being kTabletMillimetresPerCanvasUnit long.
// A 1080x1920 phone at 420 dpi draws a canvas unit 0.082 mm long, one at 1080x2340 and 400 dpi
// 0.086 mm; a tablet held a little further off gets a slightly larger unit.
constexpr float kTabletMillimetresPerCanvasUnit = 0.1f;

// Canvas units across a screen `screenWidthPixels` wide at `dpi` (dots per inch) for that unit
// length, but never fewer than `atLeast` (the width the screen class's table gives): the UI
// never grows beyond its proportional size on a small tablet. Without a usable dpi, `atLeast`.
float TabletCanvasWidth(int screenWidthPixels, float dpi, float atLeast);

// Applied after the screen class's layout step on tablet classes only: the canvases' widths by
// physical size (the star coins' target follows the coin icon), the menus' close buttons on their cards' top
// right corners, and the top bar's press areas over the row they belong to (they no longer follow the
// screen's height there).
void LayOutTabletByPhysicalSize(const GameSceneObjects& objects, int screenWidthPixels, float dpi);

}  // namespace wordfill
