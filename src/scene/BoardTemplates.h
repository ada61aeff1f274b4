#pragma once

#include "engine/GameObject.h"

namespace wordfill {

class Scene;
struct GamePictures;

// Sorting orders of the board's pieces (higher in front). Loose tiles rest at 6 and 7; the
// controller lifts them while dragged and on a completed star row.
namespace board_order {
constexpr int kEmptySquare = 1;
constexpr int kLetterSquare = 2;
constexpr int kLetterSquareText = 3;
constexpr int kStar = 3;
constexpr int kHintTile = 4;
constexpr int kHintText = 5;
constexpr int kLooseTile = 6;
constexpr int kLooseTileText = 7;
constexpr int kFlyingCoin = 25;
}  // namespace board_order

// The pool's templates, kept under the hidden root "Templates" (the templates themselves are
// active, so a copy made on demand shows at once):
//   "PlayableTile"  TileState, MoveScript, BoxCollider2D, Animator; children "Tile", "LetterText",
//                   "CompletedParticles"
//   "EmptyTile"     TileState; child "Tile" (no collider: taps on empty squares do nothing)
//   "PlacedTile"    TileState, BoxCollider2D, Animator; children "Tile", "LetterText",
//                   "CompletedParticles"
//   "HintTile"      HintInfo, Animator; children "Tile", "LetterText"
//   "Star"          SpriteRenderer, Animator; child "EndParticles"
//   "Coin"          SpriteRenderer, MoveScript
//   "ParticlesMultiplierEnd"  ParticleSystem
//   "LanguageCell"  a plain object
struct BoardTemplates {
    GameObject* root = nullptr;
    GameObject* playableTile = nullptr;
    GameObject* emptyTile = nullptr;
    GameObject* placedTile = nullptr;
    GameObject* hintTile = nullptr;
    GameObject* star = nullptr;
    GameObject* coin = nullptr;
    GameObject* particlesMultiplierEnd = nullptr;
    GameObject* languageCell = nullptr;
};

// Size of the press area of loose tiles, world units: larger than their 0.64 picture, so that on
// the short phone (120 pixels a unit at 326 dpi) it still spans 48 dp (0.815 units). Neighbours
// 0.7072 apart overlap by the rim, and a press there goes to the nearer tile. It reaches 0.41
// below a tile's middle and no further: the buttons under the prepare area start there.
constexpr float kLooseTileColliderSize = 0.82f;
// Size of the press area of letter squares, world units: about their picture. A press on one only
// plays the cannot-do sound, so it needs no finger-sized area, and keeping it small leaves the gap
// to a neighbouring loose tile on the board to that tile.
constexpr float kLetterSquareColliderSize = 0.62f;
// Height of the letters on tiles, world units.
constexpr float kTileLetterSize = 0.42f;

BoardTemplates BuildBoardTemplates(Scene& scene, const GamePictures& pictures);

}  // namespace wordfill
