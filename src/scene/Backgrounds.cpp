/*
 * Paints the full-screen backgrounds from code instead of loading image files. Each picture
 * function gives BackgroundPicture two gradient colours and a routine for its shapes; the gradient
 * is filled first and the shapes go over it. Most shapes come from shared helpers for glows, wavy
 * bands and clouds, placed by fractions of the width w and the height h. Heights grow downwards,
 * so y = 0 is the top edge.
 */
#include "scene/Backgrounds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "scene/PictureDrawing.h"

namespace wordfill {

using namespace drawing;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Drawn in a 720 × 1280 design space.
constexpr float kDesignWidth = background_art::kWidth * 100.0f;
constexpr float kDesignHeight = background_art::kHeight * 100.0f;

// Gradients and soft light: half the shown resolution, stretched, cannot be told from the full one
// and costs a quarter of it.
constexpr float kBackgroundRasterScale = 0.5f;

PicturePtr BackgroundPicture(std::string name, Rgba top, Rgba bottom, DrawRoutine shapes) {
    // The result of MakePicture is copied so that rasterScale can be set on an object of its own.
    // The drawing routine holds its colours and shapes by value, because it can outlive this call.
    auto picture = std::make_shared<Picture>(*MakePicture(
        "wf.background." + name, background_art::kWidth, background_art::kHeight, kDesignWidth, kDesignHeight,
        [top, bottom, shapes = std::move(shapes)](Painter& p, float w, float h) {
            p.Fill(Path::Rectangle({0, 0, w, h}), Vertical({0, 0, w, h}, top, bottom));
            shapes(p, w, h);
        }));
    picture->rasterScale = kBackgroundRasterScale;
    return picture;
}

void SoftSpot(Painter& p, Point center, float radius, Rgba color) {
    // The rim has the same colour at alpha 0, so the glow thins out without a visible edge or a
    // shift in hue.
    p.Fill(Path::Circle(center, radius),
           Paint::Radial(center, radius, radius, {{0.0f, color}, {1.0f, color.WithAlpha(0.0f)}}));
}

// A band from a wavy upper edge down to the bottom of the picture.
Path WaveBand(float w, float h, float baseY, float amplitude, float waves, float phase) {
    // Meadow's first band has a baseY of 921.6 and an amplitude of 32, so its edge swings between
    // about 890 and 954; 1.2 waves over a width of 720 make each wave 600 wide.
    std::vector<Point> outline;
    // At a width of 720 the points are 15 units apart, so the straight pieces between them pass
    // for a curve.
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const float x = w * float(i) / float(steps);
        outline.push_back(
            {x, baseY + amplitude * std::sin(phase + waves * 2.0f * kPi * float(i) / float(steps))});
    }
    outline.push_back({w, h});
    outline.push_back({0, h});
    return Path::Polygon(outline);
}

void Cloud(Painter& p, Point at, float size, float alpha) {
    const Rgba white{1, 1, 1, alpha};
    Path cloud = Path::Ellipse({at.x, at.y}, size * 1.3f, size * 0.5f);
    cloud.Append(Path::Circle({at.x - size * 0.45f, at.y - size * 0.25f}, size * 0.45f));
    cloud.Append(Path::Circle({at.x + size * 0.25f, at.y - size * 0.4f}, size * 0.6f));
    // One fill for the joined shapes keeps the alpha even; separate fills would make the overlaps
    // more opaque.
    p.Fill(cloud, white);
}

PicturePtr Morning() {
    return BackgroundPicture("morning", Hex(0xBFE3FF), Hex(0xFFEBD9), [](Painter& p, float w, float h) {
        SoftSpot(p, {w * 0.82f, h * 0.1f}, w * 0.42f, Hex(0xFFF6D8, 0.85f));
        Cloud(p, {w * 0.22f, h * 0.2f}, w * 0.12f, 0.55f);
        Cloud(p, {w * 0.7f, h * 0.33f}, w * 0.09f, 0.45f);
        Cloud(p, {w * 0.35f, h * 0.52f}, w * 0.07f, 0.3f);
        SoftSpot(p, {w * 0.2f, h * 0.9f}, w * 0.5f, Hex(0xFFFFFF, 0.35f));
    });
}

PicturePtr Meadow() {
    return BackgroundPicture("meadow", Hex(0xDDF4FF), Hex(0xEAF8D8), [](Painter& p, float w, float h) {
        SoftSpot(p, {w * 0.18f, h * 0.12f}, w * 0.38f, Hex(0xFFFBE0, 0.8f));
        // Later bands start lower and cover the foot of the earlier ones; being translucent, they
        // let the colours build up towards the bottom.
        p.Fill(WaveBand(w, h, h * 0.72f, h * 0.025f, 1.2f, 0.3f), Hex(0xCBEDBE, 0.8f));
        p.Fill(WaveBand(w, h, h * 0.8f, h * 0.03f, 0.9f, 2.0f), Hex(0xB2E3A6, 0.8f));
        p.Fill(WaveBand(w, h, h * 0.89f, h * 0.02f, 1.5f, 4.0f), Hex(0x9CD895, 0.75f));
    });
}

