// The layout of every screen class on one example device each and on more devices of every class:
// the class and its log line, the table's camera size, the board inside the view and below the top
// bar, the menus' titles and close buttons on screen and apart, the star coins landing on the coin
// icon, the buttons under the prepare area, and every touch target large enough for a finger.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "gameplay/gamecontroller.h"
#include "levels/BoardSize.h"
#include "levels/LevelHelper.h"
#include "scene/GameScene.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "support/PlatformFixture.h"
#include "ui/ScreenType.h"

namespace wordfill {
namespace {

constexpr float kHalfTile = 0.32f;

struct Device {
    int width;
    int height;
    float dpi;
    PlatformKind platform;
    ScreenType expected;
    const char* logName;
    float orthographicSize;
};

const std::vector<Device> kDevices = {
    {640, 960, 326, PlatformKind::Android, ScreenType::ShortPhone, "ShortPhone", 4.0f},
    {1080, 1920, 420, PlatformKind::Android, ScreenType::RegularPhone, "RegularPhone", 4.6f},
    {1080, 2340, 400, PlatformKind::Android, ScreenType::UltraLongPhone, "UltraLongPhone", 5.28f},
    {1125, 2436, 458, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "UltraLongPhoneBezel", 5.62f},
    {1536, 2048, 264, PlatformKind::Android, ScreenType::ShortTablet, "ShortTablet", 4.6f},
    {1200, 1920, 224, PlatformKind::Android, ScreenType::LongTablet, "LongTablet", 4.7f},
};

// More devices of every class, from the smallest phones to the largest tablets and unfolded
// foldables: the layout must hold on them too.
const std::vector<Device> kMoreDevices = {
    {480, 800, 240, PlatformKind::Android, ScreenType::ShortPhone, "ShortPhone", 4.0f},
    {320, 480, 163, PlatformKind::IOS, ScreenType::ShortPhone, "ShortPhone", 4.0f},
    {720, 1280, 320, PlatformKind::Android, ScreenType::RegularPhone, "RegularPhone", 4.6f},
    {750, 1334, 326, PlatformKind::IOS, ScreenType::RegularPhone, "RegularPhone", 4.6f},
    {1242, 2208, 401, PlatformKind::IOS, ScreenType::RegularPhone, "RegularPhone", 4.6f},
    {1440, 3200, 560, PlatformKind::Android, ScreenType::UltraLongPhone, "UltraLongPhone", 5.28f},
    {1080, 2400, 400, PlatformKind::Android, ScreenType::UltraLongPhone, "UltraLongPhone", 5.28f},
    {828, 1792, 326, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "UltraLongPhoneBezel", 5.62f},
    {1284, 2778, 458, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "UltraLongPhoneBezel", 5.62f},
    {768, 1024, 163, PlatformKind::Android, ScreenType::ShortTablet, "ShortTablet", 4.6f},
    {2048, 2732, 264, PlatformKind::IOS, ScreenType::ShortTablet, "ShortTablet", 4.6f},
    {1080, 2340, 476, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "UltraLongPhoneBezel", 5.62f},
    {1290, 2796, 460, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "UltraLongPhoneBezel", 5.62f},
    {1812, 2176, 374, PlatformKind::Android, ScreenType::ShortTablet, "ShortTablet", 4.6f},  // unfolded
    {1840, 2208, 380, PlatformKind::Android, ScreenType::ShortTablet, "ShortTablet", 4.6f},  // unfolded
    {800, 1280, 213, PlatformKind::Android, ScreenType::LongTablet, "LongTablet", 4.7f},
    {1600, 2560, 320, PlatformKind::Android, ScreenType::LongTablet, "LongTablet", 4.7f},
};

// Made-up devices of every plausible shape, size and density: phones 2.3 to 3.4 inches wide
// (iPhones from 1.9) with screens from 1.45 to 2.33 times as high as wide (the notched iPhones only
// come in one shape and are left to the list above), tablets from 1.15 to 1.8.
std::vector<Device> SweptDevices() {
    const float cameraSizes[] = {4.0f, 4.6f, 5.28f, 5.62f, 4.6f, 4.7f};
    const char* names[] = {"ShortPhone",          "RegularPhone", "UltraLongPhone",
                           "UltraLongPhoneBezel", "ShortTablet",  "LongTablet"};
    std::vector<Device> swept;
    for (int width : {480, 720, 1080, 1440}) {
        for (int step = 0; step * 0.05f <= 1.23f; ++step) {
            const float ratio = 1.1f + 0.05f * float(step);
            for (float dpi : {160.0f, 240.0f, 320.0f, 420.0f, 560.0f}) {
                for (PlatformKind platform : {PlatformKind::Android, PlatformKind::IOS}) {
                    const int height = int(float(width) * ratio);
                    const float inchesWide = float(width) / dpi;
                    const bool tablet = std::hypot(float(width), float(height)) / dpi >= 7.0f;
                    ScreenType type;
                    if (tablet) {
                        if (ratio < 1.15f || ratio > 1.8f) continue;
                        type = ratio < 1.5f ? ScreenType::ShortTablet : ScreenType::LongTablet;
                    } else {
                        const bool ios = platform == PlatformKind::IOS;
                        if (ratio < 1.45f || inchesWide < (ios ? 1.9f : 2.3f) || inchesWide > 3.4f) continue;
                        if (ios && ratio >= 1.99f) continue;
                        type = ratio < 1.7f    ? ScreenType::ShortPhone
                               : ratio < 1.99f ? ScreenType::RegularPhone
                                               : ScreenType::UltraLongPhone;
                    }
                    swept.push_back({width, height, dpi, platform, type, names[int(type)], cameraSizes[int(type)]});
                }
            }
        }
    }
    return swept;
}

// The example devices first, then the others; with WORDFILL_LAYOUT_SWEEP set, about three hundred
// made-up ones too (a minute or two).
std::vector<Device> AllDevices() {
    std::vector<Device> all = kDevices;
    all.insert(all.end(), kMoreDevices.begin(), kMoreDevices.end());
    if (std::getenv("WORDFILL_LAYOUT_SWEEP") != nullptr) {
        const std::vector<Device> swept = SweptDevices();
        all.insert(all.end(), swept.begin(), swept.end());
    }
    return all;
}

std::string NameOf(const Device& d) {
    return std::to_string(d.width) + "x" + std::to_string(d.height) + "@" + std::to_string(int(d.dpi));
}

// The smallest size a press area may have on the device, in pixels: 44 pt on iOS (the device's
// point scale), 48 dp on Android.
float MinimumTouchPixels(const Device& d) {
    if (d.platform == PlatformKind::IOS) return 44.0f * std::max(1.0f, std::round(d.dpi / 163.0f));
    return 48.0f * d.dpi / 160.0f;
}

// Which prepare layouts to take: every board class with every tile count, or only the pairs a level
// has in play (one prepare row up to six loose tiles, two from seven on). A stored board class that
// disagrees with the level's tiles can only come from a damaged saved game.
enum class PrepareLayouts { All, AsPlayed };

// Every tile face the board can show: four rows of six letters and the prepare layouts for the
// device's class.
std::vector<Rect> BoardTileRects(ScreenType type, PrepareLayouts layouts = PrepareLayouts::All) {
    std::vector<Rect> rects;
    const auto face = [](Vec3 c) { return Rect(c.x - kHalfTile, c.y - kHalfTile, 2 * kHalfTile, 2 * kHalfTile); };
    for (int32_t rows : {3, 4}) {
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t column = 0; column < 6; ++column) {
                rects.push_back(face(LevelHelper::PositionForTileOnBoard(rows, row, column, 6, 0)));
            }
        }
    }
    LevelHelper& helper = LevelHelper::Instance();
    helper.screenType = type;
    for (BoardSize size : {BoardSize::ThreeWordsOnePrepare, BoardSize::ThreeWordsTwoPrepare,
                           BoardSize::FourWordsOnePrepare, BoardSize::FourWordsTwoPrepare}) {
        const bool twoRows = size == BoardSize::ThreeWordsTwoPrepare || size == BoardSize::FourWordsTwoPrepare;
        for (int32_t count = 1; count <= 12; ++count) {
            if (layouts == PrepareLayouts::AsPlayed && twoRows != (count > 6)) continue;
            for (int32_t i = 0; i < count; ++i) rects.push_back(face(helper.PositionForTileInPrepare(count, i, int32_t(size))));
        }
    }
    return rects;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

class SceneLayout : public testing::PlatformFixture {
  protected:
    // The scene as the start screen shows it on the device.
    GameSceneObjects Start(Scene& scene, const Device& d) {
        device.info.widthPixels = d.width;
        device.info.heightPixels = d.height;
        device.info.dpi = d.dpi;
        device.info.platform = d.platform;
        scene.SetScreenSize(d.width, d.height);
        GameSceneObjects objects = BuildGameScene(scene);
        scene.Awake();
        // Past the start screen's motion, when play is accepted.
        for (int frame = 0; frame < 180; ++frame) scene.Step(1.0f / 60.0f);
        return objects;
    }
    static Rect OnScreen(GameObject* object) { return ScreenRectOf(*object); }
};

TEST_F(SceneLayout, EachClassGetsItsTableValues) {
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        logLines.clear();
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        const gamecontroller& c = *o.controller;
        EXPECT_EQ(LevelHelper::GetScreenType(), d.expected);
        EXPECT_EQ(c.cheatLabelDeviceTypeIndicator, ShortCode(d.expected));
        int layoutLines = 0;
        for (const auto& line : logLines) layoutLines += line == std::string("DEVICE INFO  SCREENTYPE ") + d.logName;
        EXPECT_EQ(layoutLines, 1) << "the layout runs once per start";
        EXPECT_FLOAT_EQ(o.camera->orthographicSize, d.orthographicSize);

        // The coin target is the class's offset from the coin icon as the scene first laid it
        // out, and that lands the star coins on the icon as it is drawn now.
        const Rect icon = OnScreen(o.topBar.coinsImage);
        const Vec2 target = o.camera->WorldToScreenPoint(c.positionOfCoinsToFlyTo);
        const float miss = (target - icon.Center()).Length();
        EXPECT_LE(miss, 0.7f * icon.width / 2.0f) << "the coins land off the icon";
        EXPECT_EQ(c.positionOfCoinsToFlyTo.z, 0.0f);
        std::printf("%s: star coins land %.0f px from the coin icon's centre (%+.0f, %+.0f; icon radius %.0f px)\n",
                    NameOf(d).c_str(), miss, target.x - icon.Center().x, target.y - icon.Center().y,
                    icon.width / 2.0f);
    }
}

