/*
 * Builds the game's pictures as vector drawings and hands them over in one GamePictures value.
 * MakeGamePictures calls one small factory per picture; a factory gives MakePicture a key, a size,
 * a design size and a draw routine, and the routine paints in design units from back to front.
 * Board tiles share TileFace, so their faces line up when pictures are laid over each other, and
 * pills, badges, ribbons and emblems share parameterised routines that differ only in colours,
 * sizes or letters. The routines keep no shared mutable state, so the factories do not depend on
 * the order they are called in. Within a routine the order matters, because later fills cover
 * earlier ones.
 */
#include "scene/GamePictures.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "scene/PictureDrawing.h"

namespace wordfill {

using namespace drawing;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// --- board tiles: drawn in hundredths of a world unit ---
constexpr float kTileDesign = board_art::kTilePicture * 100.0f;  // 96 units
constexpr float kFace = board_art::kTileFace * 100.0f;           // 64 units
// Outlines drawn inside or around the face change this radius by the same distance they move, so
// that their corners stay parallel to the tile's: 9 for the hint tile's inset of 3, 23 for the
// selection ring's outer edge at 11.
constexpr float kCorner = 12.0f;

// Centres the face in the 96-unit picture, which leaves (96 - 64) / 2 = 16 units on each side,
// then moves it up by lift, as y grows downwards. A lift of 2 gives {16, 14, 64, 64}. Overlays
// must use the same lift as the tile they should follow exactly.
DrawRect TileFace(float lift) {
    const float margin = (kTileDesign - kFace) * 0.5f;
    return {margin, margin - lift, kFace, kFace};
}

// Colours of one raised tile: top and bottom end the face's gradient, rim is the visible thickness
// below it, and shade is the dark side of the bevel. Keeping them together lets loose and
// completed tiles share one shape.
struct RaisedLook {
    Rgba top;
    Rgba bottom;
    Rgba rim;
    Rgba shade;
};

// A thick tile lit from above: soft shadow, a darker rim below the face, a gradient face, a
// bevel and a faint gloss on its upper half.
void DrawRaisedTile(Painter& p, const RaisedLook& look) {
    const DrawRect face = TileFace(2.0f);
    const Path body = Path::RoundedRect(face, kCorner);
    p.DropShadow(body, {{0.0f, 4.5f}, 7.0f, {0.25f, 0.16f, 0.08f, 0.38f}});
    // The rim has the size of the face but sits 3.5 units lower. The face painted next covers the
    // rest, so only a strip along the bottom edge remains, down to y = 81.5. Painted after the
    // face, it would hide it.
    p.Fill(Path::RoundedRect({face.x, face.y + 3.5f, face.width, face.height}, kCorner), look.rim);
    p.Fill(body, Vertical(face, look.top, look.bottom));
    p.Bevel(body, 3.0f, {1.0f, 1.0f, 1.0f, 0.85f}, look.shade);
    // The gloss starts 4 units below the top of the face and is 64 * 0.36 = about 23 units high.
    // Its white fades to zero alpha at the lower end, so no edge shows across the tile.
    const DrawRect gloss{face.x + 6.0f, face.y + 4.0f, face.width - 12.0f, face.height * 0.36f};
    p.Fill(Path::RoundedRect(gloss, 9.0f), Vertical(gloss, {1, 1, 1, 0.34f}, {1, 1, 1, 0.0f}));
}

// Ties 0.96 world units to a 96-unit design, so one design unit is a hundredth of a world unit.
// The tile routines ignore the width and height they are passed and rely on this fixed design, so
// a different design size would shift or crop them.
PicturePtr TilePicture(std::string key, DrawRoutine draw) {
    return MakePicture(std::move(key), board_art::kTilePicture, board_art::kTilePicture, kTileDesign,
                       kTileDesign, std::move(draw));
}

PicturePtr PlayableTilePicture() {
    return TilePicture("wf.tile.playable", [](Painter& p, float, float) {
        DrawRaisedTile(p, {Hex(0xFFF0CF), Hex(0xFFC16E), Hex(0xD98535), Hex(0xB0601C, 0.38f)});
    });
}

PicturePtr CompletedTilePicture() {
    return TilePicture("wf.tile.completed", [](Painter& p, float, float) {
        DrawRaisedTile(p, {Hex(0xC9F5B8), Hex(0x5FC46B), Hex(0x3A9849), Hex(0x1F6E2E, 0.35f)});
    });
}

PicturePtr EmptySquarePicture() {
    return TilePicture("wf.tile.empty", [](Painter& p, float, float) {
        // A deep slate inset with a white rim: the fill stands out on the light parts of every
        // background, the rim on the darker ones, so the square always reads as a place to fill.
        const DrawRect face = TileFace(0.0f);
        const Path hollow = Path::RoundedRect(face, kCorner);
        p.Fill(hollow, Vertical(face, Hex(0x36405C, 0.94f), Hex(0x46527A, 0.94f)));
        p.InnerShadow(hollow, {{0.0f, 3.0f}, 6.0f, Hex(0x10162A, 0.5f)});
        p.Fill(RoundedFrame(face, kCorner, 2.5f), Hex(0xFFFFFF, 0.95f));
    });
}

// The deeper shadow under a tile in the finger: wide and soft, drawn below the tile.
PicturePtr LiftShadowPicture() {
    return TilePicture("wf.tile.liftshadow", [](Painter& p, float, float) {
        const DrawRect face = TileFace(0.0f);
        // Only the shadow is painted, with no fill for the face, so that this picture can lie
        // under any tile as a separate layer.
        p.DropShadow(Path::RoundedRect(face, kCorner), {{0.0f, 6.0f}, 8.5f, {0.12f, 0.08f, 0.04f, 0.6f}});
    });
}

// Around a tile lifted by a tap: a thick dark ring between two light edges, so that it reads on
// light and dark backgrounds and without its colour.
PicturePtr SelectionRingPicture() {
    return TilePicture("wf.tile.selectionring", [](Painter& p, float, float) {
        const DrawRect face = TileFace(2.0f);
        // Uses the raised tiles' lift of 2 so that the ring is centred on a raised face. The face
        // {16, 14, 64, 64} grows by 11 to {5, 3, 86, 86}, which still fits in the 96-unit picture.
        const DrawRect outer{face.x - 11.0f, face.y - 11.0f, face.width + 22.0f, face.height + 22.0f};
        const DrawRect dark{outer.x + 2.0f, outer.y + 2.0f, outer.width - 4.0f, outer.height - 4.0f};
        // The light frame is 10 thick and the dark one, 6 thick, starts 2 further in. From the
        // left, white runs from 5 to 7, dark from 7 to 13 and white again from 13 to 15, which
        // leaves one unit before the face at 16. The light frame has to come first, since the dark
        // one is painted over its middle.
        p.Fill(RoundedFrame(outer, kCorner + 11.0f, 10.0f), Hex(0xFFFFFF, 0.95f));
        p.Fill(RoundedFrame(dark, kCorner + 9.0f, 6.0f), Hex(0x1F3A93));
    });
}

// A dark badge with a white check in the lower right corner of the face, ringed in white so that
// it reads on the green tile, on any background and in grey.
PicturePtr CompletedMarkPicture() {
    return TilePicture("wf.tile.completedmark", [](Painter& p, float, float) {
        const DrawRect face = TileFace(0.0f);
        // The badge's centre is at (71, 71), 9 units in from the face's lower right corner at (80,
        // 80). With a radius of 13.5 it reaches 84.5, so it hangs over the corner but stays inside
        // the picture.
        const Point c{face.x + face.width - 9.0f, face.y + face.height - 9.0f};
        p.Fill(Path::Circle(c, 13.5f), Hex(0xFFFFFF));
        // The smaller dark disc leaves 13.5 - 11 = 2.5 units of the white one as a ring.
        p.Fill(Path::Circle(c, 11.0f), Hex(0x1B2A4A));
        p.Fill(drawing::CheckMark({c.x - 6.5f, c.y - 6.0f, 13.0f, 12.0f}, 3.2f), Hex(0xFFFFFF));
    });
}

PicturePtr EmptySquarePlaceablePicture() {
    return TilePicture("wf.tile.placeable", [](Painter& p, float, float) {
        const DrawRect face = TileFace(0.0f);
        const Path hollow = Path::RoundedRect(face, kCorner);
        // The glow goes under the opaque fill, so only the part that spreads outside the square is
        // seen.
        Glow(p, hollow, 12.0f, Hex(0xFFC800, 1.0f));
        p.Fill(hollow, Vertical(face, Hex(0xFFF9DE), Hex(0xFFE8A3)));
        p.InnerShadow(hollow, {{0.0f, 3.0f}, 5.0f, Hex(0xB77B00, 0.3f)});
        p.Fill(RoundedFrame(face, kCorner, 3.5f), Hex(0xFFAA00));
    });
}

PicturePtr LetterSquarePicture() {
    return TilePicture("wf.tile.letter", [](Painter& p, float, float) {
        const DrawRect face = TileFace(0.0f);
        const Path body = Path::RoundedRect(face, kCorner);
        p.DropShadow(body, {{0.0f, 2.0f}, 4.0f, Hex(0x1E2742, 0.2f)});
        p.Fill(body, Vertical(face, Hex(0xFFFFFF), Hex(0xEEF1F7)));
        p.Fill(RoundedFrame(face, kCorner, 1.6f), Hex(0xCDD4E3));
    });
}

PicturePtr HintTilePicture() {
    return TilePicture("wf.tile.hint", [](Painter& p, float, float) {
        // Drawn 3 units inside the face with translucent colours, so whatever lies under the hint
        // shows through and keeps a margin around it.
        const DrawRect face = TileFace(0.0f).Inset(3.0f);
        p.Fill(Path::RoundedRect(face, kCorner - 3.0f), Hex(0xD9CCFF, 0.55f));
        p.Fill(RoundedFrame(face, kCorner - 3.0f, 2.2f), Hex(0x8A63E6, 0.85f));
    });
}

PicturePtr StarPicture() {
    constexpr float d = board_art::kStarPicture * 100.0f;
    return MakePicture(
        "wf.star", board_art::kStarPicture, board_art::kStarPicture, d, d, [](Painter& p, float w, float) {
            // The centre lies below the middle because a five-pointed star reaches further up than
            // down. With w = 50 the centre is at y = 26.5 and the tip radius is 22.5: the top
            // point is at y = 4, while the two lower points end near 44.7, which leaves room for
            // the shadow. StarOutlinePicture repeats this centre, so the two must change together.
            const Point c{w * 0.5f, w * 0.53f};
            const Path star = Path::Star(c, 5, w * 0.45f, w * 0.21f);
            Glow(p, star, w * 0.1f, Hex(0xFFE066, 0.6f));
            p.DropShadow(star, {{0.0f, w * 0.04f}, w * 0.06f, {0.4f, 0.22f, 0.0f, 0.35f}});
            p.Fill(star,
                   Paint::Linear({0, c.y - w * 0.45f}, Hex(0xFFF3A0), {0, c.y + w * 0.4f}, Hex(0xFFAE00)));
            p.Bevel(star, w * 0.035f, {1, 1, 1, 0.8f}, Hex(0xA35F00, 0.4f));
        });
}

// The star's own outline, thick and dark between two light edges: the star row reads as stars by
// their shape alone, whatever the background and the colours.
PicturePtr StarOutlinePicture() {
    constexpr float d = board_art::kStarPicture * 100.0f;
    return MakePicture(
        "wf.star.outline", board_art::kStarPicture, board_art::kStarPicture, d, d,
        [](Painter& p, float w, float) {
            const Point c{w * 0.5f, w * 0.53f};
            // Paints one star-shaped band: an outer star with a smaller star cut out of it. The
            // factor 0.4667 is the bonus star's own ratio of inner to outer radius, 0.21 / 0.45,
            // so the outline keeps that star's shape.
            const auto frame = [&](float outer, float thickness, Rgba color) {
                // The hole runs the other way round, as a ring's does.
                Path band = Path::Star(c, 5, outer, outer * 0.4667f);
                // Thickness is taken off the tip radius, not measured across the edge. As the
                // whole star shrinks in proportion, the band is thinner along its straight sides:
                // 5.5 at the tips is only about 2.2 there.
                const float inner = outer - thickness;
                std::vector<Point> hole;
                // Walks the ten corners backwards, 36 degrees apart. Even k are tips and odd k are
                // notches; k = 0 is the top tip, at -90 degrees. Counting upwards would give the
                // hole the same direction as the outline, and under a nonzero winding rule the
                // star would then fill solid.
                for (int k = 9; k >= 0; --k) {
                    const float radius = k % 2 == 0 ? inner : inner * 0.4667f;
                    const float angle =
                        -std::numbers::pi_v<float> * 0.5f + float(k) * std::numbers::pi_v<float> / 5.0f;
                    hole.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
                }
                band.Append(Path::Polygon(hole));
                p.Fill(band, color);
            };
            // With w = 50 the white band spans tip radii 25 to 19.5 and the dark one 24 to 20.5,
            // which leaves white on both sides. The bonus star's tips, at 22.5, fall within the
            // dark band, so the line runs along the star's edge.
            frame(w * 0.5f, w * 0.11f, Hex(0xFFFFFF, 0.95f));
            frame(w * 0.48f, w * 0.07f, Hex(0x1B2A4A));
        });
}

// Every length is a fraction of w, so the coin keeps its proportions at any design width. The
// centre sits slightly above the middle to leave space for the shadow.
void DrawCoin(Painter& p, float w) {
    const Point c{w * 0.5f, w * 0.48f};
    const float r = w * 0.43f;
    p.DropShadow(Path::Circle(c, r), {{0, w * 0.035f}, w * 0.05f, {0.35f, 0.22f, 0.0f, 0.35f}});
    p.Fill(Path::Circle(c, r), Paint::Linear({0, c.y - r}, Hex(0xF7B500), {0, c.y + r}, Hex(0xC97800)));
    // The face covers 0.8 of the radius, which leaves the darker disc below it visible as the
    // coin's raised edge.
    const Path face = Path::Circle(c, r * 0.8f);
    // The gradient's centre is moved up and to the left, so the coin looks lit from that side.
    p.Fill(face, Paint::Radial({c.x - r * 0.25f, c.y - r * 0.3f}, r * 1.1f, r * 1.1f,
                               {{0.0f, Hex(0xFFF6C2)}, {0.55f, Hex(0xFFD541)}, {1.0f, Hex(0xF2A600)}}));
    p.InnerShadow(face, {{0, w * 0.02f}, w * 0.03f, Hex(0xA86100, 0.5f)});
    p.Fill(Path::Star(c, 5, r * 0.46f, r * 0.21f), Hex(0xFFF9DC, 0.95f));
    p.Bevel(Path::Circle(c, r), w * 0.025f, {1, 1, 1, 0.6f}, {0.5f, 0.3f, 0.0f, 0.3f});
}

// The design stays 100 by 100 whatever the size, so the world coin of 0.44 and the canvas icon of
// 80 show the same drawing. The caller gives each size its own key.
PicturePtr CoinPicture(std::string key, float size) {
    return MakePicture(std::move(key), size, size, 100.0f, 100.0f,
                       [](Painter& p, float w, float) { DrawCoin(p, w); });
}

// A white glove pointing up; its fingertip is at the top, a little left of the middle.
PicturePtr FingerHandPicture() {
    return MakePicture("wf.finger", 0.62f, 0.8f, 62.0f, 80.0f, [](Painter& p, float, float) {
        struct Part {
            DrawRect rect;
            float radius;
        };
        // The parts overlap, so together they read as one hand. The order matters for the palm:
        // the inner shadow below picks it as parts[1].
        const std::vector<Part> parts = {
            {{18, 2, 15, 46}, 7.5f},                                                       // index finger
            {{12, 36, 44, 36}, 13.0f},                                                     // palm
            {{32, 31, 12, 18}, 6.0f},                                                      // folded fingers
            {{42, 34, 12, 18}, 6.0f},  {{50, 39, 10, 16}, 5.0f}, {{4, 44, 16, 20}, 8.0f},  // thumb
        };
        Path glove;
        // Joining the parts into one path gives the glove a single shadow instead of one for each
        // part, which would darken where they overlap.
        for (const Part& part : parts) glove.Append(Path::RoundedRect(part.rect, part.radius));
        p.DropShadow(glove, {{2.0f, 3.0f}, 5.0f, {0.1f, 0.1f, 0.2f, 0.35f}});
        // All the dark, enlarged parts are painted before any white one. The white parts then
        // cover the outlines that fall inside the hand and leave only the outer contour. In a
        // single loop, each part's outline would cut across the parts painted before it.
        for (const Part& part : parts) {
            p.Fill(Path::RoundedRect(part.rect.Inset(-2.6f), part.radius + 2.6f), Hex(0x39405A));
        }
        for (const Part& part : parts) p.Fill(Path::RoundedRect(part.rect, part.radius), Hex(0xFFFFFF));
        p.InnerShadow(Path::RoundedRect(parts[1].rect, parts[1].radius), {{0, -3}, 5, Hex(0x8C96B8, 0.35f)});
        // The cuff starts at y = 70 and the palm ends at 72, so painting the cuff last hides the
        // palm's lower edge.
        const DrawRect cuff{14, 70, 40, 9};
        p.Fill(Path::RoundedRect(cuff.Inset(-2.6f), 5.0f), Hex(0x39405A));
        p.Fill(Path::RoundedRect(cuff, 3.0f), Hex(0x7FC8F8));
    });
}

PicturePtr ConfettiPicture() {
    // Pure white, so that a tint gives the piece its full colour.
    return MakePicture("wf.confetti", 1.0f, 1.0f, 20.0f, 20.0f, [](Painter& p, float, float) {
        // A small diamond: reads as a twirling piece whatever way it falls.
        p.Fill(Path::Polygon({{10, 2}, {17, 10}, {10, 18}, {3, 10}}), Hex(0xFFFFFF));
    });
}

PicturePtr SparklePicture() {
    return MakePicture("wf.sparkle", 1.0f, 1.0f, 20.0f, 20.0f, [](Painter& p, float, float) {
        const Path sparkle = Path::Star({10, 10}, 4, 9.5f, 2.4f);
        Glow(p, sparkle, 3.0f, {1, 1, 1, 0.7f});
        p.Fill(sparkle, Hex(0xFFFFFF));
    });
}

// --- user interface: drawn in canvas units ---

PicturePtr PillPicture(std::string key, float width, float height, Rgba top, Rgba bottom, Rgba rim,
                       float shadowAlpha) {
    // The design size equals the picture's size, so the routine works directly in canvas units.
    // The colours are captured by value, so the routine does not depend on the parameters of this
    // call staying alive.
    return MakePicture(
        std::move(key), width, height, width, height,
        [top, bottom, rim, shadowAlpha](Painter& p, float w, float h) {
            // The margin depends only on the height, so the side margins do not grow with the
            // pill's length. The top gets just 0.6 of it, which leaves more space below for rim
            // and shadow: a 560 by 180 pill has a body of 516.8 by 136.8 at (21.6, 12.96) and
            // about 30 units free underneath.
            const float margin = h * 0.12f;
            const DrawRect body{margin, margin * 0.6f, w - 2 * margin, h - 2 * margin};
            // Half the body's height makes both ends full half circles.
            const float radius = body.height * 0.5f;
            const Path pill = Path::RoundedRect(body, radius);
            // An alpha of zero or less leaves the shadow out altogether.
            if (shadowAlpha > 0.0f) {
                p.DropShadow(pill, {{0, h * 0.06f}, h * 0.12f, {0.1f, 0.1f, 0.25f, shadowAlpha}});
            }
            // Same shape as the body but lower by a twentieth of the height, 9 units on a pill 180
            // high. The body covers all of it but the lower edge.
            p.Fill(Path::RoundedRect({body.x, body.y + h * 0.05f, body.width, body.height}, radius), rim);
            p.Fill(pill, Vertical(body, top, bottom));
            p.Bevel(pill, body.height * 0.07f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.12f});
        });
}

