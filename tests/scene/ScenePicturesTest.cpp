// The pictures drawn by code look as the game needs: fifteen medals that can be told apart, a
// grey placeholder, calm backgrounds that are light where the captions are, and board looks that
// differ clearly from each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/raster/PictureRasterising.h"
#include "scene/Backgrounds.h"
#include "scene/GamePictures.h"
#include "scene/MedalPictures.h"
#include "scene/PictureDrawing.h"

namespace wordfill {
namespace {

// Holds one pixel's colour and opacity as shares of 1 instead of packed bytes. At fills it, and
// the measures below read it: Summarise averages one picture, Difference and ChangedShare compare
// two, and Saturation and Luminance judge a mean colour. The colour is not multiplied by the
// opacity here; each measure that needs the product multiplies by a itself.
struct Channels {
    float r = 0, g = 0, b = 0, a = 0;
};

// Unpacks one pixel: opacity sits in the top byte, then red, green and blue in the lowest. For
// example 0x80FF0000 gives a = 128/255, about 0.5, with r = 1 and g = b = 0.
Channels At(const PixelImage& image, int x, int y) {
    const uint32_t p = image.At(x, y);
    return {float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f, float(p & 0xFF) / 255.0f,
            float(p >> 24) / 255.0f};
}

// The mean colour of the visible pixels (weighted by their opacity) and the share of the picture
// they cover.
struct Summary {
    Channels mean;
    float coverage = 0;
};

// Takes rows rowFrom up to but not including rowTo; a negative rowTo means down to the last row.
// The range must hold at least one row, because the coverage divides by its pixel count.
Summary Summarise(const PixelImage& image, int rowFrom = 0, int rowTo = -1) {
    if (rowTo < 0) rowTo = image.height;
    Summary s;
    double weight = 0, r = 0, g = 0, b = 0;
    for (int y = rowFrom; y < rowTo; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Channels c = At(image, x, y);
            // Opacity is the weight, so a faint edge pixel counts little towards the mean and a
            // fully transparent one not at all, whatever colour it stores.
            weight += c.a;
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
        }
    }
    const double pixels = double(image.width) * double(rowTo - rowFrom);
    // Coverage is the average opacity, not a count of touched pixels: a picture that is half
    // opaque all over scores 0.5, the same as one that is solid on half its area.
    s.coverage = float(weight / pixels);
    // With nothing visible there is no mean to take, so it stays at its zeros, opacity included,
    // and the division by zero is avoided.
    if (weight > 0) s.mean = {float(r / weight), float(g / weight), float(b / weight), 1.0f};
    return s;
}

// The mean difference of two pictures of the same size, premultiplied, 0 (same) to 1.
float Difference(const PixelImage& a, const PixelImage& b) {
    // Multiplying by opacity makes the hidden colour of transparent pixels irrelevant. Opaque
    // white against nothing differs by 1 in all four channels and scores 1; opaque black against
    // nothing differs in opacity alone and scores 0.25. The loops follow the size of a, so b must
    // have the same size.
    double sum = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Channels p = At(a, x, y), q = At(b, x, y);
            sum += std::fabs(p.r * p.a - q.r * q.a) + std::fabs(p.g * p.a - q.g * q.a) +
                   std::fabs(p.b * p.a - q.b * q.a) + std::fabs(p.a - q.a);
        }
    }
    return float(sum / (4.0 * a.width * a.height));
}

// The share of pixels that differ visibly (by more than `threshold` in some channel).
float ChangedShare(const PixelImage& a, const PixelImage& b, float threshold = 0.1f) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Channels p = At(a, x, y), q = At(b, x, y);
            // The largest single channel decides, so a pixel that changes strongly in just one
            // colour counts as changed. Counting pixels instead of averaging keeps a small but
            // clear detail from being diluted by the large area that stays the same.
            const float most = std::max({std::fabs(p.r * p.a - q.r * q.a), std::fabs(p.g * p.a - q.g * q.a),
                                         std::fabs(p.b * p.a - q.b * q.a), std::fabs(p.a - q.a)});
            if (most > threshold) ++changed;
        }
    }
    return float(changed) / float(a.width * a.height);
}

