#include <string>

#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/MedalPictures.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/PictureDrawing.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "ui/TextSizing.h"

namespace wordfill {

using namespace drawing;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr int kColumns = 3;
constexpr Vec2 kMedalSize{120.0f, 120.0f};
constexpr float kMedalAboveCentre = 36.0f;
constexpr Vec2 kMedalStep{250.0f, 206.0f};
constexpr float kFirstMedalY = -318.0f;
// A soft gold halo behind the next medal to earn.
PicturePtr NextMedalGlowPicture() {
    return MakePicture("wf.rewards.next", 150.0f, 150.0f, 176.0f, 176.0f, [](Painter& p, float w, float h) {
        p.Fill(Path::Circle({w / 2.0f, h / 2.0f}, w / 2.0f - 2.0f), Hex(0xFFC629, 0.35f));
        p.Fill(Path::Ring({w / 2.0f, h / 2.0f}, w / 2.0f - 2.0f, w / 2.0f - 10.0f), Hex(0xF29A12));
    });
}

// A green disc with a white tick on an earned medal.
PicturePtr EarnedMarkPicture() {
    return MakePicture("wf.rewards.earned", 50.0f, 50.0f, 50.0f, 50.0f, [](Painter& p, float w, float h) {
        p.Fill(Path::Circle({w / 2.0f, h / 2.0f}, w / 2.0f - 1.0f), Hex(0x2FA84F));
        p.Fill(Path::Line({13.0f, 26.0f}, {22.0f, 35.0f}, 6.0f), Hex(0xFFFFFF));
        p.Fill(Path::Line({22.0f, 35.0f}, {38.0f, 16.0f}, 6.0f), Hex(0xFFFFFF));
    });
}

}  // namespace

RewardsMenuObjects BuildRewardsMenu(Scene& scene, GameObject& parent, const MenuPictures& pictures,
                                    const MedalPictures& medals, gamecontroller& controller) {
    RewardsMenuObjects r;
    const menu_parts::Frame frame =
        menu_parts::MenuFrame(scene, parent, "RewardsMenu", "RewardsMenuDim", "RewardsMenuMotion");
    r.menu = frame.root;
    r.dim = frame.dim;
    r.motion = frame.motion;

    GameObject& card =
        build::Element(scene, *frame.motion, "RewardsMenuCard", kCentre, {0.0f, 0.0f}, {980.0f, 1300.0f});
    build::Image(card, pictures.panel, Color::White(), true);
    r.card = &card;
    GameObject& title = menu_parts::Title(scene, card, "RewardsMenuTitle");
    r.title = &title;
    r.closeButton = &menu_parts::CloseButton(scene, card, "RewardsMenuCloseButton", pictures,
                                             &gamecontroller::CloseRewardsFromSetting, controller);

    // The medals in earning order, three to a row, each with its name and the level that earns it
    // under it; the next one to earn glows behind, an earned one carries a mark.
    const PicturePtr glow = NextMedalGlowPicture();
    const PicturePtr mark = EarnedMarkPicture();
    for (int i = 0; i < 15; ++i) {
        const std::string number = std::to_string(i + 1);
        const float x = kMedalStep.x * float(i % kColumns - 1);
        const float y = kFirstMedalY - kMedalStep.y * float(i / kColumns);
        GameObject& highlight =
            build::Element(scene, card, "RewardMenuHighlight" + number, kTop, {x, y + kMedalAboveCentre}, {150.0f, 150.0f});
        build::Image(highlight, glow);
        highlight.SetActive(false);
        GameObject& image = build::Element(scene, card, "RewardMenuImage" + number, kTop, {x, y + kMedalAboveCentre},
                                           kMedalSize);
        build::Image(image, medals.empty).preserveAspect = true;
        GameObject& earned = build::Element(scene, card, "RewardMenuMark" + number, kTop,
                                            {x + 48.0f, y + kMedalAboveCentre - 42.0f}, {50.0f, 50.0f});
        build::Image(earned, mark);
        earned.SetActive(false);
        GameObject& name = build::Element(scene, card, "RewardMenuName" + number, kTop, {x, y - 50.0f}, {244.0f, 38.0f});
        build::Label(name, "", 29.0f, palette::kInk, true).wrap = false;
        GameObject& level = build::Element(scene, card, "RewardMenuLevel" + number, kTop, {x, y - 83.0f}, {244.0f, 32.0f});
        build::Label(level, "", 25.0f, palette::kInk, false).wrap = false;
        // The grid of fifteen fills the card on the smallest phones: a name taking two lines would
        // run over the level under it, so the grid's texts keep their size.
        name.AddComponent<KeepsTextSize>();
        level.AddComponent<KeepsTextSize>();
        r.rewardMenuImages[size_t(i)] = &image;
        r.rewardMenuNames[size_t(i)] = &name;
        r.rewardMenuLevels[size_t(i)] = &level;
        r.rewardMenuMarks[size_t(i)] = &earned;
        r.rewardMenuHighlights[size_t(i)] = &highlight;
    }
    return r;
}

}  // namespace wordfill
