/*
 * Draws the menus' pictures as vector shapes, so sizes and colours are all set in code.
 * MakeMenuPictures runs one builder after another and gathers the results in a MenuPictures. A
 * builder hands MakePicture a key, two pairs of sizes and a lambda that paints back to front, so
 * the order of the Fill and shadow calls decides what covers what. The coordinates written out in
 * the lambdas fit the second pair of sizes, and y grows downwards. The round icons share one
 * badge, and a small glyph function paints the white sign on it relative to the badge's centre.
 */
#include "scene/MenuPictures.h"

#include <cmath>
#include <numbers>

#include "scene/PictureDrawing.h"

namespace wordfill {

using namespace drawing;

namespace {

// Angles here are in radians. Because y grows downwards, -kPi * 0.5f points straight up and a
// positive sweep runs clockwise on screen.
constexpr float kPi = std::numbers::pi_v<float>;

PicturePtr BackdropPicture() {
    return MakePicture("wf.menu.backdrop", 1080, 1920, 108, 192, [](Painter& p, float w, float h) {
        // The opaque sky has to come first, since the translucent bubbles only tint what is
        // already there. Their radii are taken from the width alone, which keeps them round on the
        // tall picture; some reach past its edges.
        p.Fill(Path::Rectangle({0, 0, w, h}), Vertical({0, 0, w, h}, Hex(0xD9ECFF), Hex(0xFFF1DC)));
        // A few soft bubbles so that the plain sky has some depth.
        p.Fill(Path::Circle({w * 0.15f, h * 0.12f}, w * 0.22f), Hex(0xFFFFFF, 0.35f));
        p.Fill(Path::Circle({w * 0.9f, h * 0.3f}, w * 0.16f), Hex(0xFFFFFF, 0.3f));
        p.Fill(Path::Circle({w * 0.2f, h * 0.85f}, w * 0.18f), Hex(0xFFFFFF, 0.3f));
        p.Fill(Path::Circle({w * 0.85f, h * 0.92f}, w * 0.25f), Hex(0xFFFFFF, 0.25f));
    });
}

// Both size pairs are the same here, so one unit of the drawing is one unit of the picture. Only
// the card's body follows the height; the head band's measures are fixed, which is why a taller
// card gets its own picture.
PicturePtr PanelPicture(std::string key, float width, float height) {
    return MakePicture(std::move(key), width, height, width, height, [](Painter& p, float w, float h) {
        // The 48 taken from the height is the 16 above the card plus 32 below it, where the shadow
        // falls. At 920 by 1300 the card is 872 by 1252 and ends at y = 1268.
        const DrawRect card{kPanelSideInset, kPanelTopInset, w - 2.0f * kPanelSideInset, h - 48};
        const Path body = Path::RoundedRect(card, kPanelCornerRadius);
        p.DropShadow(body, {{0, 14}, 30, {0.08f, 0.08f, 0.25f, 0.4f}});
        p.Fill(body, Vertical(card, Hex(0xFFFFFF), Hex(0xF3F6FF)));
        // A coloured head band under the title.
        const DrawRect head{card.x, card.y, card.width, 170};
        // One paint, spanning the whole 170 units of the band, serves both shapes below, so their
        // gradients line up and no seam shows.
        const Paint sky = Vertical(head, Hex(0x7CC6FF), Hex(0x5A8BF0));
        p.Fill(Path::RoundedRect(head, 64.0f), sky);
        // Squares off the band's lower corners. Their rounding starts 170 - 64 = 106 units down,
        // so a rectangle from 100 to 170 covers it and only the upper corners stay round.
        p.Fill(Path::Rectangle({card.x, card.y + 100, card.width, 70}), sky);
        // A darker line across the band's lower edge: 4 of its 6 units lie on the band and 2 on
        // the white body.
        p.Fill(Path::Rectangle({card.x, card.y + 166, card.width, 6}), Hex(0x3F6BD0, 0.5f));
        p.Fill(RoundedFrame(card.Inset(10), 56.0f, 4.0f), Hex(0xFFFFFF, 0.5f));
    });
}

PicturePtr CloseButtonPicture() {
    return MakePicture("wf.menu.close", 110, 110, 100, 100, [](Painter& p, float w, float) {
        // The centre sits a little above the middle, at (50, 47) for a width of 100, leaving more
        // room below for the shadow.
        const Point c{w * 0.5f, w * 0.47f};
        p.DropShadow(Path::Circle(c, 42), {{0, 3}, 5, {0.2f, 0.05f, 0.05f, 0.35f}});
        p.Fill(Path::Circle(c, 42), Hex(0xFFFFFF));
        const Path face = Path::Circle(c, 36);
        // The gradient's box is the face's bounding square written out as numbers: 50 - 36 = 14,
        // 47 - 36 = 11 and 2 * 36 = 72. Moving the centre or changing the radius means changing it
        // too. The white disc of radius 42 beneath leaves a rim 6 units wide.
        p.Fill(face, Vertical({14, 11, 72, 72}, Hex(0xFF8A80), Hex(0xE53950)));
        p.Bevel(face, 3.0f, {1, 1, 1, 0.55f}, {0.3f, 0, 0, 0.25f});
        Path cross = Path::Line({c.x - 15, c.y - 15}, {c.x + 15, c.y + 15}, 10.0f);
        cross.Append(Path::Line({c.x + 15, c.y - 15}, {c.x - 15, c.y + 15}, 10.0f));
        p.Fill(cross, Hex(0xFFFFFF));
    });
}

// `rim` is used only when `raised` is true; a flat row gets an inner shadow instead, so that it
// looks sunk rather than pressable.
PicturePtr RowPicture(std::string key, Rgba top, Rgba bottom, Rgba rim, bool raised) {
    return MakePicture(std::move(key), 780, 150, 780, 150, [=](Painter& p, float w, float h) {
        const DrawRect body{10, 8, w - 20, h - 26};
        const Path shape = Path::RoundedRect(body, 40.0f);
        if (raised) {
            p.DropShadow(shape, {{0, 6}, 10, {0.1f, 0.1f, 0.3f, 0.3f}});
            // The same shape 8 units lower, painted before the face, so that only a lip along the
            // bottom remains visible. The body ends at y = 132 and the lip at 140, inside the
            // height of 150.
            p.Fill(Path::RoundedRect({body.x, body.y + 8, body.width, body.height}, 40.0f), rim);
        }
        p.Fill(shape, Vertical(body, top, bottom));
        if (raised) {
            p.Bevel(shape, 4.0f, {1, 1, 1, 0.7f}, {0, 0, 0, 0.1f});
        } else {
            p.InnerShadow(shape, {{0, 3}, 6, Hex(0x7A88B0, 0.35f)});
        }
    });
}

PicturePtr TogglePicture(std::string key, bool on) {
    return MakePicture(std::move(key), 150, 84, 150, 84, [on](Painter& p, float w, float h) {
        const DrawRect track{6, 8, w - 12, h - 18};
        const Path body = Path::RoundedRect(track, track.height * 0.5f);
        p.Fill(body, on ? Vertical(track, Hex(0x8BE36F), Hex(0x35A844)) : Vertical(track, Hex(0xC9CFDC), Hex(0xA7AEC0)));
        p.InnerShadow(body, {{0, 2}, 4, Hex(0x1B2138, 0.35f)});
        // Half the track's height less a gap of 5. The track is 138 by 66, so the radius is 28 and
        // the knob's centre is at x = 111 when on and x = 39 when off, with the same gap at either
        // end.
        const float r = track.height * 0.5f - 5.0f;
        const Point knob{on ? track.x + track.width - r - 5.0f : track.x + r + 5.0f, track.y + track.height * 0.5f};
        p.DropShadow(Path::Circle(knob, r), {{0, 2}, 3, {0, 0, 0, 0.3f}});
        p.Fill(Path::Circle(knob, r), Vertical({knob.x - r, knob.y - r, 2 * r, 2 * r}, Hex(0xFFFFFF), Hex(0xE8ECF5)));
    });
}

// A round badge in `top`..`bottom` with a white glyph drawn by `glyph` around the centre.
template <typename Glyph>
PicturePtr IconPicture(std::string key, Rgba top, Rgba bottom, Glyph glyph) {
    // The lambda copies the colours and the glyph, so it keeps no reference to the arguments. As
    // in the close button, the gradient's box {8, 6, 84, 84} is the bounding square of the face at
    // centre (50, 48) with radius 42, and must change along with it.
    return MakePicture(std::move(key), 96, 96, 100, 100, [=](Painter& p, float w, float) {
        const Point c{w * 0.5f, w * 0.48f};
        const Path face = Path::Circle(c, 42);
        p.DropShadow(face, {{0, 3}, 4, {0.1f, 0.1f, 0.3f, 0.3f}});
        p.Fill(face, Vertical({8, 6, 84, 84}, top, bottom));
        p.Bevel(face, 3.0f, {1, 1, 1, 0.5f}, {0, 0, 0, 0.15f});
        glyph(p, c);
    });
}

void SpeakerGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    p.Fill(Path::Polygon({{c.x - 22, c.y - 9}, {c.x - 10, c.y - 9}, {c.x + 4, c.y - 22}, {c.x + 4, c.y + 22},
                          {c.x - 10, c.y + 9}, {c.x - 22, c.y + 9}}),
           white);
    Path waves;
    // A band 6 units thick: the outer arc sweeps 108 degrees from -54 to 54, then the inner one
    // runs back from 54 to -54. Without the reversed sweep the joining sides would cross. Both
    // waves are centred on the speaker's mouth at c.x + 4.
    waves.ArcTo({c.x + 4, c.y}, 14, 14, -kPi * 0.3f, kPi * 0.6f).ArcTo({c.x + 4, c.y}, 8, 8, kPi * 0.3f, -kPi * 0.6f).Close();
    waves.Append(Path().ArcTo({c.x + 4, c.y}, 26, 26, -kPi * 0.3f, kPi * 0.6f)
                     .ArcTo({c.x + 4, c.y}, 20, 20, kPi * 0.3f, -kPi * 0.6f)
                     .Close());
    p.Fill(waves, white);
}

void NoteGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    p.Fill(Path::Ellipse({c.x - 12, c.y + 16}, 10, 8), white);
    p.Fill(Path::Ellipse({c.x + 16, c.y + 10}, 10, 8), white);
    // Each stem stands 9 units right of its head's centre, just inside the head's edge, so the two
    // join. The right note sits 6 units higher throughout, which gives the beam its slope.
    Path stems = Path::Line({c.x - 3, c.y + 16}, {c.x - 3, c.y - 18}, 5.0f, false);
    stems.Append(Path::Line({c.x + 25, c.y + 10}, {c.x + 25, c.y - 24}, 5.0f, false));
    stems.Append(Path::Line({c.x - 3, c.y - 18}, {c.x + 25, c.y - 24}, 8.0f, false));
    p.Fill(stems, white);
}

void QuestionGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    Path hook;
    // Starts at the left, goes clockwise over the top for 243 degrees and ends at the lower right,
    // then returns along the smaller ellipse, leaving a stroke 9 units thick. The short line below
    // starts within the hook's open end and leads down towards the dot.
    hook.ArcTo({c.x, c.y - 8}, 15, 14, kPi * 1.0f, kPi * 1.35f).ArcTo({c.x, c.y - 8}, 6, 5, kPi * 0.35f, -kPi * 1.35f).Close();
    p.Fill(hook, white);
    p.Fill(Path::Line({c.x + 3, c.y + 2}, {c.x, c.y + 10}, 8.0f), white);
    p.Fill(Path::Circle({c.x, c.y + 22}, 5.5f), white);
}

void CoinGlyph(Painter& p, Point c) {
    p.Fill(Path::Circle(c, 24), Hex(0xFFFFFF));
    // Covers all but the outer 6 units of the white disc, which remain as the coin's rim.
    p.Fill(Path::Circle(c, 18), Hex(0xFFC94A));
    p.Fill(Path::Star(c, 5, 11, 5, -kPi * 0.5f), Hex(0xFFFFFF));
}

void MedalGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    // The two ribbons slant towards each other and cross. They end at c.y - 8, while the disc's
    // top is at c.y - 10, so no gap opens between ribbon and medal.
    p.Fill(Path::Polygon({{c.x - 14, c.y - 26}, {c.x - 4, c.y - 26}, {c.x + 4, c.y - 8}, {c.x - 6, c.y - 8}}), white);
    p.Fill(Path::Polygon({{c.x + 14, c.y - 26}, {c.x + 4, c.y - 26}, {c.x - 4, c.y - 8}, {c.x + 6, c.y - 8}}), white);
    p.Fill(Path::Circle({c.x, c.y + 8}, 18), white);
    p.Fill(Path::Star({c.x, c.y + 8}, 5, 11, 5, -kPi * 0.5f), Hex(0xF0A020));
}

