#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "progress/Edition.h"
#include "progress/MedalInfo.h"

#ifndef WORDFILL_ITUNES_ID
// The default lets the code build when the setting is not given; a definition from the build
// settings takes precedence through the #ifndef.
#define WORDFILL_ITUNES_ID ""
#endif
#ifndef WORDFILL_BUNDLE_NAME_ANDROID
#define WORDFILL_BUNDLE_NAME_ANDROID ""
#endif
#ifndef WORDFILL_AD_GAME_ID_ANDROID
#define WORDFILL_AD_GAME_ID_ANDROID ""
#endif
#ifndef WORDFILL_AD_GAME_ID_IOS
#define WORDFILL_AD_GAME_ID_IOS ""
#endif

namespace wordfill {

// The fixed constants of this build. Store and ad-service identifiers come from build settings.
class Configuration {
public:
  // The edition's one interface language ("ru", "en" or "nl": the WORDFILL_EDITION build setting).
  static inline const std::optional<std::string> OnlyOneLanguage = std::string(ThisEdition().code);
  static inline const std::optional<std::string> DebugModeLanguage = std::nullopt;
  static constexpr int32_t StartCoinsAmount = 120;
  static constexpr int32_t CoinsNeededForAHint = 60;
  static constexpr int32_t RewardStar = 3;
  static constexpr int32_t CoinsForVideo = 15;
  static constexpr int32_t ChangeBackgroundsEveryXLevels = 5;
  static constexpr bool UseUpperCaseOnTiles = true;
  static inline const std::string ITunesId = WORDFILL_ITUNES_ID;
  static inline const std::string BundleNameAndroid = WORDFILL_BUNDLE_NAME_ANDROID;
  static inline const std::string AdGameIdAndroid = WORDFILL_AD_GAME_ID_ANDROID;
  static inline const std::string AdGameIdIOS = WORDFILL_AD_GAME_ID_IOS;

  static bool IsOneLanguageApp() { return OnlyOneLanguage.has_value(); }
  // The medal earned on completing that level, or none.
  static std::optional<MedalInfo> ShowMedal(int32_t completedLevel);
  // The level that earns the medal of that index (0 to 14, in table order); 0 for another index.
  static int32_t LevelOfMedal(int32_t medalIndex);
};

}  // namespace wordfill