// Paints a full disc in the ring colour and a face of 0.86 of its radius on top, so the ring is
// what stays uncovered: 42 * 0.14 = about 5.9 units when w is 100.
void DrawRoundFace(Painter& p, float w, Rgba top, Rgba bottom, Rgba ring) {
    const Point c{w * 0.5f, w * 0.47f};
    const float r = w * 0.42f;
    p.DropShadow(Path::Circle(c, r), {{0, w * 0.035f}, w * 0.06f, {0.1f, 0.1f, 0.25f, 0.3f}});
    p.Fill(Path::Circle(c, r), ring);
    const Path face = Path::Circle(c, r * 0.86f);
    p.Fill(face, Paint::Linear({0, c.y - r}, top, {0, c.y + r}, bottom));
    p.Bevel(face, w * 0.03f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.15f});
}

PicturePtr ShopPlusPicture() {
    return MakePicture("wf.ui.shopplus", 70, 70, 100, 100, [](Painter& p, float w, float) {
        DrawRoundFace(p, w, Hex(0x8EE06E), Hex(0x3DAA45), Hex(0xFFFFFF));
        // Repeats the centre used in DrawRoundFace; the plus would sit off the middle if only one
        // of them changed. The arms have fixed lengths that fit the 100-unit design, so they do
        // not scale with w.
        const Point c{w * 0.5f, w * 0.47f};
        Path plus = Path::Line({c.x - 17, c.y}, {c.x + 17, c.y}, 11.0f);
        plus.Append(Path::Line({c.x, c.y - 17}, {c.x, c.y + 17}, 11.0f));
        p.Fill(plus, Hex(0xFFFFFF));
    });
}

