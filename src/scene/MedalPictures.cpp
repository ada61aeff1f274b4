/*
 * Draws a medal for every rank and grade, each at two sizes, plus a grey one for an empty place.
 * MakeMedalPictures walks the ranks and grades and gives MakePicture a routine for each; the
 * routine looks up the rank's colours and paints from back to front: ribbon, laurels, disc, stars,
 * crown. Later layers cover earlier ones, so the order of these calls matters. The drawing helpers
 * share one design space, with y growing downwards, and one disc centre and radius.
 */
#include "scene/MedalPictures.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "scene/PictureDrawing.h"

namespace wordfill {

using namespace drawing;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Medals are drawn in a 100 × 120 design space: the ribbon above, the disc below.
constexpr float kDesignWidth = 100.0f;
constexpr float kDesignHeight = 120.0f;
constexpr Point kDiscCenter{50.0f, 78.0f};
constexpr float kDiscRadius = 30.0f;

// The values are used as indexes into the table in LookOf, so both must keep the same order.
enum class Rank { Bronze, Silver, Gold, Master, King };

struct Metal {
    Rgba light;
    Rgba mid;
    Rgba dark;
};

struct RankLook {
    const char* name;
    Metal metal;
    Rgba ribbon;
    Rgba stripe;
};

const RankLook& LookOf(Rank rank) {
    static const RankLook looks[] = {
        {"bronze", {Hex(0xF6C08E), Hex(0xCD7F32), Hex(0x87461A)}, Hex(0x3E7BD8), Hex(0xFFFFFF)},
        {"silver", {Hex(0xFBFDFF), Hex(0xC3CBD7), Hex(0x7A8496)}, Hex(0xE0455C), Hex(0xFFFFFF)},
        {"gold", {Hex(0xFFF4B0), Hex(0xF5C033), Hex(0xA87200)}, Hex(0x2FA24A), Hex(0xFFE066)},
        {"master", {Hex(0xEBD6FF), Hex(0xA46BF0), Hex(0x55279E)}, Hex(0x35A7C9), Hex(0xFFE066)},
        {"king", {Hex(0xFFB0BC), Hex(0xE0264A), Hex(0x7E0D26)}, Hex(0x1F2E7A), Hex(0xFFD23C)},
    };
    return looks[static_cast<int>(rank)];
}

// Two straps meeting behind the disc; each carries one stripe per grade, so the grade shows on
// the ribbon as well as in the stars.
void DrawRibbon(Painter& p, Rgba color, Rgba stripe, int grade) {
    const Path left = Path::Polygon({{24, 2}, {44, 2}, {58, 52}, {38, 52}});
    const Path right = Path::Polygon({{56, 2}, {76, 2}, {62, 52}, {42, 52}});
    p.DropShadow(left, {{0, 1.5f}, 3, {0, 0, 0.2f, 0.3f}});
    const float width = 3.2f;
    const float spacing = 5.0f;
    // Centres the left edges of the stripes on 10: a single stripe starts at 10, three start at 5,
    // 10 and 15.
    const float first = 10.0f - spacing * float(grade - 1) * 0.5f;
    p.Fill(right, color.Lighter(-0.18f));
    for (int i = 0; i < grade; ++i) {
        const float x = first + spacing * float(i);
        // Along the right strap, mirrored: from (76 - x, 2) down to (62 - x * 0.7, 50).
        p.Fill(Path::Polygon(
                   {{76 - x - width, 2}, {76 - x, 2}, {62 - x * 0.6f, 50}, {62 - x * 0.6f - width, 50}}),
               stripe.WithAlpha(0.85f));
    }
    p.Fill(left, color);
    for (int i = 0; i < grade; ++i) {
        const float x = first + spacing * float(i);
        // The factor 0.6 brings the stripes closer together towards the disc: edges 5 apart at the
        // top end 3 apart. For x = 10 the left edge runs from 34 at the top to 44 at the bottom.
        p.Fill(Path::Polygon(
                   {{24 + x, 2}, {24 + x + width, 2}, {38 + x * 0.6f + width, 50}, {38 + x * 0.6f, 50}}),
               stripe.WithAlpha(0.9f));
    }
    // The bar spans x = 36 to 64 and hides the strap ends, which lie between 38 and 62; the disc
    // later covers its lower part.
    p.Fill(Path::RoundedRect({36, 46, 28, 9}, 3.0f), color.Lighter(-0.3f));
}

void DrawLaurels(Painter& p, Rgba leaf) {
    // Leaves from the bottom of the disc up along both sides.
    const float radius = kDiscRadius + 6.0f;
    for (int i = 0; i < 6; ++i) {
        // The angles run from 0.58 to 1.03 of a half turn. As y grows downwards, the first leaf
        // lies near the bottom of the disc, about 35 below its centre, and the last about 3 above
        // the centre; side then mirrors each leaf to the other half.
        const float angle = kPi * (0.58f + 0.09f * float(i));
        const float dx = std::cos(angle) * radius;
        const float dy = std::sin(angle) * radius;
        for (const float side : {1.0f, -1.0f}) {
            const Point at{kDiscCenter.x + side * dx, kDiscCenter.y + dy};
            p.Fill(Path::Ellipse(at, 4.2f, 4.2f), leaf);
            p.Fill(Path::Ellipse({at.x, at.y - 1.0f}, 2.4f, 1.3f), leaf.Lighter(0.35f));
        }
    }
}

void DrawCrown(Painter& p, const Metal& gold) {
    // The base comes out at y = 50, 2 units inside the top of the disc, so no gap shows under the
    // crown; the middle tip reaches up to 30.
    const float base = kDiscCenter.y - kDiscRadius + 2.0f;
    const Path crown = Path::Polygon({{36, base},
                                      {34, base - 16},
                                      {42, base - 8},
                                      {50, base - 20},
                                      {58, base - 8},
                                      {66, base - 16},
                                      {64, base}});
    p.DropShadow(crown, {{0, 1.5f}, 2.5f, {0.3f, 0.1f, 0.0f, 0.35f}});
    p.Fill(crown, Vertical({34, base - 20, 32, 20}, gold.light, gold.mid));
    p.Bevel(crown, 1.2f, {1, 1, 1, 0.7f}, gold.dark.WithAlpha(0.5f));
    for (const float x : {34.0f, 50.0f, 66.0f}) {
        p.Fill(Path::Circle({x, x == 50.0f ? base - 20.0f : base - 16.0f}, 2.4f), Hex(0xFFFFFF));
    }
    p.Fill(Path::Circle({50, base - 6}, 2.6f), Hex(0x2F6BE8));
}

void DrawDisc(Painter& p, Rank rank, const Metal& metal) {
    const Point c = kDiscCenter;
    const float r = kDiscRadius;
    // The inner radius of the rays, 28, is smaller than the rim's 30, so they grow out from behind
    // the disc without a gap.
    if (rank == Rank::Gold) {
        // A sunburst behind the gold disc.
        const Path rays = Path::Star(c, 14, r + 9.0f, r - 2.0f);
        p.Fill(rays, Vertical({c.x - r - 9, c.y - r - 9, 2 * r + 18, 2 * r + 18}, metal.light, metal.mid));
    }
    // Silver gets a scalloped edge, a 28-pointed star swinging between radius 28.5 and 31.5; the
    // other ranks keep a plain circle.
    const Path rim = rank == Rank::Silver ? Path::Star(c, 28, r + 1.5f, r - 1.5f) : Path::Circle(c, r);
    p.DropShadow(rim, {{0, 2.5f}, 4, {0.1f, 0.05f, 0.15f, 0.4f}});
    p.Fill(rim, Vertical({c.x - r, c.y - r, 2 * r, 2 * r}, metal.mid, metal.dark));
    const Path face = Path::Circle(c, r * 0.8f);
    p.Fill(face, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.2f, r * 1.2f,
                               {{0.0f, metal.light}, {0.6f, metal.mid}, {1.0f, metal.dark}}));
    p.InnerShadow(face, {{0, 1.5f}, 2.5f, metal.dark.WithAlpha(0.6f)});
    p.Fill(RoundedFrame({c.x - r * 0.68f, c.y - r * 0.68f, r * 1.36f, r * 1.36f}, r * 0.68f, 0.9f),
           metal.light.WithAlpha(0.7f));
    p.Bevel(rim, 1.6f, {1, 1, 1, 0.65f}, {0, 0, 0, 0.2f});
    if (rank == Rank::Master) {
        const Path gem = Path::Polygon({{50, c.y - 14}, {61, c.y - 5}, {50, c.y + 3}, {39, c.y - 5}});
        p.Fill(gem, Vertical({39, c.y - 14, 22, 17}, Hex(0xE6FBFF), Hex(0x5AC8E8)));
        p.Fill(Path::Polygon({{50, c.y - 14}, {55, c.y - 5}, {50, c.y + 3}}), Hex(0xFFFFFF, 0.45f));
    }
}

