#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "gameplay/MoveScript.h"
#include "gameplay/TileState.h"

namespace wordfill::testing {

// Distinct pictures for the five looks of a tile, so tests can tell which one shows.
struct TileLooks {
    static PicturePtr Named(const char* key) {
        auto picture = std::make_shared<Picture>();
        picture->key = key;
        return picture;
    }
    PicturePtr correct = Named("correct");
    PicturePtr emptyNormal = Named("empty");
    PicturePtr emptyPlaceble = Named("placeble");
    PicturePtr playable = Named("playable");
    PicturePtr placedOnBoard = Named("placed");
};

// A board object as the templates make them: a tile component, a "Tile" child sprite and a
// LetterText child.
inline GameObject& MakeTileObject(Scene& scene, const TileLooks& looks, const char* name = "tile") {
    GameObject& object = scene.CreateObject(name);
    auto& state = object.AddComponent<TileState>();
    state.CorrectTileSprite = looks.correct;
    state.EmptyTileNormal = looks.emptyNormal;
    state.EmptyTilePlaceble = looks.emptyPlaceble;
    state.PlayableTile = looks.playable;
    state.PlacedOnBoard = looks.placedOnBoard;
    object.AddComponent<MoveScript>();
    object.CreateChild("Tile").AddComponent<SpriteRenderer>(looks.playable, 6);
    object.CreateChild("LetterText").AddComponent<TextComponent>("", 0.4f);
    return object;
}

}  // namespace wordfill::testing