// A round, light, slightly see-through badge that carries a glyph.
void DrawIconBadge(Painter& p, float w) {
    const Point c{w * 0.5f, w * 0.48f};
    p.DropShadow(Path::Circle(c, w * 0.42f), {{0, w * 0.03f}, w * 0.05f, {0.1f, 0.12f, 0.3f, 0.25f}});
    // The white is translucent, so the shadow painted before it and the background both show
    // through faintly.
    p.Fill(Path::Circle(c, w * 0.42f), Hex(0xFFFFFF, 0.88f));
}

PicturePtr SettingsGearPicture() {
    return MakePicture("wf.ui.gear", 88, 88, 100, 100, [](Painter& p, float w, float) {
        DrawIconBadge(p, w);
        // Must match the centre in DrawIconBadge, which does not pass it on.
        const Point c{w * 0.5f, w * 0.48f};
        const Rgba ink = Hex(0x4A5878);
        Path teeth;
        // Eight spokes, 45 degrees apart. Each begins at radius 16, inside the ring that spans 8
        // to 21, so there is no gap at its foot and nothing pokes into the hole. It ends at 27, so
        // 6 units stand out as a tooth.
        for (int i = 0; i < 8; ++i) {
            const float angle = kPi * 2.0f * float(i) / 8.0f;
            const Point from{c.x + std::cos(angle) * 16.0f, c.y + std::sin(angle) * 16.0f};
            const Point to{c.x + std::cos(angle) * 27.0f, c.y + std::sin(angle) * 27.0f};
            teeth.Append(Path::Line(from, to, 9.0f, false));
        }
        p.Fill(teeth, ink);
        p.Fill(Path::Ring(c, 21.0f, 8.0f), ink);
    });
}

