/*
 * Builds one template object for each kind of board piece, with its components, child objects,
 * pictures and sorting orders. BuildBoardTemplates() creates a common root, lets one function per
 * kind attach its template below it, and hides the root at the end. Small helpers add the parts
 * that several kinds share: the pictures, the letter, the sparkle and the check badge. Child names
 * such as "Tile" and "LetterText" are part of the contract, since other code finds the children by
 * name.
 */
#include "scene/BoardTemplates.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "gameplay/HintInfo.h"
#include "gameplay/MoveScript.h"
#include "gameplay/ShakeMotion.h"
#include "gameplay/TileState.h"
#include "progress/Configuration.h"
#include "scene/AppearPop.h"
#include "scene/FollowSpriteAlpha.h"
#include "scene/GameAnimations.h"
#include "scene/GamePictures.h"
#include "scene/LiftedTileLook.h"
#include "scene/ParticleEffects.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "scene/ShapeCuesLook.h"

namespace wordfill {

namespace {

// The letter sits a hair above the middle, where the raised face is.
constexpr Vec3 kLetterOffset{0.0f, 0.02f, 0.0f};

// All three tile kinds receive the same five pictures, whichever one they start with. An empty
// square therefore also carries the picture of a completed tile.
void AddLooks(GameObject& object, const GamePictures& pictures) {
    auto& tile = object.AddComponent<TileState>();
    tile.CorrectTileSprite = pictures.completedTile;
    tile.EmptyTileNormal = pictures.emptySquare;
    tile.EmptyTilePlaceble = pictures.emptySquarePlaceable;
    tile.PlayableTile = pictures.playableTile;
    tile.PlacedOnBoard = pictures.letterSquare;
}

// The text starts empty, and the caller chooses the colour and the order. The order must be above
// that of the piece's "Tile" sprite, or the picture could cover the letter.
TextComponent& AddLetter(Scene& scene, GameObject& parent, Color color, int sortingOrder) {
    GameObject& text = scene.CreateObject("LetterText", &parent);
    text.localPosition = kLetterOffset;
    auto& letter = text.AddComponent<TextComponent>("", kTileLetterSize);
    letter.bold = true;
    letter.color = color;
    letter.sortingOrder = sortingOrder;
    return letter;
}

// The check badge of a completed word, shown only with shape cues on.
void AddCompletedMark(Scene& scene, GameObject& parent, const GamePictures& pictures, int sortingOrder) {
    // The badge starts inactive while ShapeCuesLook sits on the parent, so hiding the badge does
    // not switch off the component along with it.
    build::Sprite(scene, &parent, "CompletedMark", {}, pictures.completedMark, sortingOrder).SetActive(false);
    parent.AddComponent<ShapeCuesLook>();
}

void AddCompletedSparkle(Scene& scene, GameObject& parent, const GamePictures& pictures) {
    GameObject& sparkle = scene.CreateObject("CompletedParticles", &parent);
    effects::CompletedSparkle(sparkle.AddComponent<ParticleSystem>(), pictures.sparkle);
}

// From back to front the parts are the shadow at 5, the picture at 6, the letter and the check
// badge at 7 and the selection ring at 8. Even the shadow lies above the empty squares at 1 and
// the letter squares at 2 and 3, so a loose tile covers the board beneath it.
GameObject& PlayableTileTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    GameObject& tile = scene.CreateObject("PlayableTile", &root);
    AddLooks(tile, pictures);
    tile.AddComponent<MoveScript>();
    tile.AddComponent<BoxCollider2D>(Vec2{kLooseTileColliderSize, kLooseTileColliderSize});
    tile.AddComponent<Animator>(LooseTileAnimator());
    GameObject& shadow = build::Sprite(scene, &tile, "LiftShadow", {}, pictures.liftShadow, board_order::kLooseTile - 1);
    // The shadow is hidden by zero alpha and its object stays active, unlike the ring and the
    // badge, which are inactive objects.
    shadow.GetComponent<SpriteRenderer>()->color.a = 0.0f;
    build::Sprite(scene, &tile, "Tile", {}, pictures.playableTile, board_order::kLooseTile);
    AddLetter(scene, tile, palette::kTileLetter, board_order::kLooseTileText);
    AddCompletedSparkle(scene, tile, pictures);
    // Shown only while tap to place holds the tile lifted.
    build::Sprite(scene, &tile, "SelectionRing", {}, pictures.selectionRing, board_order::kLooseTileText + 1)
        .SetActive(false);
    AddCompletedMark(scene, tile, pictures, board_order::kLooseTileText);
    tile.AddComponent<LiftedTileLook>();
    tile.AddComponent<ShakeMotion>();
    return tile;
}

// An empty square has no letter, sparkle or badge, and its single sprite has the lowest order of
// the board's pieces, so whatever lies on the square covers it.
GameObject& EmptyTileTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    GameObject& square = scene.CreateObject("EmptyTile", &root);
    AddLooks(square, pictures);
    build::Sprite(scene, &square, "Tile", {}, pictures.emptySquare, board_order::kEmptySquare);
    square.AddComponent<ShakeMotion>();
    return square;
}