// A figure with open arms inside a ring, the usual sign of accessibility options.
void FigureGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    p.Fill(Path::Circle({c.x, c.y - 17}, 6.5f), white);
    p.Fill(Path::Line({c.x - 19, c.y - 6}, {c.x + 19, c.y - 6}, 6.0f), white);
    p.Fill(Path::Line({c.x, c.y - 6}, {c.x, c.y + 8}, 7.0f), white);
    // The legs begin one unit above the body's end so that the strokes overlap.
    p.Fill(Path::Line({c.x, c.y + 7}, {c.x - 9, c.y + 24}, 6.0f), white);
    p.Fill(Path::Line({c.x, c.y + 7}, {c.x + 9, c.y + 24}, 6.0f), white);
}

// A fingertip's touch: a dot inside two rings.
void TapGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    p.Fill(Path::Circle(c, 8.0f), white);
    p.Fill(Path::Ring(c, 17.0f, 13.0f), white);
    p.Fill(Path::Ring(c, 27.0f, 24.0f), Hex(0xFFFFFF, 0.6f));
}

// A phone between two short waves on each side.
void VibrationGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    p.Fill(Path::RoundedRect({c.x - 10, c.y - 19, 20, 38}, 5.0f), white);
    // The sign mirrors the x offsets, so both sides stay symmetric. The outer line is shorter, 10
    // units against 18, as if the shaking died away.
    for (const float side : {-1.0f, 1.0f}) {
        p.Fill(Path::Line({c.x + side * 17, c.y - 9}, {c.x + side * 17, c.y + 9}, 4.0f), white);
        p.Fill(Path::Line({c.x + side * 25, c.y - 5}, {c.x + side * 25, c.y + 5}, 4.0f), white);
    }
}

