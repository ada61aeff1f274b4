/*
 * Builds the screen shown after a level as a hidden tree of UI objects and, beside it in the
 * scene, two hidden groups of particle systems. BuildLevelCompletedMenu creates the parts from the
 * outside in, parents before children, and notes pointers to them in the struct it returns.
 * Nothing is revealed or animated here: the texts start empty, the dimming transparent and the
 * next button refused, so whoever receives the struct has to fill in and show the parts. A press
 * on the button goes to the controller.
 */
#include "scene/LevelCompletedMenu.h"

#include <string>

#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/GamePictures.h"
#include "scene/MedalPictures.h"
#include "scene/ParticleEffects.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"

namespace wordfill {

namespace {

// Anchors are fractions of the parent, with y counted upwards. An offset from kTop is therefore
// negative to move down into the card, as with -280 for the level text, and one from kBottom is
// positive, as with 190 for the next button.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};

// Hangs the particles under a root object of their own rather than under the menu, so hiding or
// moving the menu leaves them untouched; each group is switched through its own parent object.
void BuildParticles(Scene& scene, const GamePictures& pictures, LevelCompletedMenuObjects& menu) {
    GameObject& root = scene.CreateObject("MenuParticles");
    GameObject& confetti = scene.CreateObject("LevelCompletedParticleParent", &root);
    GameObject& main = scene.CreateObject("LevelCompletedParticle", &confetti);
    menu.levelCompletedParticle = &main.AddComponent<ParticleSystem>();
    effects::Confetti(*menu.levelCompletedParticle, pictures.confetti, {1.0f, 0.45f, 0.6f, 1.0f}, 6.0f, 41);
    // Two more colours that follow the parent: they play whenever it shows.
    const struct {
        const char* name;
        Color color;
        uint32_t seed;
    } others[] = {{"ConfettiBlue", {0.35f, 0.65f, 1.0f, 1.0f}, 42},
                  {"ConfettiYellow", {1.0f, 0.82f, 0.25f, 1.0f}, 43},
                  {"ConfettiGreen", {0.4f, 0.85f, 0.45f, 1.0f}, 44}};
    for (const auto& other : others) {
        GameObject& piece = scene.CreateObject(other.name, &confetti);
        auto& particles = piece.AddComponent<ParticleSystem>();
        effects::Confetti(particles, pictures.confetti, other.color, 6.0f, other.seed);
        // The menu struct keeps no pointer to these three, so they rely on this flag to start. It
        // is set after effects::Confetti, which therefore cannot overwrite it.
        particles.playOnAwake = true;
    }
    confetti.SetActive(false);
    menu.levelCompletedParticleParent = &confetti;

    GameObject& coins = scene.CreateObject("CoinsParticleParent", &root);
    GameObject& glints = scene.CreateObject("CoinsParticle", &coins);
    menu.coinsParticle = &glints.AddComponent<ParticleSystem>();
    effects::CoinGlints(*menu.coinsParticle, pictures.sparkle);
    coins.SetActive(false);
    menu.coinsParticleParent = &coins;
}

}  // namespace

LevelCompletedMenuObjects BuildLevelCompletedMenu(Scene& scene, GameObject& uiCanvas,
                                                  const GamePictures& pictures, const MedalPictures& medals,
                                                  gamecontroller& controller) {
    LevelCompletedMenuObjects menu;
    GameObject& root = build::Stretch(scene, uiCanvas, "GameOverMenu");
    menu.menu = &root;

    // The dimming takes every press, so nothing on the board below can be touched.
    GameObject& dim = build::Stretch(scene, root, "GameOverDim");
    build::Image(dim, nullptr, palette::kDim.WithAlpha(0.0f), true);
    menu.dim = &dim;

    GameObject& card =
        build::Element(scene, root, "GameOverMenuBackground", kCentre, {0.0f, 10.0f}, {920.0f, 1160.0f});
    build::Image(card, pictures.menuPanel, Color::White(), true);
    menu.background = &card;

    // Banner and caption both sit inside this wrapper, so scaling it carries the picture and its
    // text along as one.
    GameObject& bannerPop =
        build::Element(scene, card, "BannerPop", kTop, {0.0f, -22.0f}, {880.0f, 200.0f}, {0.5f, 1.0f});
    menu.bannerPop = &bannerPop;
    GameObject& banner = build::Stretch(scene, bannerPop, "GameOverCompletedText");
    build::Image(banner, pictures.completedBanner).preserveAspect = true;
    menu.completedBanner = &banner;
    GameObject& bannerText =
        build::Element(scene, banner, "GameOverCompletedCaption", kCentre, {0.0f, 12.0f}, {700.0f, 100.0f});
    build::Label(bannerText, "", 56.0f, palette::kBannerText, true).wrap = false;
    menu.completedCaption = &bannerText;

    // The level text and the medal title share one place, 280 below the top, and the check mark
    // and the medal picture overlap near the middle. All four start active, so whoever shows the
    // menu must hide one pair.
    GameObject& levelText =
        build::Element(scene, card, "GameOverLevelText", kTop, {0.0f, -280.0f}, {800.0f, 90.0f});
    build::Label(levelText, "", 64.0f, palette::kInk, true).wrap = false;
    menu.levelText = &levelText;

    GameObject& check =
        build::Element(scene, card, "GameOverCheckMarkIconImage", kCentre, {0.0f, 70.0f}, {320.0f, 320.0f});
    build::Image(check, pictures.checkMarkRound).preserveAspect = true;
    menu.checkMark = &check;

    GameObject& medalTitle =
        build::Element(scene, card, "MedalTitle", kTop, {0.0f, -280.0f}, {860.0f, 90.0f});
    build::Label(medalTitle, "", 52.0f, palette::kMedalTitle, true);
    menu.medalTitle = &medalTitle;

    GameObject& reward = build::Element(scene, card, "RewardImage", kCentre, {0.0f, 90.0f}, {270.0f, 324.0f});
    // Calling front() on an empty vector is undefined, so without medals the picture is null.
    // Otherwise the first medal in the list serves as the starting picture.
    build::Image(reward, medals.large.empty() ? nullptr : medals.large.front()).preserveAspect = true;
    menu.rewardImage = &reward;

    GameObject& medalName =
        build::Element(scene, card, "MedalName", kCentre, {0.0f, -118.0f}, {800.0f, 76.0f});
    build::Label(medalName, "", 54.0f, palette::kInk, true).wrap = false;
    menu.medalName = &medalName;

    GameObject& coin =
        build::Element(scene, card, "CoinsRewardImage", kCentre, {-64.0f, -222.0f}, {92.0f, 92.0f});
    build::Image(coin, pictures.coinIcon);
    menu.coinsRewardImage = &coin;
    GameObject& amount = build::Element(scene, card, "CoinsRewardsAmountText", kCentre, {-8.0f, -220.0f},
                                        {220.0f, 84.0f}, {0.0f, 0.5f});
    build::Label(amount, "", 62.0f, palette::kGoldText, true, TextAlignment::MiddleLeft).wrap = false;
    menu.coinsRewardsAmountText = &amount;

    // The press handler keeps a reference to the controller, so the controller must outlive this
    // button.
    GameObject& next =
        build::Element(scene, card, "GameOverNextButton", kBottom, {0.0f, 190.0f}, {480.0f, 160.0f});
    build::Image(next, pictures.nextButton, Color::White(), true);
    // Refused until the level-completed sequence enables it.
    next.AddComponent<UIButton>([&controller] { controller.PressedNextButton(); }).interactable = false;
    menu.nextButton = &next;
    GameObject& nextText =
        build::Element(scene, next, "GameOverNextButtonText", kCentre, {0.0f, 8.0f}, {420.0f, 110.0f});
    build::Label(nextText, "", 64.0f, palette::kOnButton, true).wrap = false;
    menu.nextButtonText = &nextText;

    GameObject& diagnostic =
        build::Element(scene, card, "GameOverText", kBottom, {0.0f, 70.0f}, {820.0f, 44.0f});
    build::Label(diagnostic, "", 24.0f, palette::kFaint, false);
    // Developers read the level's performance line in the log; players never see it.
    diagnostic.SetActive(false);
    menu.gameOverText = &diagnostic;

    // Hiding the root hides the parts with it while they keep their own active flags, so the
    // diagnostic line stays hidden when the root is shown.
    root.SetActive(false);
    BuildParticles(scene, pictures, menu);
    return menu;
}

}  // namespace wordfill