// Much like the loose tile, but without MoveScript, lift shadow or selection ring. Its letter and
// badge share order 3, which keeps them below a loose tile's picture at 6.
GameObject& PlacedTileTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    GameObject& square = scene.CreateObject("PlacedTile", &root);
    AddLooks(square, pictures);
    square.AddComponent<BoxCollider2D>(Vec2{kLetterSquareColliderSize, kLetterSquareColliderSize});
    square.AddComponent<Animator>(LetterSquareAnimator());
    build::Sprite(scene, &square, "Tile", {}, pictures.letterSquare, board_order::kLetterSquare);
    AddLetter(scene, square, palette::kSquareLetter, board_order::kLetterSquareText);
    AddCompletedSparkle(scene, square, pictures);
    AddCompletedMark(scene, square, pictures, board_order::kLetterSquareText);
    square.AddComponent<ShakeMotion>();
    return square;
}

GameObject& HintTileTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    GameObject& hint = scene.CreateObject("HintTile", &root);
    hint.AddComponent<HintInfo>();
    hint.AddComponent<Animator>(HintTileAnimator());
    // AppearPop looks up "Tile" and "LetterText" by name and skips a child it cannot find, so
    // renaming either one would silently stop its pop.
    build::Sprite(scene, &hint, "Tile", {}, pictures.hintTile, board_order::kHintTile);
    AddLetter(scene, hint, palette::kHintLetter, board_order::kHintText);
    // Scales the two children and not the hint itself, whose own scale belongs to the controller
    // and the animator. The children start near 0.3, reach 1.15 after 60 % of 0.32 seconds, about
    // 0.19 seconds, and settle at 1.
    hint.AddComponent<AppearPop>();
    return hint;
}

GameObject& StarTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    // The sprite sits on the star object itself, not on a "Tile" child as with the tiles. The
    // bonus text and the outline are children one order higher, at 4, so they draw over it.
    GameObject& star = build::Sprite(scene, &root, "Star", {}, pictures.star, board_order::kStar);
    star.AddComponent<Animator>(StarAnimator());
    // What the star pays when its row is completed in time; it fades with the star.
    GameObject& bonus = scene.CreateObject("StarBonusText", &star);
    // Moves the figure towards the star's lower right. The text is 0.42 of a tile letter's height,
    // about 0.18 units. Its number is the same RewardStar that ScoreManager pays for each star, so
    // the two agree, but it is fixed when the template is built.
    bonus.localPosition = {0.2f, -0.2f, -0.1f};
    // Appended rather than "+" + text: GCC 12 sees a false overlap in the inserting operator+ (-Wrestrict).
    auto& text = bonus.AddComponent<TextComponent>(std::string("+").append(std::to_string(Configuration::RewardStar)),
                                                   kTileLetterSize * 0.42f);
    text.bold = true;
    text.color = palette::kStarBonus;
    text.sortingOrder = board_order::kStar + 1;
    star.AddComponent<FollowSpriteAlpha>();
    build::Sprite(scene, &star, "StarOutline", {}, pictures.starOutline, board_order::kStar + 1)
        .SetActive(false);
    // The same component as on the tiles, here beside a "StarOutline" child in place of a
    // "CompletedMark". It sits on the star because the outline starts inactive.
    star.AddComponent<ShapeCuesLook>();
    GameObject& burst = scene.CreateObject("EndParticles", &star);
    effects::StarBurst(burst.AddComponent<ParticleSystem>(), pictures.sparkle);
    return star;
}

GameObject& CoinTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    // Order 25 is the highest of the board orders, so a flying coin passes in front of resting
    // tiles and stars.
    GameObject& coin = build::Sprite(scene, &root, "Coin", {}, pictures.coin, board_order::kFlyingCoin);
    coin.AddComponent<MoveScript>();
    return coin;
}

GameObject& ParticlesTemplate(Scene& scene, GameObject& root, const GamePictures& pictures) {
    GameObject& particles = scene.CreateObject("ParticlesMultiplierEnd", &root);
    // The same burst as the star's "EndParticles", but on an object of its own that does not
    // depend on a star.
    effects::StarBurst(particles.AddComponent<ParticleSystem>(), pictures.sparkle);
    return particles;
}

}  // namespace

BoardTemplates BuildBoardTemplates(Scene& scene, const GamePictures& pictures) {
    BoardTemplates templates;
    // One common parent lets a single SetActive(false) hide every template while each stays active
    // in itself. A new template must be created below this root, or it would show up in the scene.
    GameObject& root = scene.CreateObject("Templates");
    templates.root = &root;
    templates.playableTile = &PlayableTileTemplate(scene, root, pictures);
    templates.emptyTile = &EmptyTileTemplate(scene, root, pictures);
    templates.placedTile = &PlacedTileTemplate(scene, root, pictures);
    templates.hintTile = &HintTileTemplate(scene, root, pictures);
    templates.star = &StarTemplate(scene, root, pictures);
    templates.coin = &CoinTemplate(scene, root, pictures);
    templates.particlesMultiplierEnd = &ParticlesTemplate(scene, root, pictures);
    templates.languageCell = &scene.CreateObject("LanguageCell", &root);
    // Hidden before the scene wakes, so no template ever runs or draws.
    root.SetActive(false);
    // The struct holds plain pointers and owns nothing, so it must not be used after the template
    // objects are destroyed.
    return templates;
}

}  // namespace wordfill