TEST_F(SceneLayout, TheBoardLiesInsideTheViewAndBelowTheTopBar) {
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        const Rect view = o.camera->VisibleWorldRect();
        // The bar's lowest drawn element, as the world sees it.
        float barBottom = 0.0f;
        for (GameObject* element : {o.topBar.settingsButton, o.topBar.coinsUnderlay, o.topBar.levelsText,
                                    o.topBar.overlayShopButton}) {
            barBottom = std::max(barBottom, OnScreen(element).YMax());
        }
        const float barBottomWorld = o.camera->ScreenToWorldPoint({0.0f, barBottom}).y;
        for (const Rect& tile : BoardTileRects(d.expected)) {
            EXPECT_GE(tile.x, view.x + 0.1f);
            EXPECT_LE(tile.XMax(), view.XMax() - 0.1f);
            EXPECT_GE(tile.y, view.y + 0.1f);
            EXPECT_LE(tile.YMax(), barBottomWorld);
        }
        // The background covers the whole view.
        const Rect cover = o.backgroundSprite->WorldBounds();
        EXPECT_LE(cover.x, view.x);
        EXPECT_GE(cover.XMax(), view.XMax());
        EXPECT_LE(cover.y, view.y);
        EXPECT_GE(cover.YMax(), view.YMax());
    }
}

