/*
 * Sets up the star bonus's countdown bar and its explanation card, then keeps the bar in step with
 * the controller. The builders run once, store the finished objects in the controller and leave
 * the card, the track and the fill inactive. From then on the bar's late update reads the level's
 * multiplier mode, row and remaining time, and either hides both strips or places, sizes and
 * colours them. The card has no update of its own: it appears when its dialog object is activated,
 * and its button calls back into the controller.
 */
#include "scene/StarBonusGuide.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/Utf8.h"
#include "scene/BoardTemplates.h"
#include "scene/GamePictures.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/PictureDrawing.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"

namespace wordfill {

using namespace drawing;

namespace {

// As anchors these are fractions of the parent with y 1 at the top, so card parts hung from
// kTopCentre have negative offsets and the close button, hung from kBottom, a positive one.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
// Over the board and the top bar, under the rating prompt and the video stand-in.
constexpr int kExplanationOrder = 80;
// The card's element and its picture both use this size, so the drawing is not stretched. Change
// it here rather than in one of them.
constexpr float kCardWidth = 1000.0f;
constexpr float kCardHeight = 1200.0f;

// The bar's colours: the star gold at rest, then the flicker's orange, then the fast flicker's red.
constexpr uint32_t kRestColour = 0xFFC629;
constexpr uint32_t kFlickerColour = 0xFF8F1F;
constexpr uint32_t kFastFlickerColour = 0xEE4433;

// Plain white, so the renderer's colour alone decides the shade, and one unit wide, so a strip's x
// scale is its width in units. The drawing has the same proportions: 200 by 15 for 1 by 0.075.
PicturePtr BarPicture() {
    return MakePicture("wf.star.countdown", 1.0f, StarCountdownBar::kHeightUnits, 200.0f, 15.0f,
                       [](Painter& p, float w, float h) { p.Fill(Path::Rectangle({0, 0, w, h}), Hex(0xFFFFFF)); });
}

PicturePtr CardPicture() {
    return MakePicture("wf.star.card", kCardWidth, kCardHeight, kCardWidth, kCardHeight, [](Painter& p, float w, float h) {
        const DrawRect body{8, 8, w - 16, h - 16};
        const Path shape = Path::RoundedRect(body, 48.0f);
        p.DropShadow(shape, {{0, 10}, 18, {0.1f, 0.1f, 0.3f, 0.4f}});
        p.Fill(shape, Vertical(body, Hex(0xFFFDF6), Hex(0xFFF1D6)));
    });
}

// The body ends 14 above the picture's lower edge but starts only 6 below the upper one, which
// leaves room for the shadow that falls downwards.
PicturePtr ButtonPicture() {
    return MakePicture("wf.star.gotit", 600.0f, 190.0f, 600.0f, 190.0f, [](Painter& p, float w, float h) {
        const DrawRect body{6, 6, w - 12, h - 20};
        const Path shape = Path::RoundedRect(body, 80.0f);
        p.DropShadow(shape, {{0, 6}, 8, {0.6f, 0.3f, 0.0f, 0.35f}});
        p.Fill(shape, Vertical(body, Hex(0xFFB347), Hex(0xF28A12)));
    });
}

// The explanation's picture: a star row with its bar under it, as the board shows them.
PicturePtr RowPicture() {
    // Drawn in a 560 by 200 space. The fourth square ends at 16 + 136 * 3 + 120 = 544, exactly
    // where the track ends (16 + 528), so a change to the squares' spacing needs a matching track.
    return MakePicture("wf.star.row", 600.0f, 214.0f, 560.0f, 200.0f, [](Painter& p, float w, float) {
        for (int i = 0; i < 4; ++i) {
            const DrawRect square{16.0f + 136.0f * float(i), 10.0f, 120.0f, 120.0f};
            p.Fill(Path::RoundedRect(square, 22.0f), Vertical(square, Hex(0x4A5478), Hex(0x3A4262)));
            p.Fill(Path::Star({square.x + 60.0f, square.y + 62.0f}, 5, 40.0f, 17.0f), Hex(kRestColour));
        }
        const DrawRect track{16.0f, 156.0f, w - 32.0f, 16.0f};
        p.Fill(Path::RoundedRect(track, 8.0f), Hex(0x3A4262, 0.25f));
        // The sample bar is shown 70 percent full, 369.6 of 528 wide, so that it reads as a bar
        // that is running down.
        p.Fill(Path::RoundedRect({16.0f, 156.0f, (w - 32.0f) * 0.7f, 16.0f}, 8.0f), Hex(kRestColour));
    });
}

// Called only while the bar is shown, so the default case stands for Active there.
Color BarColour(MultiplierMode mode) {
    switch (mode) {
        case MultiplierMode::Ending: return EngineColor(kFlickerColour);
        case MultiplierMode::EndingVerySoon: return EngineColor(kFastFlickerColour);
        default: return EngineColor(kRestColour);
    }
}

void BuildCountdownBar(Scene& scene, gamecontroller& controller) {
    // Without a board parent no bar is made and the controller's StarCountdown is left as it was;
    // the explanation card is still built.
    if (!controller.TilesHolder) return;
    GameObject& bar = scene.CreateObject("StarCountdownBar", controller.TilesHolder);
    const PicturePtr picture = BarPicture();
    // One sorting step below the fill, so the fill covers the track and the track shows where time
    // has run out.
    GameObject& track = build::Sprite(scene, &bar, "StarCountdownTrack", {}, picture, board_order::kStar - 1);
    track.GetComponent<SpriteRenderer>()->color = EngineColor(0x2E3656, 0.22f);
    GameObject& fill = build::Sprite(scene, &bar, "StarCountdownFill", {}, picture, board_order::kStar);
    // The component sits on the parent, while only the two strips are switched off. The parent
    // stays active, so its late update can bring them back.
    auto& countdown = bar.AddComponent<StarCountdownBar>();
    countdown.controller = &controller;
    countdown.track = &track;
    countdown.fill = &fill;
    track.SetActive(false);
    fill.SetActive(false);
    controller.StarCountdown = &bar;
}

void BuildExplanation(Scene& scene, gamecontroller& controller, const GamePictures& pictures) {
    GameObject& canvasObject = scene.CreateObject("StarExplanationCanvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = kStarCardCanvasResolution;
    canvas.matchWidthOrHeight = kStarCardCanvasMatch;
    canvas.sortingOrder = kExplanationOrder;
    // A dim backdrop that keeps presses off the board while the card is read.
    GameObject& dialog = build::Stretch(scene, canvasObject, "StarExplanation");
    build::Image(dialog, nullptr, palette::kDim.WithAlpha(0.5f), true);
    GameObject& card = build::Element(scene, dialog, "StarExplanationCard", kCentre, {0.0f, 0.0f},
                                      {kCardWidth, kCardHeight});
    build::Image(card, CardPicture(), Color::White(), true);
    GameObject& star = build::Element(scene, card, "StarExplanationStar", kTopCentre, {0.0f, -115.0f}, {170.0f, 170.0f});
    build::Image(star, pictures.star);
    GameObject& title = build::Element(scene, card, "StarExplanationTitle", kTopCentre, {0.0f, -270.0f},
                                       {920.0f, 110.0f});
    build::Label(title, "", 68.0f, palette::kInk, true);
    GameObject& row = build::Element(scene, card, "StarExplanationRow", kTopCentre, {0.0f, -450.0f}, {600.0f, 214.0f});
    build::Image(row, RowPicture());
    GameObject& text = build::Element(scene, card, "StarExplanationText", kTopCentre, {0.0f, -730.0f}, {920.0f, 330.0f});
    build::Label(text, "", 50.0f, palette::kInk, false);
    GameObject& close = build::Element(scene, card, "StarExplanationCloseButton", kBottom, {0.0f, 140.0f},
                                       {600.0f, 190.0f});
    build::Image(close, ButtonPicture(), Color::White(), true);
    // The handler holds the controller by reference, so the controller must outlive this button.
    close.AddComponent<UIButton>([&controller] { controller.CloseStarExplanation(); });
    GameObject& closeText = build::Element(scene, close, "StarExplanationCloseButtonText", kCentre, {0.0f, 6.0f},
                                           {560.0f, 140.0f});
    build::Label(closeText, "", 62.0f, palette::kOnButton, true);
    // The controller gets the dialog, not the canvas: one switch shows or hides the backdrop and
    // the card together.
    controller.StarExplanation = &dialog;
    controller.StarExplanationTitle = &title;
    controller.StarExplanationText = &text;
    controller.StarExplanationCloseButton = &close;
    controller.StarExplanationCloseButtonText = &closeText;
    dialog.SetActive(false);
}

}  // namespace

// Recomputes everything from the controller on each call, so a new level, row or mode needs no
// notification. A missing controller or level counts as mode None and hides the bar.
void StarCountdownBar::LateUpdate(float) {
    const Level* level = controller ? controller->currentLevel.get() : nullptr;
    const MultiplierMode mode = level ? level->MultiplierMode : MultiplierMode::None;
    const bool runs = mode == MultiplierMode::Active || mode == MultiplierMode::Ending ||
                      mode == MultiplierMode::EndingVerySoon;
    // runs can be true only with a controller and a level, so the later terms use both without
    // checking again. LineMultiplier becomes a row index below: with 5 words, rows 0 to 4 pass,
    // while -1 and 5 hide the bar. The last term keeps the division by kSTARS_TIME away from zero.
    const bool show = runs && controller->boardBuilt && level->LineMultiplier >= 0 &&
                      level->LineMultiplier < level->NumberOfWords() && controller->kSTARS_TIME > 0.0f;
    shown_ = show;
    if (track) track->SetActive(show);
    if (fill) fill->SetActive(show);
    if (!show) {
        fraction_ = 0.0f;
        return;
    }
    // For example, 3 seconds left of 12 gives 0.25. The clamp keeps the fill within the track if
    // the countdown is below zero or above the full time.
    fraction_ = std::clamp(controller->flickerCountDown / controller->kSTARS_TIME, 0.0f, 1.0f);
    const int32_t row = level->LineMultiplier;
    // Counted in characters, not bytes, so an accented letter stored in two bytes still takes one
    // tile.
    const auto length = static_cast<int32_t>(Utf8Length(level->puzzleWords[static_cast<size_t>(row)]));
    // Tile positions are centres, so half a tile is added at each end. Outer centres at -1 and 1
    // give edges at -1.33 and 1.33, a width of 2.66.
    const float left = LevelHelper::XPositionOfTile(length, 0) - kTileHalfWidthUnits;
    const float right = LevelHelper::XPositionOfTile(length, length - 1) + kTileHalfWidthUnits;
    const float width = right - left;
    const float y = LevelHelper::RowY(level->NumberOfWords(), row) - kBelowRowUnits;
    // The bar object carries only the row's height and the depth; the sideways placement is left
    // to the two strips.
    gameObject().localPosition = {0.0f, y, -2.0f};
    track->localPosition = {(left + right) / 2.0f, 0.0f, 0.0f};
    track->localScale = {width, 1.0f, 1.0f};
    // The fill empties towards the left, like sand running out.
    fill->localPosition = {left + width * fraction_ / 2.0f, 0.0f, 0.0f};
    // Scaling works around the centre, so position and scale must change together to hold the left
    // edge. With left -1, width 2 and fraction 0.25, the scale is 0.5 and the centre -0.75, so the
    // fill spans -1 to -0.5.
    fill->localScale = {width * fraction_, 1.0f, 1.0f};
    if (auto* sprite = fill->GetComponent<SpriteRenderer>()) sprite->color = BarColour(mode);
}

// Meant to run once per controller: a second call would build another bar and card and point the
// controller at those, leaving the first ones in the scene.
void BuildStarBonusGuide(Scene& scene, gamecontroller& controller, const GamePictures& pictures,
                         const MenuPictures&) {
    BuildCountdownBar(scene, controller);
    BuildExplanation(scene, controller, pictures);
}

}  // namespace wordfill