// One large star, two side by side, or three on an arc.
void DrawGradeStars(Painter& p, int grade, Rank rank) {
    // Master stars are centred on y = 86 instead of 79, which leaves more of the gem visible above
    // them.
    const float y = kDiscCenter.y + (rank == Rank::Master ? 8.0f : 1.0f);
    struct Place {
        float dx, dy, radius;
    };
    const std::vector<Place> places = grade == 1 ? std::vector<Place>{{0, 0, 11.5f}}
                                      : grade == 2
                                          ? std::vector<Place>{{-9, 0, 9.0f}, {9, 0, 9.0f}}
                                          : std::vector<Place>{{-14, 4, 7.5f}, {0, -5, 8.5f}, {14, 4, 7.5f}};
    for (const Place& place : places) {
        const Point at{kDiscCenter.x + place.dx, y + place.dy};
        const Path star = Path::Star(at, 5, place.radius, place.radius * 0.43f);
        p.DropShadow(star, {{0, 1}, 1.5f, {0, 0, 0, 0.35f}});
        p.Fill(star, Hex(0xFFFFFF));
        p.Fill(Path::Star(at, 5, place.radius * 0.64f, place.radius * 0.27f), Hex(0xFFE066));
    }
}

DrawRoutine MedalRoutine(Rank rank, int grade) {
    // Rank and grade are captured by value, so the routine stays valid after this function
    // returns. The two float arguments go unused because the drawing keeps to the fixed design
    // space.
    return [rank, grade](Painter& p, float, float) {
        const RankLook& look = LookOf(rank);
        DrawRibbon(p, look.ribbon, look.stripe, grade);
        if (rank == Rank::Master || rank == Rank::King) DrawLaurels(p, Hex(0x3C9A4A));
        DrawDisc(p, rank, look.metal);
        DrawGradeStars(p, grade, rank);
        if (rank == Rank::King) DrawCrown(p, LookOf(Rank::Gold).metal);
    };
}

