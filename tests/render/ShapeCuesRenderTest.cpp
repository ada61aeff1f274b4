// Shape cues seen without colour, on the short phone and on a tablet: the board is drawn, turned
// to grey, and each piece's structure (its edges after its own contrast is stretched, so that a
// change of hue or brightness alone does not count) is compared between the states a player must
// tell apart. Without the cues a completed word and a tile in the finger differ from their other
// state almost only in colour; with them a mark, an outline and a ring are there in grey.
// WORDFILL_SAVE_RENDER_DIR keeps the pictures (colour and grey) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GreyStructure.h"
#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/sdl/PngFile.h"
#include "progress/AccessibilityOptions.h"
#include "scenario/MenuScenarioFixture.h"
#include "scene/GamePictures.h"

namespace wordfill {
namespace {

using testing::Greyscale;
using testing::PixelRect;
using testing::StructureDifference;

struct CueDevice {
    const char* name;
    int width;
    int height;
    float dpi;
};

class ShapeCuesRender : public testing::MenuScenarioFixture, public ::testing::WithParamInterface<CueDevice> {
  protected:
    void SetUp() override {
        testing::HeadlessSdl();
        fonts = std::make_unique<FontLibrary>();
        const CueDevice& d = GetParam();
        device.widthPixels = d.width;
        device.heightPixels = d.height;
        device.dpi = d.dpi;
        testing::MenuScenarioFixture::SetUp();
    }

    // The board drawn now, with the shape cues as asked (applied in one frame, nothing else
    // moving: the finger is held still). Kept in colour and in grey when pictures are saved.
    PixelImage Shot(const std::string& name, bool cues) {
        store.writeInt(AccessibilityOptions::KeyShapeCues, cues ? 1 : 0);
        session->Step();
        const std::string full = std::string(GetParam().name) + "_shapes_" + name + (cues ? "_on" : "_off");
        const PixelImage image =
            testing::RenderOffscreen(session->scene(), *fonts, testing::SavedRenderPath(full));
        if (const auto path = testing::SavedRenderPath(full + "_grey"); !path.empty()) {
            EXPECT_TRUE(SavePng(Greyscale(image), path.string()));
        }
        return image;
    }

    // A piece's square on screen, `grow` times its picture's width.
    PixelRect RectOf(const GameObject& piece, float grow = 1.0f) {
        const Vec3 c = piece.WorldPosition();
        const float half = board_art::kTilePicture * 0.5f * grow;
        const Vec2 a = session->ScreenPointOfWorld({c.x - half, c.y - half, c.z});
        const Vec2 b = session->ScreenPointOfWorld({c.x + half, c.y + half, c.z});
        const CueDevice& d = GetParam();
        return {std::clamp(int(std::min(a.x, b.x)), 0, d.width),
                std::clamp(int(std::min(a.y, b.y)), 0, d.height),
                std::clamp(int(std::max(a.x, b.x)), 0, d.width),
                std::clamp(int(std::max(a.y, b.y)), 0, d.height)};
    }