PicturePtr Lavender() {
    return BackgroundPicture("lavender", Hex(0xEFE7FF), Hex(0xFFE4F0), [](Painter& p, float w, float h) {
        const struct {
            float x, y, r, a;
        } spots[] = {{0.15f, 0.15f, 0.2f, 0.5f}, {0.85f, 0.25f, 0.14f, 0.45f}, {0.3f, 0.45f, 0.1f, 0.35f},
                     {0.75f, 0.6f, 0.22f, 0.4f}, {0.12f, 0.78f, 0.16f, 0.45f}, {0.6f, 0.9f, 0.12f, 0.4f},
                     {0.5f, 0.05f, 0.09f, 0.4f}};
        // The radius scales with the width alone, so the spots stay round: the first has its
        // centre at (108, 192) and a radius of 144.
        for (const auto& s : spots) SoftSpot(p, {s.x * w, s.y * h}, s.r * w, Hex(0xFFFFFF, s.a));
        SoftSpot(p, {w * 0.9f, h * 0.85f}, w * 0.35f, Hex(0xF7C6E0, 0.4f));
    });
}

PicturePtr Lagoon() {
    return BackgroundPicture("lagoon", Hex(0xE2F8FA), Hex(0xB9E6F1), [](Painter& p, float w, float h) {
        // Soft rays of light from the upper left.
        for (int i = 0; i < 4; ++i) {
            // The left edges run from 36 for the first ray to about 511 for the fourth. Each ray
            // leans right, widens from 57.6 to 144 and has faded out at 0.7 of the height, so its
            // lower edge does not show.
            const float x = w * (0.05f + 0.22f * float(i));
            p.Fill(Path::Polygon(
                       {{x, 0}, {x + w * 0.08f, 0}, {x + w * 0.5f, h * 0.7f}, {x + w * 0.3f, h * 0.7f}}),
                   Paint::Linear({0, 0}, Hex(0xFFFFFF, 0.22f), {0, h * 0.7f}, Hex(0xFFFFFF, 0.0f)));
        }
        p.Fill(WaveBand(w, h, h * 0.78f, h * 0.012f, 2.5f, 0.0f), Hex(0xA6DCEB, 0.55f));
        p.Fill(WaveBand(w, h, h * 0.85f, h * 0.014f, 2.0f, 1.5f), Hex(0x8FD0E4, 0.55f));
        p.Fill(WaveBand(w, h, h * 0.92f, h * 0.01f, 3.0f, 3.0f), Hex(0x7EC7DE, 0.5f));
    });
}

PicturePtr Dunes() {
    return BackgroundPicture("dunes", Hex(0xFFF5E1), Hex(0xFFDDBF), [](Painter& p, float w, float h) {
        SoftSpot(p, {w * 0.72f, h * 0.16f}, w * 0.3f, Hex(0xFFFFFF, 0.7f));
        p.Fill(Path::Circle({w * 0.72f, h * 0.16f}, w * 0.08f), Hex(0xFFF3D6, 0.9f));
        p.Fill(WaveBand(w, h, h * 0.7f, h * 0.04f, 0.7f, 0.8f), Hex(0xFFE6C8, 0.85f));
        p.Fill(WaveBand(w, h, h * 0.8f, h * 0.035f, 0.6f, 2.6f), Hex(0xFBD3AD, 0.8f));
        p.Fill(WaveBand(w, h, h * 0.9f, h * 0.03f, 0.8f, 4.4f), Hex(0xF5C497, 0.7f));
    });
}

PicturePtr MintRings() {
    return BackgroundPicture("mint", Hex(0xE8FFF6), Hex(0xD3EEFF), [](Painter& p, float w, float h) {
        const struct {
            float x, y, r;
        } rings[] = {{0.1f, 0.2f, 0.3f}, {0.95f, 0.45f, 0.4f}, {0.2f, 0.85f, 0.35f}, {0.7f, 0.08f, 0.18f}};
        for (const auto& r : rings) {
            p.Fill(Path::Ring({r.x * w, r.y * h}, r.r * w, r.r * w * 0.86f), Hex(0xFFFFFF, 0.4f));
            // At 0.8 of the ring's radius the glow ends short of the inner edge at 0.86 and leaves
            // the ring itself untouched.
            SoftSpot(p, {r.x * w, r.y * h}, r.r * w * 0.8f, Hex(0xFFFFFF, 0.25f));
        }
    });
}

}  // namespace

std::vector<PicturePtr> MakeBackgroundPictures() {
    // The order fixes each picture's index: Morning is 0 and MintRings is 5, so an insertion
    // shifts the pictures behind it.
    return {Morning(), Meadow(), Lavender(), Lagoon(), Dunes(), MintRings()};
}

}  // namespace wordfill
