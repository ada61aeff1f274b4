#pragma once

#include <cstdint>

namespace wordfill {

// The controller's menu state; any value other than None pauses play.
enum class MenuState : int32_t {
    None = 0,
    Settings = 1,
    SettingsAndGameLanguage = 2,
    SettingsAndSystemLanguage = 3,
    SettingsAndDifficulty = 4,
    SettingsAndHelp = 5,
    SettingsAndAchievements = 6,
    SettingsAndShop = 7,
    SettingsAndBackground = 8,
    SettingsAndTutorial = 9,
    ShopMenu = 10,
    // The accessibility page, opened from settings.
    SettingsAndAccessibility = 11,
};

}  // namespace wordfill
