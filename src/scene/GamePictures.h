#pragma once

#include "engine/Picture.h"

namespace wordfill {

// Sizes of the board pictures in world units. Tiles stand 0.7072 apart; their faces are 0.64
// wide and the pictures keep a margin around the face for the shadow.
namespace board_art {
constexpr float kTileFace = 0.64f;
constexpr float kTilePicture = 0.96f;  // room for the soft shadow below the face
constexpr float kStarPicture = 0.5f;
constexpr float kCoinPicture = 0.44f;
}  // namespace board_art

// Every picture of the game's board and user interface except the medals and the backgrounds,
// drawn by code. World pictures are sized in world units, UI pictures in canvas units of the
// 1080 × 1920 reference screen.
struct GamePictures {
    // --- board (world) ---
    PicturePtr playableTile;          // loose tile: warm, raised, shaded, soft shadow
    PicturePtr emptySquare;           // board square waiting for a letter: a soft inset
    PicturePtr emptySquarePlaceable;  // the square under a dragged tile that may drop: glowing rim
    PicturePtr liftShadow;            // the deeper shadow under a tile in the finger
    PicturePtr selectionRing;         // a dark ring with a light edge around a tile picked up by a tap
    PicturePtr letterSquare;          // visible letter of the board: a flat light tile
    PicturePtr completedTile;         // tile and square of a completed word: fresh green
    PicturePtr hintTile;              // revealed hint: a faint violet tile
    PicturePtr star;                  // bonus star on the squares of the star row
    // Shape cues (shown only when the player asks for them): a check badge in the corner of a
    // tile of a completed word, and a dark star outline with a light edge around the bonus star.
    PicturePtr completedMark;
    PicturePtr starOutline;
    PicturePtr coin;                  // flying star coin
    PicturePtr fingerHand;            // the first-level finger hint
    PicturePtr confetti;              // white confetti piece, tinted by its particle system
    PicturePtr sparkle;               // white four-pointed sparkle, tinted by its particle system

    // --- top bar (canvas) ---
    PicturePtr coinsUnderlay;
    PicturePtr coinIcon;
    PicturePtr shopPlus;
    PicturePtr settingsGear;
    PicturePtr askFriend;
    PicturePtr hintButton;
    PicturePtr lamp;
    PicturePtr lampGlow;
    PicturePtr priceBadge;

    // --- start screen (canvas) ---
    PicturePtr logoEmblem;       // Logo_RUSSIAN: tiles of Cyrillic letters
    PicturePtr logoEmblemLatin;  // Logo_EN: the same card with Latin letters (English, Dutch)
    PicturePtr logoRibbon;  // Logo_Middle_RUSSIAN: the ribbon behind the game's name
    PicturePtr playButton;

    // --- level-completed menu and overview (canvas) ---
    PicturePtr menuPanel;
    PicturePtr completedBanner;  // CompletedBanner_RUSSIAN: the ribbon behind "level completed"
    PicturePtr checkMarkRound;   // Price1Sprite
    PicturePtr checkMarkBurst;   // Price2Sprite
    PicturePtr nextButton;
    PicturePtr rewardsPanel;
};

GamePictures MakeGamePictures();

}  // namespace wordfill