PicturePtr AskFriendPicture() {
    return MakePicture("wf.ui.askfriend", 88, 88, 100, 100, [](Painter& p, float w, float) {
        DrawIconBadge(p, w);
        const Rgba ink = Hex(0x4A5878);
        const DrawRect bubble{24, 27, 52, 36};
        p.Fill(Path::RoundedRect(bubble, 13.0f), ink);
        // The tail starts at y = 60, 3 units above the bubble's lower edge at 63, so the two
        // shapes join without a seam.
        p.Fill(Path::Polygon({{34, 60}, {48, 60}, {30, 74}}), ink);
        // The dots stand at x = 37, 50 and 63, centred on the bubble's middle at (50, 45).
        for (int i = 0; i < 3; ++i)
            p.Fill(Path::Circle({37.0f + 13.0f * float(i), 45.0f}, 4.2f), Hex(0xFFFFFF));
    });
}

PicturePtr HintButtonPicture() {
    // Only the round face is painted here. The lamp and its glow are pictures of their own, so
    // they can be placed or animated apart from the button.
    return MakePicture("wf.ui.hintbutton", 136, 136, 100, 100, [](Painter& p, float w, float) {
        DrawRoundFace(p, w, Hex(0x9F8CFF), Hex(0x6A4FE0), Hex(0xFFFFFF));
    });
}