// The spread between the strongest and the weakest channel: 0 for any grey, and 0.3 for a colour
// such as (0.8, 0.6, 0.5).
float Saturation(const Channels& c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    return high - low;
}

// Weights the channels by how bright they look to the eye. The weights add up to 1, so white gives
// 1, while pure green gives 0.7152 and pure blue only 0.0722. They are applied to the channel
// values as stored, with no gamma step before.
float Luminance(const Channels& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(MedalPictures, FifteenMedalsThatDifferFromEachOtherAndFromThePlaceholder) {
    const MedalPictures medals = MakeMedalPictures();
    // These checks stop the test on failure, since the code below dereferences the placeholder and
    // uses one index for both the drawings and the large medals.
    ASSERT_EQ(medals.large.size(), 15u);
    ASSERT_EQ(medals.small.size(), 15u);
    ASSERT_NE(medals.empty, nullptr);
    std::vector<PixelImage> drawn;
    for (const PicturePtr& medal : medals.large) {
        drawn.push_back(drawing::Render(*medal, 50, 60));
        const Summary s = Summarise(drawn.back());
        EXPECT_GT(s.coverage, 0.25f) << medal->key;
        EXPECT_GT(Saturation(s.mean), 0.08f) << medal->key;  // metal and ribbon, not grey
    }
    // Each pair is compared once. At 50 by 60 there are 3000 pixels, so more than 60 of them must
    // change by over a tenth in some channel.
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            // Told apart at a glance: their stars, metal, ribbon or laurels change a good part of them.
            EXPECT_GT(ChangedShare(drawn[i], drawn[j]), 0.02f)
                << medals.large[i]->key << " vs " << medals.large[j]->key;
        }
    }
    const PixelImage empty = drawing::Render(*medals.empty, 50, 60);
    // This bound lies above the 0.08 that each medal must exceed, so saturation alone does not
    // separate the placeholder from a dull medal; the comparison in the next line does.
    EXPECT_LT(Saturation(Summarise(empty).mean), 0.12f);
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_GT(Difference(drawn[i], empty), 0.02f) << i;
}

TEST(MedalPictures, LargeAndSmallShowTheSameMedalUnderTheirOwnKeys) {
    const MedalPictures medals = MakeMedalPictures();
    std::set<std::string> keys;
    for (size_t i = 0; i < medals.large.size(); ++i) {
        keys.insert(medals.large[i]->key);
        keys.insert(medals.small[i]->key);
        EXPECT_LT(medals.small[i]->width, medals.large[i]->width);
        // Both are drawn at 40 by 48, which takes their different sizes out of the comparison. The
        // limit amounts to identical pixels: one channel of one opaque pixel off by one step of
        // 255 gives about 0.0000005, and two such steps already exceed it.
        EXPECT_LT(
            Difference(drawing::Render(*medals.large[i], 40, 48), drawing::Render(*medals.small[i], 40, 48)),
            1e-6f);
    }
    // 15 large and 15 small keys; a key used twice would collapse in the set and lower the count.
    EXPECT_EQ(keys.size(), 30u);
}