// The hint and video buttons under the prepare area stay on screen (on notched phones above the
// home indicator), and no UI element takes a press meant for a tile: the UI answers before the
// world's ray cast.
TEST_F(SceneLayout, TheButtonsUnderThePrepareAreaLeaveEveryTileFree) {
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        o.startScreen.parent->SetActive(false);
        // The notched iPhones keep 34 pt at the bottom for the home indicator.
        const float homeIndicator =
            d.expected == ScreenType::UltraLongPhoneBezel ? 34.0f * std::round(d.dpi / 163.0f) : 0.0f;
        GameObject* video = o.services.videoIcon->Parent();
        for (GameObject* element : {o.topBar.hintButton, o.topBar.hintsValue, video}) {
            const Rect r = OnScreen(element);
            EXPECT_GE(r.x, 0.0f) << element->name;
            EXPECT_LE(r.XMax(), float(d.width)) << element->name;
            EXPECT_LE(r.YMax(), float(d.height) - homeIndicator) << element->name;
        }
        const Vec2 pressArea = o.templates.playableTile->GetComponent<BoxCollider2D>()->size;
        const Rect videoRect = OnScreen(video);
        for (const Rect& face : BoardTileRects(d.expected, PrepareLayouts::AsPlayed)) {
            const Vec2 centre = face.Center();
            const Rect area(centre.x - pressArea.x / 2, centre.y - pressArea.y / 2, pressArea.x, pressArea.y);
            // Screen rectangles have y down: the area's top-left is its world (x, yMax).
            const Vec2 topLeft = o.camera->WorldToScreenPoint({area.x, area.YMax(), 0.0f});
            const Vec2 bottomRight = o.camera->WorldToScreenPoint({area.XMax(), area.y, 0.0f});
            const Rect onScreen(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
            EXPECT_FALSE(Overlap(onScreen, videoRect)) << "the video button covers a tile at " << centre.x << ","
                                                       << centre.y;
            for (float fx : {0.02f, 0.5f, 0.98f}) {
                for (float fy : {0.02f, 0.5f, 0.98f}) {
                    const Vec2 at{onScreen.x + fx * onScreen.width, onScreen.y + fy * onScreen.height};
                    GameObject* taken = UIInput::HitTest(scene, at);
                    EXPECT_EQ(taken, nullptr) << (taken ? taken->name : "") << " takes a press at " << at.x << ","
                                              << at.y;
                }
            }
        }
    }
}