// A star beside a check: marks told by their shape.
void ShapesGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    p.Fill(Path::Star({c.x - 11.0f, c.y - 6.0f}, 5, 14.0f, 6.0f), white);
    p.Fill(drawing::CheckMark({c.x + 1.0f, c.y + 1.0f, 22.0f, 18.0f}, 5.0f), white);
}

// Two long, low waves: motion at rest.
void CalmGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    for (const float dy : {-8.0f, 8.0f}) {
        // Holds the point for k = 0, where the sine is zero, which is why the loop starts at 1.
        Point previous{c.x - 24.0f, c.y + dy};
        for (int k = 1; k <= 12; ++k) {
            const float x = c.x - 24.0f + 4.0f * float(k);
            // Twelve steps of 4 units span 48, from c.x - 24 to c.x + 24, and make exactly one
            // period. At k = 3 the line is 4 units below its middle, at k = 6 back on it and at k
            // = 9 4 units above.
            const Point next{x, c.y + dy + 4.0f * std::sin(float(k) * std::numbers::pi_v<float> / 6.0f)};
            p.Fill(Path::Line(previous, next, 4.5f), white);
            previous = next;
        }
    }
}

// A small and a large letter A side by side: the larger-text row.
void TextSizeGlyph(Painter& p, Point c) {
    const Rgba white = Hex(0xFFFFFF);
    const auto letterA = [&](float x, float bottom, float height, float stroke) {
        const Point top{x, bottom - height};
        const float half = height * 0.42f;
        p.Fill(Path::Line({x - half, bottom}, top, stroke), white);
        p.Fill(Path::Line({x + half, bottom}, top, stroke), white);
        // At 0.38 of the height the legs stand 0.62 * half from the middle, so a bar reaching 0.5
        // * half ends inside their strokes instead of sticking out.
        p.Fill(Path::Line({x - half * 0.5f, bottom - height * 0.38f}, {x + half * 0.5f, bottom - height * 0.38f},
                          stroke * 0.8f),
               white);
    };
    letterA(c.x - 14.0f, c.y + 14.0f, 20.0f, 4.0f);
    letterA(c.x + 9.0f, c.y + 16.0f, 34.0f, 5.5f);
}

// The shop's video offer; without a video it is greyed and flat.
PicturePtr VideoButtonPicture(const char* key, uint32_t base, uint32_t top, uint32_t bottom, bool lit) {
    return MakePicture(key, 700, 210, 700, 210, [=](Painter& p, float w, float h) {
        const DrawRect body{14, 10, w - 28, h - 34};
        const Path shape = Path::RoundedRect(body, 56.0f);
        if (lit) p.DropShadow(shape, {{0, 8}, 14, {0.1f, 0.1f, 0.3f, 0.35f}});
        // The lip below the button is drawn whether lit or not; `lit` switches only the shadow and
        // the bevel. The body ends at y = 186 and the lip at 196, inside the height of 210.
        p.Fill(Path::RoundedRect({body.x, body.y + 10, body.width, body.height}, 56.0f), Hex(base));
        p.Fill(shape, Vertical(body, Hex(top), Hex(bottom)));
        if (lit) p.Bevel(shape, 5.0f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.12f});
    });
}