TEST(Backgrounds, CalmDistinctAndLightAtTheTop) {
    const std::vector<PicturePtr> backgrounds = MakeBackgroundPictures();
    ASSERT_GE(backgrounds.size(), 5u);
    std::vector<PixelImage> drawn;
    for (const PicturePtr& background : backgrounds) {
        EXPECT_FLOAT_EQ(background->width, background_art::kWidth);
        EXPECT_FLOAT_EQ(background->height, background_art::kHeight);
        // At 64 rows, the 16 rows measured below are the top quarter of the picture.
        drawn.push_back(drawing::Render(*background, 36, 64));
        const Summary whole = Summarise(drawn.back());
        EXPECT_GT(whole.coverage, 0.99f) << background->key;  // opaque: nothing shows through
        // Light where the top bar's dark captions are, and soft (little saturation) overall.
        EXPECT_GT(Luminance(Summarise(drawn.back(), 0, 16).mean), 0.8f) << background->key;
        EXPECT_LT(Saturation(whole.mean), 0.3f) << background->key;
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            // Both pictures are practically opaque, so opacity adds next to nothing to the sum and
            // the three colours have to carry it: they must differ by roughly 0.013 on average, a
            // little over 3 steps of 255.
            EXPECT_GT(Difference(drawn[i], drawn[j]), 0.01f)
                << backgrounds[i]->key << " vs " << backgrounds[j]->key;
        }
    }
}

// The backgrounds are drawn at a share of their shown size and enlarged; they must look the same
// as drawn in full.
TEST(Backgrounds, DrawnSmallerAndEnlargedTheyLookTheSame) {
    for (const PicturePtr& background : MakeBackgroundPictures()) {
        // The share must lie above 0 and up to 1. The stricter check further down also rules out
        // 1, with which there would be no smaller drawing to compare.
        ASSERT_GT(background->rasterScale, 0.0f) << background->key;
        ASSERT_LE(background->rasterScale, 1.0f) << background->key;
        const int width = 540, height = 960;
        const PixelImage full = drawing::Render(*background, width, height);
        ASSERT_LT(background->rasterScale, 1.0f) << background->key << " is soft and cheaper drawn smaller";
        // This goes through the reduced drawing and enlarging, while the full picture above is
        // drawn directly at the target size. The sizes are asserted next because both images are
        // read with the same x and y.
        const PixelImage soft = RasterisePicture(*background, width, height);
        ASSERT_EQ(soft.width, width);
        ASSERT_EQ(soft.height, height);
        int worst = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Shifts 0, 8, 16 and 24 pick blue, green, red and opacity. The worst byte is kept
                // as well as the mean, because one visible seam would vanish in an average over
                // 518400 pixels.
                for (int shift = 0; shift < 32; shift += 8) {
                    const int a = int((full.At(x, y) >> shift) & 0xFF), b = int((soft.At(x, y) >> shift) & 0xFF);
                    worst = std::max(worst, std::abs(a - b));
                }
            }
        }
        // An average of 0.001 is about a quarter of one step of 255.
        EXPECT_LT(Difference(full, soft), 0.001f) << background->key;
        // A shape's soft edge moves by a fraction of a pixel; nothing sharp enough to show it.
        EXPECT_LE(worst, 16) << background->key;
    }
}

TEST(BoardPictures, TheFiveLooksOfATileDifferClearly) {
    const GamePictures pictures = MakeGamePictures();
    const std::vector<std::pair<std::string, PicturePtr>> looks = {
        {"loose", pictures.playableTile},
        {"empty", pictures.emptySquare},
        {"placeable", pictures.emptySquarePlaceable},
        {"letter", pictures.letterSquare},
        {"completed", pictures.completedTile},
        {"hint", pictures.hintTile},
    };
    std::vector<PixelImage> drawn;
    for (const auto& [name, look] : looks) {
        ASSERT_NE(look, nullptr) << name;
        drawn.push_back(drawing::Render(*look, 38, 38));
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            EXPECT_GT(Difference(drawn[i], drawn[j]), 0.04f) << looks[i].first << " vs " << looks[j].first;
        }
    }
    const Summary loose = Summarise(drawn[0]);
    const Summary empty = Summarise(drawn[1]);
    const Summary letter = Summarise(drawn[3]);
    const Summary completed = Summarise(drawn[4]);
    EXPECT_GT(loose.mean.r, loose.mean.b + 0.2f);          // warm
    EXPECT_GT(completed.mean.g, completed.mean.r + 0.1f);  // green: done
    EXPECT_GT(completed.mean.g, completed.mean.b + 0.1f);
    EXPECT_GT(Luminance(letter.mean), 0.85f);          // a flat light tile
    EXPECT_LT(Luminance(empty.mean), 0.45f);  // a deep inset, unlike the light letter squares
    // Letters are dark; every look leaves them readable.
    for (size_t i : {0u, 3u, 4u}) EXPECT_GT(Luminance(Summarise(drawn[i]).mean), 0.45f) << looks[i].first;
}