PicturePtr LampPicture() {
    return MakePicture("wf.ui.lamp", 84, 84, 100, 100, [](Painter& p, float, float) {
        const Point c{50, 40};
        const Path bulb = Path::Circle(c, 26.0f);
        Glow(p, bulb, 10.0f, Hex(0xFFF1A6, 0.8f));
        p.Fill(bulb, Paint::Radial({c.x - 8, c.y - 10}, 34.0f, 34.0f,
                                   {{0.0f, Hex(0xFFFFF2)}, {0.5f, Hex(0xFFE55C)}, {1.0f, Hex(0xFFC21A)}}));
        // The neck has the colour of the bulb's outermost gradient stop, so the two blend. It
        // begins at y = 58, inside the bulb that ends at 66, and the base begins at 69, just above
        // the neck's end at 70; these overlaps keep gaps from showing.
        p.Fill(Path::Polygon({{37, 58}, {63, 58}, {59, 70}, {41, 70}}), Hex(0xFFC21A));
        const DrawRect base{38, 69, 24, 17};
        p.Fill(Path::RoundedRect(base, 5.0f), Vertical(base, Hex(0xE3E7F0), Hex(0xA4ABBE)));
        p.Fill(Path::Rectangle({38, 75, 24, 2.5f}), Hex(0x8A91A6));
        p.Fill(Path::RoundedRect({44, 85, 12, 6}, 3.0f), Hex(0x8A91A6));
        p.Fill(Path::Line({44, 34}, {50, 44}, 3.5f), Hex(0xFFFFFF, 0.85f));
        p.Fill(Path::Line({50, 44}, {56, 34}, 3.5f), Hex(0xFFFFFF, 0.85f));
    });
}

PicturePtr LampGlowPicture() {
    return MakePicture("wf.ui.lampglow", 200, 200, 100, 100, [](Painter& p, float, float) {
        // The circle touches the picture's edges, and the gradient reaches zero alpha at that same
        // radius of 50, so the glow fades out without a visible border.
        p.Fill(Path::Circle({50, 50}, 50.0f), Paint::Radial({50, 50}, 50.0f, 50.0f,
                                                            {{0.0f, Hex(0xFFF4B0, 0.95f)},
                                                             {0.45f, Hex(0xFFE066, 0.55f)},
                                                             {1.0f, Hex(0xFFD23C, 0.0f)}}));
    });
}

PicturePtr CoinsUnderlayPicture() {
    // Body and rim are both slightly transparent, so the background shows through the bar a
    // little.
    return PillPicture("wf.ui.coinsunderlay", 250, 86, Hex(0xFFFFFF, 0.92f), Hex(0xEEF2FA, 0.92f),
                       Hex(0xC5CDE0, 0.9f), 0.22f);
}

// The emblem of the start screen: a little board of letter tiles, "С", "Л", "О" and a square
// waiting for its letter under a sparkle.
// The emblem: a card of four tiles, two letters on the top row, a letter of a completed word
// below and a square still waiting. Each letter is drawn around the middle of its tile.
using EmblemLetter = void (*)(Painter& p, Point middle, Rgba ink);

