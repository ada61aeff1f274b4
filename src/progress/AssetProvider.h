#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Picture.h"

namespace wordfill {

// The background pictures in rotation and the pictures whose wording depends on the edition's
// language (name logo, "completed" banner). The chosen background lives in the store.
class AssetProvider : public Cloneable<AssetProvider> {
public:
    int32_t selectedSkin = 0;
    std::vector<PicturePtr> Backgrounds;
    int32_t counterOfLevelsForBackgrounds = 0;
    PicturePtr Logo_EN, Logo_GREEK, Logo_RUSSIAN;
    PicturePtr Logo_Middle_EN, Logo_middle_GREEK, Logo_Middle_RUSSIAN;
    PicturePtr CompletedBanner_EN, CompletedBanner_GREEK, CompletedBanner_RUSSIAN;
    PicturePtr Shop_EN, Shop_GREEK, Settings_EN, Settings_GREEK;

    static inline const char* const kBackgroundCounterKey = "backgroundcounter";

    void Setup();
    int32_t GetBackgroundNumber();
    PicturePtr BackgroundImage(int32_t skinNumber) const;
    void ALevelWasCompleted(int32_t nextLevelNumber);
    // The background ALevelWasCompleted(nextLevelNumber) will switch to, nullptr when it keeps the
    // one there is; changes nothing (the renderer draws it ahead during the level's end).
    PicturePtr BackgroundAfterLevel(int32_t nextLevelNumber) const;
    void IncrementBackgroundCounter();
    PicturePtr GetNameLogoSprite() const;
    PicturePtr GetNameLogoMiddleSprite() const;
    PicturePtr BannerCompletedSprite() const;
};

}  // namespace wordfill