// The top bar's press areas have a band of their own; each still lies over its pictures.
TEST_F(SceneLayout, TheTopBarPressAreasCoverTheirPictures) {
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.XMax() <= outer.XMax() + 0.5f && inner.y >= outer.y - 0.5f &&
               inner.YMax() <= outer.YMax() + 0.5f;
    };
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        EXPECT_TRUE(inside(OnScreen(o.topBar.settingsIcon), OnScreen(o.topBar.settingsButton)));
        for (GameObject* picture : {o.topBar.coinsUnderlay, o.topBar.shopIconImage}) {
            EXPECT_TRUE(inside(OnScreen(picture), OnScreen(o.topBar.overlayShopButton))) << picture->name;
        }
    }
}

TEST_F(SceneLayout, TitlesAndCloseButtonsAreOnScreenAndApart) {
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        const SubMenusObjects& m = o.subMenus;
        m.canvas->SetActive(true);
        for (GameObject* menu : {m.settings.menu, m.shop.menu, m.rewards.menu, m.tutorial.menu}) menu->SetActive(true);
        const Rect screen{0.0f, 0.0f, float(d.width), float(d.height)};
        const std::vector<std::pair<GameObject*, GameObject*>> menus = {
            {m.settings.title, m.settings.closeButton},
            {m.shop.title, m.shop.closeButton},
            {m.rewards.title, m.rewards.closeButton},
            {m.tutorial.title, m.tutorial.closeButton}};
        for (const auto& [title, close] : menus) {
            const Rect t = OnScreen(title);
            const Rect b = OnScreen(close);
            for (const Rect& r : {t, b}) {
                EXPECT_GE(r.x, screen.x) << title->name;
                EXPECT_LE(r.XMax(), screen.XMax()) << title->name;
                EXPECT_GE(r.y, screen.y) << title->name;
                EXPECT_LE(r.YMax(), screen.YMax()) << title->name;
            }
            EXPECT_FALSE(Overlap(t, b)) << title->name << " runs into its close button";
        }
    }
}