PicturePtr LogoEmblemPicture(std::string key, EmblemLetter topLeft, EmblemLetter topRight,
                             EmblemLetter completed) {
    // The captured letters are plain function pointers, so copying them into the routine is
    // enough. Each one paints at fixed offsets from the point it is given, sized for the 138-unit
    // tiles here.
    return MakePicture(std::move(key), 440, 440, 440, 440, [=](Painter& p, float, float) {
        const DrawRect card{30, 24, 380, 380};
        const Path cardPath = Path::RoundedRect(card, 70.0f);
        p.DropShadow(cardPath, {{0, 12}, 26, {0.12f, 0.12f, 0.3f, 0.35f}});
        p.Fill(cardPath, Vertical(card, Hex(0x7CC6FF), Hex(0x5A7BF0)));
        p.Bevel(cardPath, 10.0f, {1, 1, 1, 0.45f}, {0.05f, 0.1f, 0.35f, 0.3f});
        const float tile = 138.0f;
        const float gap = 22.0f;
        // Centres the two-by-two grid in the card: (380 - 2 * 138 - 22) / 2 = 41 units remain on
        // each side, so columns start at x = 71 and 231 and rows at y = 65 and 225.
        const float x0 = card.x + (card.width - 2 * tile - gap) * 0.5f;
        const float y0 = card.y + (card.height - 2 * tile - gap) * 0.5f;
        const auto tileRect = [&](int column, int row) {
            return DrawRect{x0 + float(column) * (tile + gap), y0 + float(row) * (tile + gap), tile, tile};
        };
        // A larger version of the board's raised tile without its gloss. The bevel's dark side
        // reuses the rim colour at 0.4 alpha, so a caller gives three colours instead of four.
        const auto raised = [&](const DrawRect& r, Rgba top, Rgba bottom, Rgba rim) {
            const Path body = Path::RoundedRect(r, 26.0f);
            p.DropShadow(body, {{0, 8}, 12, {0.05f, 0.1f, 0.3f, 0.35f}});
            p.Fill(Path::RoundedRect({r.x, r.y + 7, r.width, r.height}, 26.0f), rim);
            p.Fill(body, Vertical(r, top, bottom));
            p.Bevel(body, 6.0f, {1, 1, 1, 0.8f}, rim.WithAlpha(0.4f));
        };
        const Rgba ink = Hex(0x5A3418);
        const DrawRect c = tileRect(0, 0);
        // These are the same face and rim colours as in PlayableTilePicture, and the green ones
        // below are those of CompletedTilePicture. They are written out twice, so a change to the
        // board tiles has to be repeated here for the emblem to match.
        raised(c, Hex(0xFFF0CF), Hex(0xFFC16E), Hex(0xD98535));
        topLeft(p, c.Center(), ink);
        const DrawRect l = tileRect(1, 0);
        raised(l, Hex(0xFFF0CF), Hex(0xFFC16E), Hex(0xD98535));
        topRight(p, l.Center(), ink);
        // The letter on a tile of a completed word.
        const DrawRect o = tileRect(0, 1);
        raised(o, Hex(0xC9F5B8), Hex(0x5FC46B), Hex(0x3A9849));
        completed(p, o.Center(), Hex(0x1E5A2A));
        // The square still waiting, with a sparkle above it.
        const DrawRect e = tileRect(1, 1);
        const Path hollow = Path::RoundedRect(e, 26.0f);
        p.Fill(hollow, Hex(0x1B2A6B, 0.28f));
        p.InnerShadow(hollow, {{0, 6}, 12, Hex(0x0B1440, 0.45f)});
        const Path sparkle = Path::Star({e.Center().x + 4, e.Center().y - 4}, 4, 44, 11);
        Glow(p, sparkle, 14.0f, Hex(0xFFF3A0, 0.9f));
        p.Fill(sparkle, Hex(0xFFF7C8));
    });
}

// "С" (Cyrillic): an open ring.
void CyrillicEs(Painter& p, Point m, Rgba ink) {
    Path letter;
    // The outer arc, radius 42, starts at 45 degrees and sweeps 270 degrees by way of the bottom,
    // the left and the top. The inner arc, radius 26, runs back from 315 degrees to 45, and Close
    // joins the ends. The result is a band 16 thick with a quarter left open on the right.
    letter.ArcTo(m, 42, 42, kPi * 0.25f, kPi * 1.5f).ArcTo(m, 26, 26, kPi * 1.75f, -kPi * 1.5f).Close();
    p.Fill(letter, ink);
}

// "Л": two legs under a short roof.
void CyrillicEl(Painter& p, Point m, Rgba ink) {
    Path letter = Path::Line({m.x - 36, m.y + 40}, {m.x - 14, m.y - 38}, 16.0f);
    // Neighbouring strokes share an end point, so the corners join up. The left leg leans and the
    // right one is upright.
    letter.Append(Path::Line({m.x - 14, m.y - 38}, {m.x + 30, m.y - 38}, 16.0f));
    letter.Append(Path::Line({m.x + 30, m.y - 38}, {m.x + 30, m.y + 40}, 16.0f));
    p.Fill(letter, ink);
}

// "О", Cyrillic or Latin: a closed ring.
void LetterO(Painter& p, Point m, Rgba ink) {
    // Radii of 44 and 27 make a stroke 17 thick, close to the 16 of the Cyrillic letters next to
    // it.
    p.Fill(Path::Ring(m, 44, 27), ink);
}

// "W": four strokes down, up, down and up.
void LatinW(Painter& p, Point m, Rgba ink) {
    // The middle peak stops at -12 rather than -38, which keeps the inner strokes short and the
    // letter open.
    const Point corners[] = {{m.x - 46, m.y - 38},
                             {m.x - 24, m.y + 40},
                             {m.x, m.y - 12},
                             {m.x + 24, m.y + 40},
                             {m.x + 46, m.y - 38}};
    Path letter = Path::Line(corners[0], corners[1], 15.0f);
    // The first stroke already started the path, so the loop adds the other three, between corners
    // 1-2, 2-3 and 3-4. The bound i + 1 keeps the second index inside the array.
    for (size_t i = 1; i + 1 < std::size(corners); ++i)
        letter.Append(Path::Line(corners[i], corners[i + 1], 15.0f));
    p.Fill(letter, ink);
}

