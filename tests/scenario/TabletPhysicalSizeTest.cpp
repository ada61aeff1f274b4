// How large the menus, the top bar and the bottom buttons come out on each device: on tablets a
// fixed physical size (millimetres from the device's dpi), on phones the size in proportion to the
// screen's width that the screen class's table gives; and where the menus' close buttons sit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "scenario/MenuScenarioFixture.h"
#include "ui/ScreenType.h"

namespace wordfill {
namespace {

struct SizedDevice {
    const char* name;
    int width;
    int height;
    float dpi;
    PlatformKind platform;
    ScreenType type;
    // Phones only: the canvas widths their class's table gives the menus and the game's UI, and
    // where it puts the close buttons.
    float menusCanvasWidth = 800.0f;
    float uiCanvasWidth = 800.0f;
    Vec2 closeButtonAt{};
};

void PrintTo(const SizedDevice& device, std::ostream* out) {
    *out << device.name;
}

// An element's length on the drawing sheet (1080 units across a phone) and the length in
// millimetres it is meant to have on every tablet.
struct Length {
    const char* element;
    bool height;  // its height, else its width
    float sheetUnits;
    float tabletMillimetres;
};

constexpr float kSheetToCanvas = 800.0f / 1080.0f;
constexpr float kMillimetresPerInch = 25.4f;

class TabletPhysicalSize : public testing::MenuScenarioFixture,
                           public ::testing::WithParamInterface<SizedDevice> {
  protected:
    void SetUp() override {
        const SizedDevice& d = GetParam();
        device.widthPixels = d.width;
        device.heightPixels = d.height;
        device.dpi = d.dpi;
        device.platform = d.platform;
        testing::MenuScenarioFixture::SetUp();
    }

    bool Tablet() const { return IsTabletClass(GetParam().type); }
    float Millimetres(float pixels) const { return pixels / GetParam().dpi * kMillimetresPerInch; }

    // Each length on screen: a tablet's within 3 % of its millimetres, a phone's within half a pixel
    // of its proportional size.
    void ExpectLengths(const std::vector<Length>& lengths, float phoneCanvasWidth) {
        for (const Length& length : lengths) {
            SCOPED_TRACE(length.element);
            GameObject* object = Named(length.element);
            ASSERT_NE(object, nullptr);
            const Rect r = ScreenRectOf(*object);
            const float pixels = length.height ? r.height : r.width;
            if (Tablet()) {
                EXPECT_NEAR(Millimetres(pixels), length.tabletMillimetres, 0.03f * length.tabletMillimetres);
            } else {
                const float proportional =
                    length.sheetUnits * kSheetToCanvas * float(GetParam().width) / phoneCanvasWidth;
                EXPECT_NEAR(pixels, proportional, 0.5f);
            }
        }
    }

    // The font size of a label on screen, in millimetres.
    float FontMillimetres(const std::string& name) {
        GameObject* object = Named(name);
        if (!object) return 0.0f;
        const auto* label = object->GetComponent<UILabel>();
        const auto* rect = object->GetComponent<RectTransform>();
        if (!label || !rect || rect->sizeDelta.y <= 0.0f) return 0.0f;
        // Its height is its own (the level caption stretches across the row).
        return Millimetres(label->fontSize * ScreenRectOf(*object).height / rect->sizeDelta.y);
    }

    static bool Contains(const Rect& r, Vec2 p) {
        return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
    }
};

TEST_P(TabletPhysicalSize, TheDeviceIsOfItsClass) {
    OnStartScreen();
    EXPECT_EQ(game().cheatLabelDeviceTypeIndicator, ShortCode(GetParam().type));
}

TEST_P(TabletPhysicalSize, TheTopBarAndTheBottomButtonsHaveTheirSize) {
    InGame();
    if (HasFatalFailure()) return;
    ExpectLengths({{"Button_Hint", true, 192.0f, 14.2f},
                   {"SettingsIcon", true, 104.0f, 7.7f},
                   {"CoinsUnderlay", false, 300.0f, 22.2f}},
                  GetParam().uiCanvasWidth);
    // The level caption's letters.
    const float caption = FontMillimetres("LevelsText");
    if (Tablet()) {
        EXPECT_NEAR(caption, 3.7f, 0.03f * 3.7f);
    } else {
        EXPECT_NEAR(caption,
                    Millimetres(50.0f * kSheetToCanvas * float(GetParam().width) / GetParam().uiCanvasWidth),
                    0.01f);
    }
    // Each drawn control of the row lies inside its press area.
    const Rect settingsPress = ScreenRectOf(*Named("SettingsButton"));
    const Rect gear = ScreenRectOf(*Named("SettingsIcon"));
    EXPECT_TRUE(Contains(settingsPress, gear.Center())) << "the gear lies outside its press area";
    EXPECT_TRUE(Contains(settingsPress, {gear.Center().x, gear.y + 1.0f}) &&
                Contains(settingsPress, {gear.Center().x, gear.YMax() - 1.0f}))
        << "the gear reaches out of its press area";
    const Rect shopPress = ScreenRectOf(*Named("OverlayShopButton"));
    EXPECT_TRUE(Contains(shopPress, ScreenRectOf(*Named("CoinsImage")).Center()));
    EXPECT_TRUE(Contains(shopPress, ScreenRectOf(*Named("ShopIconImage")).Center()));
}

TEST_P(TabletPhysicalSize, TheSettingsMenuHasItsSize) {
    InSettings();
    if (HasFatalFailure()) return;
    ExpectLengths({{"SettingsMenuHowToPlayButton", true, 176.0f, 13.0f},
                   {"SettingsMenuHowToPlayButton", false, 780.0f, 57.8f},
                   {"SettingsMenuCloseButtonFace", true, 124.0f, 9.2f}},
                  GetParam().menusCanvasWidth);
    const float title = FontMillimetres("SettingsMenu2Title");
    if (Tablet()) {
        EXPECT_NEAR(title, 4.4f, 0.03f * 4.4f);
    }
}

TEST_P(TabletPhysicalSize, TheLevelCompletedCardHasItsSize) {
    AtLevelCompleted();
    if (HasFatalFailure()) return;
    ExpectLengths(
        {{"GameOverNextButton", true, 196.0f, 14.5f}, {"GameOverMenuBackground", false, 920.0f, 68.1f}},
        GetParam().uiCanvasWidth);
}

// The one-time star bonus card keeps on tablets the size it has beside the menus on a phone: its
// canvas is designed 1080 units across, the menus' 800.
TEST_P(TabletPhysicalSize, TheStarBonusCardHasItsSize) {
    starBonusMetBefore = false;
    PrepareStore("0000000000", 120);
    store.remove("starexplanationshown");
    StartAtLevel(2);
    ASSERT_TRUE(game().isShowingStarExplanation);
    session->Step();
    const float pixels = ScreenRectOf(*game().StarExplanationCloseButton).height;
    if (Tablet()) {
        EXPECT_NEAR(Millimetres(pixels), 10.4f, 0.03f * 10.4f);
    } else {
        // Width and height blended, as the scene makes the canvas.
        const float factor =
            std::sqrt(float(GetParam().width) / 1080.0f * float(GetParam().height) / 1920.0f);
        EXPECT_NEAR(pixels, 190.0f * kSheetToCanvas * factor, 0.5f);
    }
}

// The rating dialog and the video stand-in are designed on the star card's canvas: they keep its
// unit, by millimetres on tablets and in proportion to the screen on phones.
TEST_P(TabletPhysicalSize, TheRatingDialogAndTheVideoStandInHaveTheStarCardsUnit) {
    InGame();
    GameObject* starCanvas = game().StarExplanation ? game().StarExplanation->Parent() : nullptr;
    ASSERT_NE(starCanvas, nullptr);
    const int w = GetParam().width;
    const int h = GetParam().height;
    const float starFactor = starCanvas->GetComponent<Canvas>()->ScaleFactorFor(w, h);
    for (const char* name : {"RatePromptCanvas", "AdOverlayCanvas"}) {
        SCOPED_TRACE(name);
        GameObject* object = Named(name);
        ASSERT_NE(object, nullptr);
        const float factor = object->GetComponent<Canvas>()->ScaleFactorFor(w, h);
        EXPECT_NEAR(factor, starFactor, 1e-4f * starFactor);
        if (!Tablet()) {
            EXPECT_NEAR(factor, std::sqrt(float(w) / 1080.0f * float(h) / 1920.0f), 1e-4f);
        }
    }
}

// A tablet's close button sits in its card's top right corner, wholly on the card drawn in the
// panel, close to both edges. A phone's stays where its class's table puts it.
TEST_P(TabletPhysicalSize, CloseButtonsAreAttachedToTheirCards) {
    struct Menu {
        const char* card;
        const char* closeButton;
        const char* title;
        std::function<void()> open;
    };
    const std::vector<Menu> menus = {
        {"SettingsMenuCard", "SettingsMenuCloseButton", "SettingsMenu2Title", [&] { InSettings(); }},
        {"ShopMenuCard", "ShopMenuCloseButton", "ShopMenuTitle", [&] { InShopFromSettings(); }},
        {"RewardsMenuCard", "RewardsMenuCloseButton", "RewardsMenuTitle", [&] { InRewards(); }},
        {"TutorialMenuCard", "TutorialMenuCloseButton", "TutorialMenuTitle", [&] { InTutorial(); }},
        {"AccessibilityMenuCard", "AccessibilityMenuCloseButton", "AccessibilityMenuTitle",
         [&] { InAccessibility(); }},
    };
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.card);
        Restart();
        ConnectAnalytics();
        menu.open();
        if (HasFatalFailure()) return;
        GameObject* close = Named(menu.closeButton);
        GameObject* card = Named(menu.card);
        ASSERT_NE(close, nullptr);
        ASSERT_NE(card, nullptr);
        if (!Tablet()) {
            const Vec2 at = close->GetComponent<RectTransform>()->anchoredPosition;
            EXPECT_FLOAT_EQ(at.x, GetParam().closeButtonAt.x);
            EXPECT_FLOAT_EQ(at.y, GetParam().closeButtonAt.y);
            continue;
        }
        const Rect rect = ScreenRectOf(*card);
        // The card drawn in the panel picture lies 24/920 in from its sides and 16/1300 below its top.
        const float right = rect.XMax() - rect.width * 24.0f / 920.0f;
        const float top = rect.y + rect.height * 16.0f / 1300.0f;
        const Rect face = ScreenRectOf(*close->Find(std::string(menu.closeButton) + "Face"));
        EXPECT_LE(face.XMax(), right + 0.5f) << "the face reaches off the card";
        EXPECT_GE(face.y, top - 0.5f) << "the face reaches off the card";
        EXPECT_LT(right - face.XMax(), 0.25f * face.width) << "the face is not at the right edge";
        EXPECT_LT(face.y - top, 0.25f * face.height) << "the face is not at the top edge";
        // Opened over the settings menu, a card hides the settings' close button with it.
        if (std::string(menu.card) == "TutorialMenuCard") {
            const Rect behind =
                ScreenRectOf(*game().SettingsMenuCloseButton->Find("SettingsMenuCloseButtonFace"));
            EXPECT_LE(behind.XMax(), right + 0.5f);
            EXPECT_GE(behind.y, top - 0.5f);
        }
        // The title stays clear of it.
        const Rect title = ScreenRectOf(*Named(menu.title));
        EXPECT_FALSE(title.x < face.XMax() && face.x < title.XMax() && title.y < face.YMax() &&
                     face.y < title.YMax());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, TabletPhysicalSize,
    ::testing::Values(
        SizedDevice{"ipad_9_7", 1536, 2048, 264, PlatformKind::IOS, ScreenType::ShortTablet},
        SizedDevice{"ipad_12_9", 2048, 2732, 264, PlatformKind::IOS, ScreenType::ShortTablet},
        SizedDevice{"android_10", 1200, 1920, 224, PlatformKind::Android, ScreenType::LongTablet},
        SizedDevice{"android_8", 800, 1280, 189, PlatformKind::Android, ScreenType::LongTablet},
        SizedDevice{"android_12_4", 1752, 2800, 266, PlatformKind::Android, ScreenType::LongTablet},
        SizedDevice{"short_phone",
                    640,
                    960,
                    326,
                    PlatformKind::Android,
                    ScreenType::ShortPhone,
                    850.0f,
                    930.0f,
                    {340.0f, 90.0f}},
        SizedDevice{"regular_phone",
                    1080,
                    1920,
                    420,
                    PlatformKind::Android,
                    ScreenType::RegularPhone,
                    800.0f,
                    800.0f,
                    {306.0f, 120.0f}},
        SizedDevice{"ultra_long_phone",
                    1080,
                    2340,
                    400,
                    PlatformKind::Android,
                    ScreenType::UltraLongPhone,
                    800.0f,
                    800.0f,
                    {300.0f, 198.0f}},
        SizedDevice{"notched_phone",
                    1125,
                    2436,
                    458,
                    PlatformKind::IOS,
                    ScreenType::UltraLongPhoneBezel,
                    800.0f,
                    800.0f,
                    {304.0f, 206.0f}}),
    [](const ::testing::TestParamInfo<SizedDevice>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wordfill