TEST_F(SceneLayout, EveryMenuCardFitsBetweenTheTopBarAndTheBottomEdge) {
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        const float barBottom = OnScreen(o.topBar.levelsText).YMax();
        const SubMenusObjects& m = o.subMenus;
        for (GameObject* card : {m.settings.card, m.shop.card, m.rewards.card, m.tutorial.card}) {
            const Rect r = OnScreen(card);
            EXPECT_GE(r.x, 0.0f) << card->name;
            EXPECT_LE(r.XMax(), float(d.width)) << card->name;
            EXPECT_GE(r.y, barBottom) << card->name << " covers the level caption";
            EXPECT_LE(r.YMax(), float(d.height)) << card->name;
        }
    }
}

TEST_F(SceneLayout, EveryTouchTargetIsLargeEnoughForAFinger) {
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        const float minimum = MinimumTouchPixels(d);
        o.subMenus.canvas->SetActive(true);
        for (GameObject* menu : {o.subMenus.settings.menu, o.subMenus.shop.menu, o.subMenus.rewards.menu,
                                 o.subMenus.tutorial.menu}) {
            menu->SetActive(true);
        }
        o.levelCompleted.menu->SetActive(true);
        std::vector<GameObject*> targets = {o.topBar.settingsButton, o.topBar.overlayShopButton, o.topBar.hintButton,
                                            o.services.videoIcon->Parent(), o.startScreen.startButton,
                                            o.levelCompleted.nextButton};
        for (GameObject* root : {o.subMenus.canvas}) {
            for (UIButton* button : root->GetComponentsInChildren<UIButton>(false)) {
                // The dimmings and the shop's backdrop take presses over the whole screen.
                const Rect r = OnScreen(&button->gameObject());
                if (r.width >= float(d.width) * 0.9f) continue;
                targets.push_back(&button->gameObject());
            }
        }
        float smallest = 1e9f;
        std::string smallestName;
        for (GameObject* target : targets) {
            const Rect r = OnScreen(target);
            EXPECT_GE(std::min(r.width, r.height), minimum - 0.5f)
                << target->name << " is " << r.width << "x" << r.height << " px";
            if (std::min(r.width, r.height) < smallest) {
                smallest = std::min(r.width, r.height);
                smallestName = target->name;
            }
        }
        const float unit = d.platform == PlatformKind::IOS ? minimum / 44.0f : d.dpi / 160.0f;
        std::printf("%s: smallest press area %s, %.0f px = %.1f %s (at least %.0f px)\n", NameOf(d).c_str(),
                    smallestName.c_str(), smallest, smallest / unit, d.platform == PlatformKind::IOS ? "pt" : "dp",
                    minimum);

        // A loose tile's press area, its collider through the device's camera.
        {
            const Rect area = o.templates.playableTile->GetComponent<BoxCollider2D>()->WorldBounds();
            const Vec2 a = o.camera->WorldToScreenPoint({area.x, area.y, 0.0f});
            const Vec2 b = o.camera->WorldToScreenPoint({area.XMax(), area.YMax(), 0.0f});
            const float side = std::min(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
            EXPECT_GE(side, minimum - 0.5f) << "a loose tile's press area is " << side << " px";
            std::printf("%s: loose tile press area %.1f px = %.1f %s\n", NameOf(d).c_str(), side, side / unit,
                        d.platform == PlatformKind::IOS ? "pt" : "dp");
        }
    }
}

