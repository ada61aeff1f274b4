#include "scene/MenuDirectors.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "scene/GameAnimations.h"
#include "scene/MenuScreens.h"

namespace wordfill {

namespace {

using namespace director_timing;

Keyframe Key(float t, Vec3 v, Ease ease = Ease::Linear) { return Keyframe::At(t, v, ease); }
Keyframe Key(float t, float v, Ease ease = Ease::Linear) { return Keyframe::At(t, v, ease); }
Keyframe Key(float t, Vec2 v, Ease ease = Ease::Linear) { return Keyframe::At(t, v, ease); }

constexpr Vec2 kRest{0.0f, 0.0f};
constexpr Vec3 kUnit{1.0f, 1.0f, 1.0f};
Vec3 Scale(float s) { return {s, s, 1.0f}; }

// A menu as its motions see it: the root's group opacity and the wrapper that moves.
struct MenuTarget {
    GameObject* root = nullptr;
    GameObject* motion = nullptr;
};

class MenuClip {
  public:
    MenuClip(std::string name, float lengthSeconds, MenuTarget target) : target_(target) {
        clip_.name = std::move(name);
        clip_.lengthSeconds = lengthSeconds;
    }
    MenuClip& Fade(std::vector<Keyframe> keys) { return Track(target_.root, AnimatedProperty::GroupAlpha, std::move(keys)); }
    MenuClip& Move(std::vector<Keyframe> keys) { return Track(target_.motion, AnimatedProperty::AnchoredPosition, std::move(keys)); }
    MenuClip& Grow(std::vector<Keyframe> keys) { return Track(target_.motion, AnimatedProperty::LocalScale, std::move(keys)); }
    Timeline* Build(Scene& scene, GameObject& parent) {
        GameObject& holder = scene.CreateObject(clip_.name, &parent);
        return &holder.AddComponent<Timeline>(std::make_shared<const AnimationClip>(std::move(clip_)));
    }
    // With `calm` played instead under calm motion.
    Timeline* Build(Scene& scene, GameObject& parent, MenuClip calm) {
        Timeline* timeline = Build(scene, parent);
        calm.clip_.name += "Calm";
        timeline->calmClip = std::make_shared<const AnimationClip>(std::move(calm.clip_));
        return timeline;
    }