// Repeats the strap outlines of DrawRibbon and uses the same disc, so an empty place lines up with
// an earned medal; a change to the straps has to be made in both.
DrawRoutine EmptyMedalRoutine() {
    return [](Painter& p, float, float) {
        const Rgba grey = Hex(0x9AA3B5, 0.55f);
        p.Fill(Path::Polygon({{24, 2}, {44, 2}, {58, 52}, {38, 52}}), grey);
        p.Fill(Path::Polygon({{56, 2}, {76, 2}, {62, 52}, {42, 52}}), grey.Lighter(-0.1f));
        const Path disc = Path::Circle(kDiscCenter, kDiscRadius);
        p.Fill(disc, Hex(0xC9CFDB, 0.7f));
        p.InnerShadow(disc, {{0, 2.5f}, 4, Hex(0x5E6678, 0.45f)});
        p.Fill(Path::Star(kDiscCenter, 5, 13.0f, 5.5f), Hex(0xFFFFFF, 0.6f));
    };
}

}  // namespace

MedalPictures MakeMedalPictures() {
    MedalPictures medals;
    constexpr Rank ranks[] = {Rank::Bronze, Rank::Silver, Rank::Gold, Rank::Master, Rank::King};
    for (const Rank rank : ranks) {
        // Grades run inside ranks, so a medal's index in both lists is rank * 3 + grade - 1: gold
        // 2 lands at 2 * 3 + 1 = 7.
        for (int grade = 1; grade <= 3; ++grade) {
            const std::string name = std::string(LookOf(rank).name) + std::to_string(grade);
            medals.large.push_back(MakePicture("wf.medal." + name, 300, 360, kDesignWidth, kDesignHeight,
                                               MedalRoutine(rank, grade)));
            medals.small.push_back(MakePicture("wf.medal.small." + name, 150, 180, kDesignWidth,
                                               kDesignHeight, MedalRoutine(rank, grade)));
        }
    }
    medals.empty = MakePicture("wf.medal.empty", 150, 180, kDesignWidth, kDesignHeight, EmptyMedalRoutine());
    return medals;
}

}  // namespace wordfill
