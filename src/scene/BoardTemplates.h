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

// Size of the colliders of loose tiles and letter squares, world units.
constexpr float kTileColliderSize = 0.62f;
// Height of the letters on tiles, world units.
constexpr float kTileLetterSize = 0.42f;

BoardTemplates BuildBoardTemplates(Scene& scene, const GamePictures& pictures);

}  // namespace wordfill
