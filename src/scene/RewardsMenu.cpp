/*
 * Lays out the rewards menu: a card on the shared menu frame, with a title, a close button wired
 * to the controller and a grid of medal images. The card hangs from the frame's motion object and
 * carries the rest. Pointers to the pieces go into the returned struct.
 */
#include <string>

#include "engine/Scene.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "scene/MedalPictures.h"
#include "scene/MenuPictures.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"

namespace wordfill {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr int kColumns = 3;
constexpr Vec2 kMedalSize{190.0f, 210.0f};
constexpr Vec2 kMedalStep{250.0f, 206.0f};
constexpr float kFirstMedalY = -318.0f;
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

    // The medals in earning order, three to a row.
    for (int i = 0; i < 15; ++i) {
        // Columns 0, 1 and 2 give x of -250, 0 and 250, so the middle medal is centred on the
        // card.
        const float x = kMedalStep.x * float(i % kColumns - 1);
        // Y is negative because the anchor is the card's top edge; i = 14 is row 4, at -318 - 4 *
        // 206 = -1142.
        const float y = kFirstMedalY - kMedalStep.y * float(i / kColumns);
        // Names count from 1 while the array counts from 0: RewardMenuImage1 is
        // rewardMenuImages[0].
        GameObject& image =
            build::Element(scene, card, "RewardMenuImage" + std::to_string(i + 1), kTop, {x, y}, kMedalSize);
        build::Image(image, medals.empty).preserveAspect = true;
        r.rewardMenuImages[size_t(i)] = &image;
    }
    return r;
}

}  // namespace wordfill
