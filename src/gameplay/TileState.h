#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Picture.h"
#include "gameplay/TileFunction.h"

namespace wordfill {

class SpriteRenderer;

// The tile component every board object carries: its role, where it belongs, the letter it shows
// or wants, whether it is placed or in a completed word, and which look its "Tile" child shows.
class TileState : public Cloneable<TileState, Behaviour> {
public:
    PicturePtr CorrectTileSprite;
    PicturePtr EmptyTileNormal;
    PicturePtr EmptyTilePlaceble;
    PicturePtr PlayableTile;
    PicturePtr PlacedOnBoard;
    int32_t PuzzleRow = 0;
    int32_t PuzzleColumn = 0;
    TileFunction Function = TileFunction::Unset;
    bool _isSelected = false;
    Vec3 originalPosition;
    TileState* SwappedWithTileState = nullptr;
    std::string Letter;
    int32_t selectedRow = -1;
    int32_t selectedColumn = -1;
    bool isPlaced = false;
    int32_t placedRow = -1;
    int32_t placedColumn = -1;
    bool IsCorrect = false;
    bool ShowedAsPlacebleInPreviousFrame = false;
    int32_t identifierNumber = 0;

    // The looks the tile's sprite takes during play, so that they are drawn before it needs them.
    void LooksForSprites(std::vector<PicturePtr>& looks) const override {
        for (const PicturePtr& look :
             {CorrectTileSprite, EmptyTileNormal, EmptyTilePlaceble, PlayableTile, PlacedOnBoard})
            if (look) looks.push_back(look);
    }

    void SetTileState(TileFunction _function, int32_t _puzzleRow, int32_t _puzzleColumn, Vec3 _originalPosition,
                      int32_t idNumber, std::string _letter);
    void SetTileSprite();
    void SetPlaceble(bool isPlaceble);
    void Reset();
    void PlaceOnBoard(bool _isPlaced, int32_t row, int32_t column, bool skipSaving);
    void RemoveFromPlacedOnBoard();
    void ChangeToCompletedImmediately();
    void StartCompletedParticles();
    void ChangeToCompleted(float delay);

    // The picture the "Tile" child shows now (none when the child is missing).
    PicturePtr CurrentLook() const;

private:
    void ShowLook(const PicturePtr& look);
    Coroutine WaitTimeAndSetAsCompleted(float delay);
};

}  // namespace wordfill