// "R": a stem, a bowl at its upper half and a leg.
void LatinR(Painter& p, Point m, Rgba ink) {
    // The bowl's numbers depend on each other. Its ring spans radii 7 to 23, so it is 16 thick
    // like the strokes, with its middle line at 15. That puts the two bars at -15 - 15 = -30 and
    // -15 + 15 = 0, where their edges meet those of the half ring exactly. Moving the centre or a
    // radius means moving the bars too.
    const Point bowl{m.x + 2, m.y - 15};
    Path letter = Path::Line({m.x - 28, m.y + 40}, {m.x - 28, m.y - 38}, 16.0f);
    letter.Append(Path::Line({m.x - 28, m.y - 30}, {bowl.x, m.y - 30}, 16.0f, false));
    letter.Append(Path::Line({m.x - 28, m.y}, {bowl.x, m.y}, 16.0f, false));
    Path round;
    // A right-hand half ring: the outer arc goes from the top by way of the right to the bottom,
    // and the inner arc returns the opposite way.
    round.ArcTo(bowl, 23, 23, -kPi * 0.5f, kPi).ArcTo(bowl, 7, 7, kPi * 0.5f, -kPi).Close();
    letter.Append(round);
    letter.Append(Path::Line({m.x - 2, m.y + 4}, {m.x + 30, m.y + 40}, 16.0f));
    p.Fill(letter, ink);
}

// A ribbon: a band with two folded tails behind it.
void DrawRibbon(Painter& p, float w, float h, Rgba top, Rgba bottom, Rgba tail, Rgba fold) {
    // All measures are fractions of w and h, so one routine serves both the 800 by 190 and the 880
    // by 200 ribbon. For 800 by 190 the band runs from y = 26.6 to 140.6 and from x = 68 to 732,
    // and the tails hang 30.4 lower.
    const float bandTop = h * 0.14f;
    const float bandBottom = h * 0.74f;
    const float tailDrop = h * 0.16f;
    const float inset = w * 0.085f;
    // The fifth point lies further in than the outer corners and cuts the notch into the tail's
    // end. The tail reaches 0.06 * w past the band's edge, so its inner end is hidden behind the
    // band.
    const std::vector<Point> leftTail = {{w * 0.01f, bandTop + tailDrop},
                                         {inset + w * 0.06f, bandTop + tailDrop},
                                         {inset + w * 0.06f, bandBottom + tailDrop},
                                         {w * 0.01f, bandBottom + tailDrop},
                                         {w * 0.06f, (bandTop + bandBottom) * 0.5f + tailDrop}};
    std::vector<Point> rightTail;
    // The right tail is the left one mirrored about the middle. Mirroring also reverses the
    // direction of its outline, which does no harm in the shared path because the tails never
    // overlap.
    for (const Point& q : leftTail) rightTail.push_back({w - q.x, q.y});
    Path tails = Path::Polygon(leftTail);
    tails.Append(Path::Polygon(rightTail));
    p.DropShadow(tails, {{0, h * 0.04f}, h * 0.06f, {0.1f, 0.1f, 0.25f, 0.3f}});
    p.Fill(tails, tail);
    // Dark triangles on the part of each tail that shows below the band. They run from the band's
    // lower corner down to the tail's lower edge, which makes the ribbon look folded back. They go
    // over the tails and under the band.
    Path folds = Path::Polygon(
        {{inset, bandBottom}, {inset + w * 0.06f, bandBottom}, {inset + w * 0.06f, bandBottom + tailDrop}});
    folds.Append(Path::Polygon({{w - inset, bandBottom},
                                {w - inset - w * 0.06f, bandBottom + tailDrop},
                                {w - inset - w * 0.06f, bandBottom}}));
    p.Fill(folds, fold);
    const DrawRect band{inset, bandTop, w - 2 * inset, bandBottom - bandTop};
    const Path bandPath = Path::RoundedRect(band, h * 0.08f);
    p.DropShadow(bandPath, {{0, h * 0.04f}, h * 0.07f, {0.1f, 0.1f, 0.25f, 0.3f}});
    p.Fill(bandPath, Vertical(band, top, bottom));
    p.Bevel(bandPath, h * 0.04f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.15f});
    p.Fill(RoundedFrame(band.Inset(h * 0.06f), h * 0.04f, h * 0.012f), Rgba{1, 1, 1, 0.45f});
}

PicturePtr LogoRibbonPicture() {
    return MakePicture("wf.logo.ribbon", 800, 190, 800, 190, [](Painter& p, float w, float h) {
        DrawRibbon(p, w, h, Hex(0xFF8A73), Hex(0xF0475C), Hex(0xC9354A), Hex(0x8E1E33));
    });
}

PicturePtr CompletedBannerPicture() {
    return MakePicture("wf.banner.completed", 880, 200, 880, 200, [](Painter& p, float w, float h) {
        DrawRibbon(p, w, h, Hex(0xFFD766), Hex(0xF59E0B), Hex(0xD97E06), Hex(0x9A5304));
    });
}

PicturePtr MenuPanelPicture(std::string key, float width, float height) {
    return MakePicture(std::move(key), width, height, width, height, [](Painter& p, float w, float h) {
        // Fixed margins of 24 at the sides, 16 above and 32 below, the last to hold the shadow
        // that falls 14 lower. Margins and corners do not scale, so panels of different heights
        // share the same border.
        const DrawRect card{24, 16, w - 48, h - 48};
        const Path body = Path::RoundedRect(card, 64.0f);
        p.DropShadow(body, {{0, 14}, 30, {0.08f, 0.08f, 0.25f, 0.35f}});
        p.Fill(body, Vertical(card, Hex(0xFFFFFF), Hex(0xFFF4E2)));
        p.Fill(RoundedFrame(card.Inset(14), 52.0f, 4.0f), Hex(0xF4DDB8, 0.9f));
    });
}

