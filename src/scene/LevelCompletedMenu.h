#pragma once

#include <array>

#include "engine/GameObject.h"

namespace wordfill {

class ParticleSystem;
class Scene;
class gamecontroller;
struct GamePictures;
struct MedalPictures;

// The level-completed menu "GameOverMenu" under the UI canvas (hidden at start): the dimming
// "GameOverDim" and the card "GameOverMenuBackground" with the banner "GameOverCompletedText"
// (in "BannerPop") and its caption, "GameOverLevelText", "GameOverCheckMarkIconImage",
// "MedalTitle", "RewardImage", "MedalName", "CoinsRewardImage", "CoinsRewardsAmountText", the
// next button "GameOverNextButton" with "GameOverNextButtonText", and the small diagnostic
// "GameOverText". In the world, "MenuParticles" holds "LevelCompletedParticleParent" (confetti)
// and "CoinsParticleParent" (glints at the medal's coin).
// Also the rewards overview "RewardsMenu" (hidden), with "RewardMenuImage1".."15" and the
// latest medal "SettingsMenu2RewardImage".
struct LevelCompletedMenuObjects {
    GameObject* menu = nullptr;
    GameObject* dim = nullptr;
    GameObject* background = nullptr;
    GameObject* bannerPop = nullptr;
    GameObject* completedBanner = nullptr;
    GameObject* levelText = nullptr;
    GameObject* checkMark = nullptr;
    GameObject* medalTitle = nullptr;
    GameObject* rewardImage = nullptr;
    GameObject* medalName = nullptr;
    GameObject* coinsRewardImage = nullptr;
    GameObject* coinsRewardsAmountText = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* nextButtonText = nullptr;
    GameObject* gameOverText = nullptr;
    GameObject* levelCompletedParticleParent = nullptr;
    ParticleSystem* levelCompletedParticle = nullptr;
    GameObject* coinsParticleParent = nullptr;
    ParticleSystem* coinsParticle = nullptr;
    GameObject* rewardsMenu = nullptr;
    std::array<GameObject*, 15> rewardMenuImages{};
    GameObject* latestRewardImage = nullptr;
};

LevelCompletedMenuObjects BuildLevelCompletedMenu(Scene& scene, GameObject& uiCanvas,
                                                  const GamePictures& pictures, const MedalPictures& medals,
                                                  gamecontroller& controller);
// The rewards overview, under the UI canvas; built after the top bar so that it covers it.
void BuildRewardsOverview(Scene& scene, GameObject& uiCanvas, const GamePictures& pictures,
                          const MedalPictures& medals, LevelCompletedMenuObjects& menu);

}  // namespace wordfill
