#pragma once

#include <memory>

#include "engine/Animator.h"

namespace wordfill {

class GameObject;
class Scene;
class Timeline;
struct SubMenusObjects;

// The shop's animation controller: "ShopMenuOutTrigger" fades the shop out and lets its card sink
// (director_timing::kShopMenuOutTrigger), then rests.
std::shared_ptr<const AnimatorController> ShopMenuAnimator();

// The menus' motions in and out (lengths in director_timing), each a Timeline on its own object
// under `parent` named after its controller field.
struct MenuDirectors {
    Timeline* settingsMenuIn = nullptr;
    Timeline* settingsMenuOut = nullptr;
    Timeline* shopMenuIn = nullptr;
    Timeline* shopMenuOut = nullptr;
    Timeline* shopMenuFromStartIn = nullptr;
    Timeline* shopMenuFromStartOut = nullptr;
    Timeline* shopMenuFromSettingsIn = nullptr;
    Timeline* shopMenuFromSettingsOut = nullptr;
    Timeline* howToPlayFromSettingsIn = nullptr;
    Timeline* howToPlayFromSettingsOut = nullptr;
    Timeline* rewardsFromSettingsIn = nullptr;
    Timeline* rewardsFromSettingsOut = nullptr;
    Timeline* shopMenuFromGameOverIn = nullptr;
    Timeline* shopMenuFromGameOverOut = nullptr;
    Timeline* accessibilityFromSettingsIn = nullptr;
    Timeline* accessibilityFromSettingsOut = nullptr;
};

MenuDirectors BuildMenuDirectors(Scene& scene, GameObject& parent, const SubMenusObjects& menus);

}  // namespace wordfill