PicturePtr CheckMarkRoundPicture() {
    return MakePicture("wf.check.round", 300, 300, 100, 100, [](Painter& p, float, float) {
        const Point c{50, 48};
        Glow(p, Path::Circle(c, 42), 8.0f, Hex(0xB6F5A0, 0.8f));
        p.DropShadow(Path::Circle(c, 42), {{0, 3}, 5, {0.05f, 0.2f, 0.1f, 0.35f}});
        p.Fill(Path::Circle(c, 42), Hex(0xFFFFFF));
        const Path face = Path::Circle(c, 36);
        // The gradient's box is the face's bounding square: centre (50, 48) and radius 36 give
        // {14, 12, 72, 72}. It is written out by hand, so it has to follow any change to the
        // circle.
        p.Fill(face, Vertical({14, 12, 72, 72}, Hex(0x8FE07A), Hex(0x2FA24A)));
        p.Bevel(face, 3.0f, {1, 1, 1, 0.6f}, {0, 0.2f, 0, 0.25f});
        p.Fill(CheckMark({29, 30, 42, 34}, 9.0f), Hex(0xFFFFFF));
    });
}

PicturePtr CheckMarkBurstPicture() {
    return MakePicture("wf.check.burst", 300, 300, 100, 100, [](Painter& p, float, float) {
        const Point c{50, 49};
        // Sixteen shallow points between radii 38 and 46. The inner face, radius 30, leaves 8
        // units of plain gold before the notches begin. The gradient boxes below are again the
        // bounding squares of the shapes they fill, {4, 3, 92, 92} for the burst and {20, 19, 60,
        // 60} for the face.
        const Path burst = Path::Star(c, 16, 46, 38);
        Glow(p, burst, 7.0f, Hex(0xFFE066, 0.7f));
        p.DropShadow(burst, {{0, 3}, 5, {0.3f, 0.18f, 0.0f, 0.35f}});
        p.Fill(burst, Vertical({4, 3, 92, 92}, Hex(0xFFE27A), Hex(0xF29A00)));
        p.Bevel(burst, 2.5f, {1, 1, 1, 0.7f}, Hex(0x9A5304, 0.35f));
        const Path face = Path::Circle(c, 30);
        p.Fill(face, Vertical({20, 19, 60, 60}, Hex(0xFFF6D8), Hex(0xFFD766)));
        p.InnerShadow(face, {{0, 2}, 4, Hex(0xB86E00, 0.4f)});
        p.Fill(CheckMark({32, 32, 36, 30}, 8.5f), Hex(0x2FA24A));
    });
}

}  // namespace

// Fills every field of GamePictures, under a different key for each picture. A field added to the
// struct needs its own line here, and a key not used elsewhere in this function.
GamePictures MakeGamePictures() {
    GamePictures pictures;
    pictures.playableTile = PlayableTilePicture();
    pictures.emptySquare = EmptySquarePicture();
    pictures.emptySquarePlaceable = EmptySquarePlaceablePicture();
    pictures.liftShadow = LiftShadowPicture();
    pictures.selectionRing = SelectionRingPicture();
    pictures.letterSquare = LetterSquarePicture();
    pictures.completedTile = CompletedTilePicture();
    pictures.hintTile = HintTilePicture();
    pictures.star = StarPicture();
    pictures.completedMark = CompletedMarkPicture();
    pictures.starOutline = StarOutlinePicture();
    pictures.coin = CoinPicture("wf.coin.world", board_art::kCoinPicture);
    pictures.fingerHand = FingerHandPicture();
    pictures.confetti = ConfettiPicture();
    pictures.sparkle = SparklePicture();

    pictures.coinsUnderlay = CoinsUnderlayPicture();
    pictures.coinIcon = CoinPicture("wf.coin.ui", 80.0f);
    pictures.shopPlus = ShopPlusPicture();
    pictures.settingsGear = SettingsGearPicture();
    pictures.askFriend = AskFriendPicture();
    pictures.hintButton = HintButtonPicture();
    pictures.lamp = LampPicture();
    pictures.lampGlow = LampGlowPicture();
    pictures.priceBadge =
        PillPicture("wf.ui.pricebadge", 124, 58, Hex(0x3E4A6E), Hex(0x2A3352), Hex(0x1B2138), 0.2f);

    // The letters go in as top left, top right and completed word: "С" and "Л" over "О" here, "W"
    // and "O" over "R" in the Latin emblem. LetterO serves both, in different places.
    pictures.logoEmblem = LogoEmblemPicture("wf.logo.emblem", CyrillicEs, CyrillicEl, LetterO);
    pictures.logoEmblemLatin = LogoEmblemPicture("wf.logo.emblem.latin", LatinW, LetterO, LatinR);
    pictures.logoRibbon = LogoRibbonPicture();
    pictures.playButton =
        PillPicture("wf.ui.play", 560, 180, Hex(0x8BE36F), Hex(0x35A844), Hex(0x23813A), 0.3f);

    pictures.menuPanel = MenuPanelPicture("wf.ui.menupanel", 920, 1160);
    pictures.completedBanner = CompletedBannerPicture();
    pictures.checkMarkRound = CheckMarkRoundPicture();
    pictures.checkMarkBurst = CheckMarkBurstPicture();
    pictures.nextButton =
        PillPicture("wf.ui.next", 480, 160, Hex(0xFFC163), Hex(0xFF8A1F), Hex(0xD9650B), 0.3f);
    // The same panel as menuPanel, only 80 units shorter, under its own key because its size
    // differs.
    pictures.rewardsPanel = MenuPanelPicture("wf.ui.rewardspanel", 920, 1080);
    return pictures;
}

}  // namespace wordfill