// WCAG contrast of two colours (sRGB, opaque).
float ContrastRatio(const Channels& a, const Channels& b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](const Channels& c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Channels Over(const Channels& top, const Channels& below) {
    return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
            top.b * top.a + below.b * (1 - top.a), 1.0f};
}

// An empty square reads as a place to fill wherever the board lies on any background: its fill or
// its rim stands out from every background pixel there by at least 3:1.
TEST(BoardPictures, EmptySquaresStandOutFromEveryBackground) {
    const GamePictures pictures = MakeGamePictures();
    const PixelImage square = drawing::Render(*pictures.emptySquare, 96, 96);
    const Channels fill = At(square, 48, 52);
    const Channels rim = At(square, 17, 48);
    ASSERT_GT(fill.a, 0.8f);
    ASSERT_GT(rim.a, 0.8f);
    float weakest = 100.0f;
    for (const PicturePtr& background : MakeBackgroundPictures()) {
        const PixelImage drawn = drawing::Render(*background, 72, 128);
        // The board covers the middle of the picture on every screen class.
        for (int y = 128 * 15 / 100; y < 128 * 85 / 100; ++y) {
            for (int x = 72 * 15 / 100; x < 72 * 85 / 100; ++x) {
                const Channels below = At(drawn, x, y);
                const float best = std::max(ContrastRatio(Over(fill, below), below), ContrastRatio(Over(rim, below), below));
                weakest = std::min(weakest, best);
                ASSERT_GE(best, 3.0f) << background->key << " at " << x << "," << y;
            }
        }
    }
    RecordProperty("weakest_contrast", std::to_string(weakest));
    std::printf("weakest contrast of an empty square: %.2f:1\n", weakest);
}

TEST(GamePictures, EveryPictureHasItsOwnKeyAndDraws) {
    const GamePictures p = MakeGamePictures();
    const std::vector<PicturePtr> all = {p.playableTile,
                                         p.emptySquare,
                                         p.emptySquarePlaceable,
                                         p.letterSquare,
                                         p.completedTile,
                                         p.hintTile,
                                         p.star,
                                         p.coin,
                                         p.fingerHand,
                                         p.confetti,
                                         p.sparkle,
                                         p.coinsUnderlay,
                                         p.coinIcon,
                                         p.shopPlus,
                                         p.settingsGear,
                                         p.askFriend,
                                         p.hintButton,
                                         p.lamp,
                                         p.lampGlow,
                                         p.priceBadge,
                                         p.logoEmblem,
                                         p.logoEmblemLatin,
                                         p.logoRibbon,
                                         p.playButton,
                                         p.menuPanel,
                                         p.completedBanner,
                                         p.checkMarkRound,
                                         p.checkMarkBurst,
                                         p.nextButton,
                                         p.rewardsPanel};
    std::set<std::string> keys;
    for (const PicturePtr& picture : all) {
        ASSERT_NE(picture, nullptr);
        keys.insert(picture->key);
        EXPECT_GT(picture->width, 0.0f) << picture->key;
        EXPECT_GT(picture->height, 0.0f) << picture->key;
        EXPECT_GT(Summarise(drawing::Render(*picture, 24, 24)).coverage, 0.02f) << picture->key;
    }
    EXPECT_EQ(keys.size(), all.size());
    // The two check marks of the level-completed menu can be told apart.
    EXPECT_GT(
        Difference(drawing::Render(*p.checkMarkRound, 40, 40), drawing::Render(*p.checkMarkBurst, 40, 40)),
        0.05f);
}

}  // namespace
}  // namespace wordfill
