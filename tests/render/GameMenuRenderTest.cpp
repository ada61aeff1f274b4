// The level-completed menu as a player sees it at a medal level: the medal picture, its name and
// the coin amount are drawn where the menu puts them once the medal motion has settled.
#include <gtest/gtest.h>

#include "OffscreenRender.h"
#include "SdlTestSupport.h"
#include "engine/RectTransform.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "scenario/ScenarioFixture.h"

namespace wordfill {
namespace {

class GameMenuRenderTest : public testing::ScenarioFixture {
protected:
    PixelImage Render() {
        testing::HeadlessSdl();
        FontLibrary fonts;
        const char* path = std::getenv("WORDFILL_SAVE_RENDER");
        return testing::RenderOffscreen(session->scene(), fonts, path ? path : "");
    }

    // How many pixels inside an element's rectangle differ clearly from the colour at its centre's
    // left edge outside it: a drawn picture or text has many.
    static int DistinctPixels(const PixelImage& image, const GameObject& element, uint32_t backdrop) {
        const Rect rect = element.GetComponent<RectTransform>()->ScreenRect();
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()) && y < image.height; ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()) && x < image.width; ++x) {
                if (x >= 0 && y >= 0 && testing::ChannelDistance(image.At(x, y), backdrop) > 60) ++count;
            }
        }
        return count;
    }
};

TEST_F(GameMenuRenderTest, AMedalLevelShowsItsMedalNameAndCoins) {
    PrepareStore("9999999999", 120);
    StartAtLevel(5);
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    const PixelImage shot = Render();
    GameObject* medal = game().RewardImage;
    GameObject* name = game().MedalName;
    GameObject* coins = game().CoinsRewardsAmountText;
    ASSERT_TRUE(medal && name && coins);
    EXPECT_TRUE(medal->IsActiveInHierarchy());
    EXPECT_EQ(medal->localScale.x, 1.0f) << "the medal motion brought the picture back to full size";
    EXPECT_EQ(name->GetComponent<UILabel>()->text, "бронзовая 1");
    // The menu card behind the medal: sample just beside the medal's rectangle.
    const Rect rect = medal->GetComponent<RectTransform>()->ScreenRect();
    const uint32_t card = shot.At(static_cast<int>(rect.x) - 4, static_cast<int>(rect.Center().y));
    const int medalPixels = DistinctPixels(shot, *medal, card);
    EXPECT_GT(medalPixels, static_cast<int>(rect.width * rect.height * 0.2f)) << "the medal picture is drawn";
    EXPECT_GT(DistinctPixels(shot, *name, card), 50) << "the medal name is drawn";
    EXPECT_GT(DistinctPixels(shot, *coins, card), 50) << "the coin amount is drawn";
}

}  // namespace
}  // namespace wordfill