    std::unique_ptr<FontLibrary> fonts;
};

TEST_P(ShapeCuesRender, EveryStateDiffersInGreyByItsShape) {
    PrepareStore("0000000000", 120);
    StartAtLevel(2);
    if (HasFatalFailure()) return;
    // The star row has two blanks, each under a star: one gets its tile, the word is not yet
    // complete, the other star square stays free.
    const int starRow = game().currentLevel->LineMultiplier;
    std::vector<GameObject*> starSquares;
    for (GameObject* candidate : game().emptyTilesOnBoard) {
        if (StateOf(candidate)->PuzzleRow == starRow) starSquares.push_back(candidate);
    }
    ASSERT_GE(starSquares.size(), 2u);
    GameObject* first = TileFor(starSquares.front());
    ASSERT_NE(first, nullptr);
    Place(first, starSquares.front());
    session->StepSeconds(1.0);
    ASSERT_FALSE(StateOf(first)->IsCorrect);
    GameObject* freeStar = nullptr;
    for (GameObject* star : game().multipliers) {
        if (star->WorldPosition().x == starSquares.back()->WorldPosition().x) freeStar = star;
    }
    ASSERT_NE(freeStar, nullptr);
    const PixelRect firstRect = RectOf(*first);
    // The corner of the face where the check badge sits (lower right).
    const auto part = [](PixelRect r, float from, float to) {
        const float w = float(r.x1 - r.x0), h = float(r.y1 - r.y0);
        return PixelRect{r.x0 + int(w * from), r.y0 + int(h * from), r.x0 + int(w * to), r.y0 + int(h * to)};
    };
    const PixelRect markCorner = part(firstRect, 0.58f, 0.9f);
    const PixelRect starRect = RectOf(*freeStar);
    const PixelImage beforeOff = Shot("before", false);
    const PixelImage beforeOn = Shot("before", true);

    CompleteRow(starRow);
    session->StepSeconds(1.0);
    ASSERT_TRUE(StateOf(first)->IsCorrect);
    // A tile lifted by the finger, held still.
    GameObject* lifted = nullptr;
    for (GameObject* tile : game().puzzleTiles) {
        if (std::find(game().placedPlayableTiles.begin(), game().placedPlayableTiles.end(), tile) ==
            game().placedPlayableTiles.end())
            lifted = tile;
    }
    ASSERT_NE(lifted, nullptr);
    const Vec2 at = session->ScreenPointOfWorld(lifted->WorldPosition());
    session->PointerDown(at);
    session->Step();
    session->PointerMove({at.x, at.y - float(GetParam().height) * 0.2f});
    session->StepSeconds(0.3);
    ASSERT_EQ(game().draggingPlayableTile, lifted);
    const PixelRect liftedRect = RectOf(*lifted, 1.35f);
    const PixelImage afterOff = Shot("after", false);
    const PixelImage afterOn = Shot("after", true);

    // A completed word: without the cues the tile's structure hardly changes (it only turns
    // green); with them the check badge is there in grey.
    const float completedOff = StructureDifference(beforeOff, afterOff, markCorner);
    const float completedOn = StructureDifference(beforeOn, afterOn, markCorner);
    EXPECT_LT(completedOff, 0.05f);
    EXPECT_GT(completedOn, 0.15f);
    EXPECT_GT(completedOn, completedOff * 4.0f);
    // Over the whole tile too the cue adds what colour alone does not.
    EXPECT_GT(StructureDifference(beforeOn, afterOn, firstRect),
              StructureDifference(beforeOff, afterOff, firstRect));
    RecordProperty("completed_corner_off", std::to_string(completedOff));
    RecordProperty("completed_corner_on", std::to_string(completedOn));
    RecordProperty("lifted", std::to_string(StructureDifference(afterOff, afterOn, liftedRect)));
    RecordProperty("star", std::to_string(StructureDifference(beforeOff, beforeOn, starRect)));

    // A tile in the finger: the ring is the difference between the cues and none.
    EXPECT_GT(StructureDifference(afterOff, afterOn, liftedRect), 0.05f);
    // A star square: a star in grey already; with the cues its dark outline adds structure.
    EXPECT_GT(StructureDifference(beforeOff, beforeOn, starRect), 0.02f);
    // A completed tile looks the same with the cues in the frames before and after: the cue
    // is steady, not something flashing.
    EXPECT_LT(StructureDifference(afterOn, Shot("after_again", true), firstRect), 0.005f);
}

// Tap to place seen without colour, alone and with every other option on (the largest text, shape
// cues, calm motion): the tapped tile shows its ring in grey, and the next tap on a square drops it.
TEST_P(ShapeCuesRender, ATappedTileShowsItsRingInGreyAloneAndWithEveryOptionOn) {
    struct Options {
        const char* name;
        int textSize;
        int cues;
        int calm;
    };
    for (const Options& options : {Options{"tap", 100, 0, 0}, Options{"every_option", 150, 1, 1}}) {
        SCOPED_TRACE(options.name);
        store.writeInt(AccessibilityOptions::KeyTapToPlace, 1);
        store.writeInt(AccessibilityOptions::KeyTextSize, options.textSize);
        store.writeInt(AccessibilityOptions::KeyShapeCues, options.cues);
        store.writeInt(AccessibilityOptions::KeyCalmMotion, options.calm);
        store.flush();
        Restart();
        PrepareStore("0000000000", 120);
        StartAtLevel(2);
        if (HasFatalFailure()) return;
        GameObject* square = FirstFreeSquare();
        ASSERT_NE(square, nullptr);
        GameObject* tile = TileFor(square);
        ASSERT_NE(tile, nullptr);
        session->StepSeconds(1.0);
        const PixelRect tileRect = RectOf(*tile, 1.35f);
        const std::string name = std::string(GetParam().name) + "_" + options.name + "_tapped";
        // The same tile a moment apart, untouched: what the board's own life changes there.
        const PixelImage earlier = testing::RenderOffscreen(session->scene(), *fonts, {});
        session->StepSeconds(0.3);
        const PixelImage before = testing::RenderOffscreen(session->scene(), *fonts, {});
        const float still = StructureDifference(earlier, before, tileRect);
        const auto tapAt = [&](Vec3 world) {
            const Vec2 at = session->ScreenPointOfWorld(world);
            session->PointerDown(at);
            session->Step();
            session->PointerUp(at);
            session->Step();
        };
        tapAt(tile->WorldPosition());
        session->StepSeconds(0.3);
        ASSERT_EQ(game().draggingPlayableTile, tile) << "the tap lifts the tile and keeps it";
        const PixelImage lifted =
            testing::RenderOffscreen(session->scene(), *fonts, testing::SavedRenderPath(name));
        if (const auto path = testing::SavedRenderPath(name + "_grey"); !path.empty()) {
            EXPECT_TRUE(SavePng(Greyscale(lifted), path.string()));
        }
        const float ring = StructureDifference(before, lifted, tileRect);
        RecordProperty(std::string(options.name) + "_ring", std::to_string(ring));
        RecordProperty(std::string(options.name) + "_still", std::to_string(still));
        EXPECT_LT(still, 0.005f);
        EXPECT_GT(ring, 0.025f) << "the ring shows in grey";
        tapAt(square->WorldPosition());
        session->StepSeconds(1.0);
        EXPECT_EQ(game().draggingPlayableTile, nullptr);
        EXPECT_TRUE(Occupied(square)) << "the tap on the square drops the tile there";
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ShapeCuesRender,
                         ::testing::Values(CueDevice{"phone_640x960", 640, 960, 326.0f},
                                           CueDevice{"tablet_1536x2048", 1536, 2048, 264.0f}),
                         [](const ::testing::TestParamInfo<CueDevice>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace wordfill