  private:
    MenuClip& Track(GameObject* object, AnimatedProperty property, std::vector<Keyframe> keys) {
        if (object != nullptr) clip_.AddTrack(*object, property, std::move(keys));
        return *this;
    }
    AnimationClip clip_;
    MenuTarget target_;
};

// In: fades in while the card grows from `fromScale` with a small overshoot and slides from
// `fromOffset` to its place. Under calm motion it only fades in, in its place.
Timeline* InMotion(Scene& scene, GameObject& parent, const char* name, float length, MenuTarget target, Vec2 fromOffset,
                   float fromScale) {
    MenuClip calm = MenuClip(name, length, target)
                        .Fade({Key(0.0f, 0.0f, Ease::EaseOut), Key(length * 0.5f, 1.0f)})
                        .Move({Key(0.0f, kRest)})
                        .Grow({Key(0.0f, kUnit)});
    return MenuClip(name, length, target)
        .Fade({Key(0.0f, 0.0f, Ease::EaseOut), Key(length * 0.5f, 1.0f)})
        .Move({Key(0.0f, fromOffset, Ease::EaseOutBack), Key(length, kRest)})
        .Grow({Key(0.0f, Scale(fromScale), Ease::EaseOutBack), Key(length, kUnit)})
        .Build(scene, parent, std::move(calm));
}

// Out: the card draws back a little and leaves towards `toOffset` while shrinking to `toScale`
// in the first 60 % of the motion; the dimming fades after it and has gone a moment before the
// end. At the very end, with the menu invisible, the card is put back in its place, so a menu that
// is later shown without a motion shows at rest.
Timeline* OutMotion(Scene& scene, GameObject& parent, const char* name, float length, MenuTarget target, Vec2 toOffset,
                    float toScale) {
    const float left = length * 0.6f;
    const float gone = length * 0.92f;
    // Calm: the card fades out where it is, over the time the motion takes.
    MenuClip calm = MenuClip(name, length, target)
                        .Fade({Key(0.0f, 1.0f, Ease::EaseOut), Key(gone, 0.0f)})
                        .Move({Key(0.0f, kRest)})
                        .Grow({Key(0.0f, kUnit)});
    return MenuClip(name, length, target)
        .Fade({Key(0.0f, 1.0f, Ease::Constant), Key(length * 0.4f, 1.0f, Ease::EaseOut), Key(gone, 0.0f)})
        .Move({Key(0.0f, kRest, Ease::EaseInBack), Key(left, toOffset, Ease::Constant), Key(length, kRest)})
        .Grow({Key(0.0f, kUnit, Ease::EaseIn), Key(left, Scale(toScale), Ease::Constant), Key(length, kUnit)})
        .Build(scene, parent, std::move(calm));
}

}  // namespace

std::shared_ptr<const AnimatorController> ShopMenuAnimator() {
    static const auto controller = [] {
        const float length = kShopMenuOutTrigger;
        const float gone = length * 0.92f;
        AnimationClip out;
        out.name = "ShopMenuOut";
        out.AddTrack("", AnimatedProperty::GroupAlpha, {Key(0.0f, 1.0f, Ease::EaseIn), Key(gone, 0.0f)});
        out.AddTrack("ShopMenuMotion", AnimatedProperty::LocalScale,
                     {Key(0.0f, kUnit, Ease::EaseIn), Key(gone, Scale(0.88f), Ease::Constant), Key(length, kUnit)});
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {{"Idle", nullptr, false, ""},
                     {"ShopMenuOut", std::make_shared<const AnimationClip>(std::move(out)), false, ""}};
        c->transitions = {{"", triggers::kShopMenuOut, "ShopMenuOut"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

MenuDirectors BuildMenuDirectors(Scene& scene, GameObject& parent, const SubMenusObjects& menus) {
    MenuDirectors d;
    const MenuTarget settings{menus.settings.menu, menus.settings.motion};
    const MenuTarget shop{menus.shop.menu, menus.shop.motion};
    const MenuTarget rewards{menus.rewards.menu, menus.rewards.motion};
    const MenuTarget tutorial{menus.tutorial.menu, menus.tutorial.motion};
    const MenuTarget accessibility{menus.accessibility.menu, menus.accessibility.motion};

    // Settings pops up in the middle and sinks away below the screen.
    d.settingsMenuIn = InMotion(scene, parent, "SettingsMenuInDirector", kSettingsMenuIn, settings, {0, -120}, 0.7f);
    d.settingsMenuOut =
        OutMotion(scene, parent, "SettingsMenuOutDirector", kSettingsMenuOut, settings, {0, -1500}, 0.9f);
    // In the game the shop pops up and sinks like settings.
    d.shopMenuIn = InMotion(scene, parent, "ShopMenuInDirector", kShopMenuIn, shop, {0, -120}, 0.7f);
    d.shopMenuOut = OutMotion(scene, parent, "ShopMenuOutDirector", kShopMenuOut, shop, {0, -1500}, 0.9f);
    // Over the start screen it drops in from above and rises away.
    d.shopMenuFromStartIn =
        InMotion(scene, parent, "ShopMenuFromStartInDirector", kShopMenuFromStartIn, shop, {0, 700}, 0.9f);
    d.shopMenuFromStartOut =
        OutMotion(scene, parent, "ShopMenuFromStartOutDirector", kShopMenuFromStartOut, shop, {0, 1500}, 0.9f);
    // The screens opened from settings slide in from the right and leave the same way.
    d.shopMenuFromSettingsIn =
        InMotion(scene, parent, "ShopMenuFromSettingsInDirector", kShopMenuFromSettingsIn, shop, {900, 0}, 0.95f);
    d.shopMenuFromSettingsOut = OutMotion(scene, parent, "ShopMenuFromSettingsOutDirector", kShopMenuFromSettingsOut,
                                          shop, {1100, 0}, 0.95f);
    d.rewardsFromSettingsIn =
        InMotion(scene, parent, "RewardsFromSettingsInDirector", kRewardsFromSettingsIn, rewards, {900, 0}, 0.95f);
    d.rewardsFromSettingsOut = OutMotion(scene, parent, "RewardsFromSettingsOutDirector", kRewardsFromSettingsOut,
                                         rewards, {1100, 0}, 0.95f);
    d.howToPlayFromSettingsIn = InMotion(scene, parent, "HowToPlayFromSettingsInDirector", kHowToPlayFromSettingsIn,
                                         tutorial, {900, 0}, 0.95f);
    d.howToPlayFromSettingsOut = OutMotion(scene, parent, "HowToPlayFromSettingsOutDirector",
                                           kHowToPlayFromSettingsOut, tutorial, {1100, 0}, 0.95f);
    d.accessibilityFromSettingsIn = InMotion(scene, parent, "AccessibilityFromSettingsInDirector",
                                             kAccessibilityFromSettingsIn, accessibility, {900, 0}, 0.95f);
    d.accessibilityFromSettingsOut =
        OutMotion(scene, parent, "AccessibilityFromSettingsOutDirector", kAccessibilityFromSettingsOut,
                  accessibility, {1100, 0}, 0.95f);
    // Over the level-completed menu the shop shows at once; these two are only ever stopped.
    d.shopMenuFromGameOverIn =
        InMotion(scene, parent, "ShopMenuFromGameOverInDirector", kShopMenuFromGameOverIn, shop, kRest, 0.96f);
    d.shopMenuFromGameOverOut =
        OutMotion(scene, parent, "ShopMenuFromGameOverOutDirector", kShopMenuFromGameOverOut, shop, kRest, 0.96f);
    return d;
}

}  // namespace wordfill
