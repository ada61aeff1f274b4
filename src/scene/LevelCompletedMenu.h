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
// (in "BannerPop") and its caption "GameOverCompletedCaption", "GameOverLevelText", "GameOverCheckMarkIconImage",
// "MedalTitle", "RewardImage", "MedalName", "CoinsRewardImage", "CoinsRewardsAmountText", the
// next button "GameOverNextButton" with "GameOverNextButtonText", and the small diagnostic
// hidden diagnostic "GameOverText". In the world, "MenuParticles" holds
// "LevelCompletedParticleParent" (confetti) and "CoinsParticleParent" (glints at the medal's coin).
struct LevelCompletedMenuObjects {
    GameObject* menu = nullptr;
    GameObject* dim = nullptr;
    GameObject* background = nullptr;
    GameObject* bannerPop = nullptr;
    GameObject* completedBanner = nullptr;
    GameObject* completedCaption = nullptr;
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
};

LevelCompletedMenuObjects BuildLevelCompletedMenu(Scene& scene, GameObject& uiCanvas,
                                                  const GamePictures& pictures, const MedalPictures& medals,
                                                  gamecontroller& controller);
}  // namespace wordfill