// The in-game video badge: a play triangle on a white disc; without a video, paler and grey.
PicturePtr VideoIconPicture(const char* key, float discAlpha, uint32_t triangle) {
    return MakePicture(key, 110, 110, 100, 100, [=](Painter& p, float w, float) {
        const Point c{w * 0.5f, w * 0.5f};
        p.Fill(Path::Circle(c, 40), Hex(0xFFFFFF, discAlpha));
        // The triangle reaches 12 units left but 22 right, which puts its centroid less than one
        // unit from the disc's centre, so it looks centred.
        p.Fill(Path::Polygon({{c.x - 12, c.y - 20}, {c.x + 22, c.y}, {c.x - 12, c.y + 20}}), Hex(triangle));
    });
}

PicturePtr PriceRibbonPicture() {
    return MakePicture("wf.menu.priceplate", 780, 110, 780, 110, [](Painter& p, float w, float h) {
        const DrawRect body{8, 8, w - 16, h - 16};
        // A radius of half the height, 47 of 94 units, turns both ends into half circles.
        const Path shape = Path::RoundedRect(body, body.height * 0.5f);
        p.Fill(shape, Vertical(body, Hex(0xFFF4D6), Hex(0xFFE3A3)));
        p.InnerShadow(shape, {{0, 2}, 5, Hex(0xC08A20, 0.35f)});
    });
}

}  // namespace

// Each field is assigned here under a key of its own, so a picture added to MenuPictures needs a
// line here too.
MenuPictures MakeMenuPictures() {
    MenuPictures m;
    m.backdrop = BackdropPicture();
    m.panel = PanelPicture("wf.menu.panel", kPanelPictureWidth, kPanelPictureHeight);
    // Same drawing as the panel but taller, 1564 units against 1300, and so under a separate key.
    m.smallPanel = PanelPicture("wf.menu.smallpanel", kPanelPictureWidth, kAccessibilityCardHeight);
    m.closeButton = CloseButtonPicture();
    m.rowButton = RowPicture("wf.menu.row", Hex(0xFFFFFF), Hex(0xE6EEFF), Hex(0xA9B8DD), true);
    // The rim colour has no effect on a flat row; the argument merely repeats the bottom colour.
    m.rowPlate = RowPicture("wf.menu.rowplate", Hex(0xEEF1F8), Hex(0xE6EAF3), Hex(0xE6EAF3), false);
    m.toggleOn = TogglePicture("wf.menu.toggleon", true);
    m.toggleOff = TogglePicture("wf.menu.toggleoff", false);
    m.soundIcon = IconPicture("wf.menu.sound", Hex(0x7CC6FF), Hex(0x3F7FE0), SpeakerGlyph);
    m.musicIcon = IconPicture("wf.menu.music", Hex(0xFF9BD0), Hex(0xE0508F), NoteGlyph);
    m.howToPlayIcon = IconPicture("wf.menu.howto", Hex(0x9BE59A), Hex(0x3AAE55), QuestionGlyph);
    m.shopIcon = IconPicture("wf.menu.shop", Hex(0xFFD766), Hex(0xF59E0B), CoinGlyph);
    m.rewardsIcon = IconPicture("wf.menu.rewards", Hex(0xC6A4FF), Hex(0x7D4FE0), MedalGlyph);
    m.accessibilityIcon = IconPicture("wf.menu.accessibility", Hex(0x8FD8E8), Hex(0x2E8FB0), FigureGlyph);
    m.tapIcon = IconPicture("wf.menu.tap", Hex(0xFFB38A), Hex(0xE8683A), TapGlyph);
    m.vibrationIcon = IconPicture("wf.menu.vibration", Hex(0xB9C4FF), Hex(0x5564D8), VibrationGlyph);
    m.shapesIcon = IconPicture("wf.menu.shapes", Hex(0xA8E6C8), Hex(0x2E9E6A), ShapesGlyph);
    m.calmIcon = IconPicture("wf.menu.calm", Hex(0xA9DDF5), Hex(0x3A8FC4), CalmGlyph);
    m.textSizeIcon = IconPicture("wf.menu.textsize", Hex(0x9EE6B8), Hex(0x2E9E62), TextSizeGlyph);
    m.videoButton = VideoButtonPicture("wf.menu.video", 0x6A2FC0, 0xB48CFF, 0x8052E8, true);
    m.videoButtonDisabled = VideoButtonPicture("wf.menu.videodisabled", 0x77778A, 0xC4C4D0, 0xA2A2B4, false);
    m.videoIcon = VideoIconPicture("wf.menu.videoicon", 0.95f, 0x8052E8);
    m.videoIconUnavailable = VideoIconPicture("wf.menu.novideoicon", 0.6f, 0x9A9AA8);
    m.priceRibbon = PriceRibbonPicture();
    return m;
}

}  // namespace wordfill
