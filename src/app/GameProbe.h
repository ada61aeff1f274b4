#pragma once

#include <string>

namespace wordfill {

class Scene;
class gamecontroller;

// The game's state as one JSON object, for tests that drive a build they cannot reach into (the
// browser edition): the level number, whether the board takes a drag, whether the level-completed
// menu is up, the placed tiles (row, column, letter), where the start, next, shop and shop video
// buttons are, whether the shop button opens the shop now ("shopOpens"), the coins, whether the
// simulated video plays ("videoShowing"), and the next drag a player would make ("move": from the
// loose tile to the finger's place over its square, both in screen pixels; null when no loose tile
// fits). It only reads.
std::string DescribeGameForTests(Scene& scene, gamecontroller& controller);

}  // namespace wordfill
