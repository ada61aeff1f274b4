/*
 * Builds pictures as drawing recipes: each public function wraps a lambda in a Picture, and
 * nothing is painted until that lambda runs on a pixel image. Lengths inside a recipe are
 * fractions of the picture's width or height, so shapes keep their proportions at any size. Y
 * grows downwards, and raised shapes are painted back to front: shadow, fills, then the bevel.
 * Colours and looks are captured by value, so a recipe does not depend on the caller's variables.
 */
#include "scene/SceneArt.h"

#include <cmath>
#include <numbers>

#include "engine/raster/Painter.h"

namespace wordfill::art {
namespace {

using raster::Paint;
using raster::Painter;
using raster::Path;
using raster::Point;
using raster::Rect;
using raster::Shadow;

constexpr float kPi = std::numbers::pi_v<float>;

PicturePtr MakePicture(std::string key, float width, float height,
                       std::function<void(Painter&, float, float)> draw) {
    auto picture = std::make_shared<Picture>();
    picture->key = std::move(key);
    picture->width = width;
    picture->height = height;
    // The size is copied into the lambda, so drawing keeps using these units even if the Picture's
    // own fields change later. FitUnits maps them onto whatever pixel size the image has.
    picture->draw = [width, height, draw = std::move(draw)](PixelImage& image) {
        Painter painter(image);
        painter.FitUnits(width, height);
        draw(painter, width, height);
    };
    return picture;
}

Paint Vertical(const Rect& r, Rgba top, Rgba bottom) {
    return Paint::Linear({0, r.y}, top, {0, r.Bottom()}, bottom);
}

}  // namespace

PicturePtr Background(std::string key, float width, float height, Rgba top, Rgba bottom) {
    return MakePicture(std::move(key), width, height, [top, bottom](Painter& p, float w, float h) {
        p.Fill(Path::Rectangle({0, 0, w, h}), Vertical({0, 0, w, h}, top, bottom));
        // Large faint spots of light; placed by fractions so every aspect keeps the same mood.
        const Rgba light{1, 1, 1, 0.16f};
        const struct {
            float x, y, r;
        } spots[] = {
            {0.12f, 0.18f, 0.22f}, {0.92f, 0.34f, 0.16f}, {0.22f, 0.74f, 0.14f}, {0.84f, 0.86f, 0.24f}};
        for (const auto& s : spots) {
            // Positions scale with each side but the radius with the width alone, so the spots
            // stay round. At width 1000 the first has radius 220 around x = 120 and runs 100 units
            // off the left edge.
            const float radius = s.r * w;
            p.Fill(Path::Circle({s.x * w, s.y * h}, radius),
                   Paint::Radial({s.x * w, s.y * h}, radius, radius,
                                 {{0.0f, light}, {1.0f, light.WithAlpha(0.0f)}}));
        }
    });
}

PicturePtr LetterTile(std::string key, float size, const TileLook& look) {
    return MakePicture(std::move(key), size, size, [look](Painter& p, float w, float) {
        const float margin = w * 0.06f;
        // The face sits nearer the top to leave room for the shadow: at size 100 it runs from y =
        // 3.6 to 91.6, with 8.4 below.
        const Rect face{margin, margin * 0.6f, w - 2 * margin, w - 2 * margin};
        // The corner share applies to the face, not the whole tile: at size 100, 0.18 of 88 is
        // 15.84.
        const float radius = face.width * look.cornerRadius;
        const Path body = Path::RoundedRect(face, radius);
        p.DropShadow(body, {{0, w * 0.035f}, w * 0.06f, {0.15f, 0.1f, 0.2f, 0.28f}});
        // The rim: a slightly lower copy in the edge colour makes the tile look thick.
        const Rect rimRect{face.x, face.y + w * 0.025f, face.width, face.height};
        // The rim must be filled before the body, which then covers all of it but a strip at the
        // bottom, 2.5 units high at size 100.
        p.Fill(Path::RoundedRect(rimRect, radius), look.edge);
        p.Fill(body, Vertical(face, look.faceTop, look.faceBottom));
        p.Bevel(body, w * 0.035f, {1, 1, 1, 0.75f}, look.edge.WithAlpha(0.35f));
    });
}

PicturePtr TileSlot(std::string key, float size, Rgba fill) {
    return MakePicture(std::move(key), size, size, [fill](Painter& p, float w, float) {
        const float margin = w * 0.08f;
        const Rect face{margin, margin, w - 2 * margin, w - 2 * margin};
        const Path hollow = Path::RoundedRect(face, face.width * 0.18f);
        p.Fill(hollow, fill);
        // Shifted down, this shadow darkens the hollow's upper edge, which makes the square look
        // sunk.
        p.InnerShadow(hollow, {{0, w * 0.04f}, w * 0.07f, {0.1f, 0.12f, 0.3f, 0.35f}});
        // A thin light lip along the bottom, where the surface catches the light.
        p.InnerShadow(hollow, {{0, -w * 0.02f}, w * 0.02f, {1, 1, 1, 0.45f}});
    });
}

PicturePtr Coin(std::string key, float diameter) {
    return MakePicture(std::move(key), diameter, diameter, [](Painter& p, float w, float) {
        const Point c{w * 0.5f, w * 0.48f};
        const float r = w * 0.44f;
        p.DropShadow(Path::Circle(c, r), {{0, w * 0.03f}, w * 0.05f, {0.3f, 0.2f, 0, 0.3f}});
        p.Fill(Path::Circle(c, r),
               Paint::Linear({0, c.y - r}, Rgba::FromRgb(0xF2A900), {0, c.y + r}, Rgba::FromRgb(0xC77700)));
        // The smaller face leaves a ring of the first fill showing as the rim, from 0.8 r to r.
        const Path face = Path::Circle(c, r * 0.8f);
        // The highlight's centre lies up and to the left of the coin's, so the light seems to come
        // from there.
        p.Fill(face, Paint::Radial({c.x - r * 0.25f, c.y - r * 0.3f}, r * 1.1f, r * 1.1f,
                                   {{0.0f, Rgba::FromRgb(0xFFF3B0)},
                                    {0.55f, Rgba::FromRgb(0xFFD23F)},
                                    {1.0f, Rgba::FromRgb(0xF4A900)}}));
        p.InnerShadow(face, {{0, w * 0.02f}, w * 0.03f, Rgba::FromRgb(0xB36B00, 0.5f)});
        const Path star = Path::Star(c, 5, r * 0.48f, r * 0.22f);
        p.Fill(star, Rgba::FromRgb(0xFFF7D1, 0.95f));
        p.Bevel(Path::Circle(c, r), w * 0.02f, {1, 1, 1, 0.55f}, {0.5f, 0.3f, 0, 0.3f});
    });
}

PicturePtr Star(std::string key, float size, Rgba top, Rgba bottom) {
    return MakePicture(std::move(key), size, size, [top, bottom](Painter& p, float w, float) {
        const Point c{w * 0.5f, w * 0.53f};
        const Path star = Path::Star(c, 5, w * 0.44f, w * 0.2f);
        p.DropShadow(star, {{0, w * 0.03f}, w * 0.06f, {0.35f, 0.2f, 0.0f, 0.3f}});
        p.Fill(star, Paint::Linear({0, c.y - w * 0.44f}, top, {0, c.y + w * 0.4f}, bottom));
        p.Bevel(star, w * 0.03f, {1, 1, 1, 0.7f}, {0.55f, 0.3f, 0.0f, 0.35f});
    });
}

PicturePtr Pill(std::string key, float width, float height, Rgba top, Rgba bottom, bool shadow) {
    return MakePicture(std::move(key), width, height, [top, bottom, shadow](Painter& p, float w, float h) {
        // Without a shadow the pill fills the picture. With one, at height 100, the margin is 10
        // and the body spans y = 6 to 86, leaving 14 below.
        const float margin = shadow ? h * 0.1f : 0.0f;
        const Rect body{margin, margin * 0.6f, w - 2 * margin, h - 2 * margin};
        const Path pill = Path::RoundedRect(body, body.height * 0.5f);
        if (shadow) p.DropShadow(pill, {{0, h * 0.05f}, h * 0.12f, {0.1f, 0.1f, 0.25f, 0.3f}});
        p.Fill(pill, Vertical(body, top, bottom));
        p.Bevel(pill, body.height * 0.08f, {1, 1, 1, 0.55f}, {0, 0, 0, 0.18f});
    });
}

PicturePtr RoundButton(std::string key, float diameter, Rgba top, Rgba bottom, Rgba ring) {
    return MakePicture(std::move(key), diameter, diameter, [top, bottom, ring](Painter& p, float w, float) {
        const Point c{w * 0.5f, w * 0.47f};
        const float r = w * 0.42f;
        p.DropShadow(Path::Circle(c, r), {{0, w * 0.03f}, w * 0.06f, {0.1f, 0.1f, 0.25f, 0.3f}});
        p.Fill(Path::Circle(c, r), ring);
        // At diameter 100 the ring's disc has radius 42 and the face 36.12, so 5.88 units of ring
        // stay visible.
        const Path face = Path::Circle(c, r * 0.86f);
        p.Fill(face, Paint::Linear({0, c.y - r}, top, {0, c.y + r}, bottom));
        p.Bevel(face, w * 0.03f, {1, 1, 1, 0.6f}, {0, 0, 0, 0.15f});
    });
}

PicturePtr Gear(std::string key, float size, Rgba color) {
    return MakePicture(std::move(key), size, size, [color](Painter& p, float w, float) {
        const Point c{w * 0.5f, w * 0.5f};
        Path teeth;
        for (int i = 0; i < 8; ++i) {
            // Eight teeth stand 45 degrees apart; i = 2 points straight down, since y grows
            // downwards.
            const float angle = kPi * 2.0f * float(i) / 8.0f;
            // Teeth start at 0.26 w, already within the ring, so no gap shows between the two.
            const Point from{c.x + std::cos(angle) * w * 0.26f, c.y + std::sin(angle) * w * 0.26f};
            const Point to{c.x + std::cos(angle) * w * 0.4f, c.y + std::sin(angle) * w * 0.4f};
            teeth.Append(Path::Line(from, to, w * 0.12f, true));
        }
        // Two fills: in one path the teeth, running the other way round, would cut into the ring.
        p.Fill(teeth, color);
        p.Fill(Path::Ring(c, w * 0.3f, w * 0.13f), color);
    });
}

PicturePtr PlayTriangle(std::string key, float size, Rgba color) {
    return MakePicture(std::move(key), size, size, [color](Painter& p, float w, float) {
        // The corners' average x is about 0.47 w, so the triangle looks centred though its box
        // spans 0.3 to 0.82.
        const Path triangle =
            Path::Polygon({{w * 0.3f, w * 0.2f}, {w * 0.82f, w * 0.5f}, {w * 0.3f, w * 0.8f}});
        p.DropShadow(triangle, {{0, w * 0.03f}, w * 0.05f, {0, 0, 0, 0.2f}});
        p.Fill(triangle, color);
    });
}

}  // namespace wordfill::art