// A build that names both social pages shows them in one more settings row; the card still fits
// every screen at a size that keeps its rows finger-sized, and the version line stays clear.
TEST_F(SceneLayout, TheSettingsMenuWithTheSocialPagesKeepsFingerSizedRows) {
    const MenuPictures pictures = MakeMenuPictures();
    for (const Device& d : AllDevices()) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        SubMenusObjects menus;
        menus.canvas = o.subMenus.canvas;
        menus.settings = BuildSettingsMenu(scene, *o.subMenus.canvas, pictures, *o.controller, {true, true});
        FitMenuCards(menus, d.width, d.height);
        o.subMenus.canvas->SetActive(true);
        menus.settings.menu->SetActive(true);
        const float minimum = MinimumTouchPixels(d);
        GameObject* facebook = menus.settings.card->Find("FaceBookButton");
        GameObject* twitter = menus.settings.card->Find("TwitterButton");
        ASSERT_NE(facebook, nullptr);
        ASSERT_NE(twitter, nullptr);
        for (UIButton* button : menus.settings.menu->GetComponentsInChildren<UIButton>(false)) {
            const Rect r = OnScreen(&button->gameObject());
            if (r.width >= float(d.width) * 0.9f) continue;  // the dimming
            EXPECT_GE(std::min(r.width, r.height), minimum - 0.5f) << button->gameObject().name;
        }
        const Rect card = OnScreen(menus.settings.card);
        EXPECT_GE(card.y, OnScreen(o.topBar.levelsText).YMax());
        EXPECT_LE(card.YMax(), float(d.height));
        const Rect version = OnScreen(menus.settings.versionText);
        EXPECT_FALSE(Overlap(version, OnScreen(facebook)));
        EXPECT_LE(version.YMax(), card.YMax());
    }
}

TEST_F(SceneLayout, AScreenChangeLaysTheSceneOutForTheNewClass) {
    Scene scene;
    const GameSceneObjects o = Start(scene, kDevices[3]);  // a notched phone
    const Rect notched = OnScreen(o.topBar.settingsButton);
    device.info.widthPixels = 1080;
    device.info.heightPixels = 1920;
    device.info.dpi = 420;
    device.info.platform = PlatformKind::Android;
    scene.SetScreenSize(1080, 1920);
    scene.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(o.camera->orthographicSize, 4.6f);
    EXPECT_EQ(o.controller->cheatLabelDeviceTypeIndicator, "RP");
    // The notch margins of the top bar are gone again.
    const auto* gameUI = o.topBar.gameUI->GetComponent<RectTransform>();
    EXPECT_EQ(gameUI->OffsetMax().y, 0.0f);
    EXPECT_EQ(gameUI->OffsetMin().y, 0.0f);
    EXPECT_LT(OnScreen(o.topBar.settingsButton).y / 1920.0f, notched.y / 2436.0f);
    // The star coins follow the counter to its new place.
    const Rect icon = OnScreen(o.topBar.coinsImage);
    const Vec2 target = o.camera->WorldToScreenPoint(o.controller->positionOfCoinsToFlyTo);
    EXPECT_LE((target - icon.Center()).Length(), 0.7f * icon.width / 2.0f);
}

TEST_F(SceneLayout, NotchedPhonesKeepTheTopBarClearOfTheStatusBar) {
    // The status bars of the notched phones: 44 pt and 47 pt at three pixels per point.
    const std::vector<std::pair<Device, float>> phones = {
        {{1125, 2436, 458, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "", 0}, 132.0f},
        {{1170, 2532, 460, PlatformKind::IOS, ScreenType::UltraLongPhoneBezel, "", 0}, 141.0f}};
    for (const auto& [d, statusBar] : phones) {
        SCOPED_TRACE(NameOf(d));
        Scene scene;
        const GameSceneObjects o = Start(scene, d);
        EXPECT_EQ(LevelHelper::GetScreenType(), ScreenType::UltraLongPhoneBezel);
        for (GameObject* element : {o.topBar.settingsButton, o.topBar.coinsUnderlay, o.topBar.hintButton,
                                    o.topBar.levelsText, o.topBar.overlayShopButton}) {
            EXPECT_GE(OnScreen(element).y, statusBar) << element->name;
        }
    }
}

}  // namespace
}  // namespace wordfill
