#pragma once

#include <cstdint>

namespace wordfill {

class Scene;

// The gallery: a showcase of the engine and the game's look, shown until the game's own scene
// takes over. World sprites (letter tiles with shading, board squares, a coin, stars), a Cyrillic
// title, a canvas with an anchored top bar (coin counter, settings button) and a play button, an
// animation sequence bringing the tiles in, a particle burst and sounds.
//
// Objects, by path: "Main Camera"; "Gallery" (the director, with the audio source) and below it
// "Background", "Tiles/Tile0".."Tiles/Tile4" (each with a "LetterText"), "Board/Slot0".."Slot3",
// "Rewards/Coin", "Rewards/Star0".."Star2", "Rewards/HintButton", "StarBurstParticles";
// "UICanvas" with "TopBar/CoinsUnderlay", "TopBar/CoinsImage", "TopBar/CoinsText",
// "TopBar/SettingsButton", "TitleLabel", "SubtitleLabel", "PlayButton/Label".
namespace gallery {
constexpr const char* kTitle = "Словесная игра";
constexpr const char* kTileLetters[] = {"С", "Л", "О", "В", "О"};
constexpr uint32_t kTitleColor = 0x2B3A67;
constexpr uint32_t kBackgroundTop = 0x8EC5E8;
constexpr uint32_t kBackgroundBottom = 0xF3E7F7;
constexpr float kTilesInSeconds = 0.75f;  // the tiles have jumped in by then
}  // namespace gallery

// Builds the gallery into `scene`, whose screen size should already be set (the background is
// sized to cover it).
void BuildGalleryScene(Scene& scene);

}  // namespace wordfill
