// The level-completed menu: medal and its coins at milestone levels, then the next button.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "gameplay/gamecontroller.h"
#include "services/AdManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"
#include "progress/ScoreManager.h"

namespace wordfill {
namespace {
// Runs the end of a level on screen: StartLevelCompletedAnimation shows the menu, branches on
// whether the level number has a medal, and leaves timed effects to small coroutines that run
// beside it. While either branch waits, the next button and the shop are locked. Pressing next
// leads to GameOverMenuAnimationsEnded, which plays the menu out and hands over to the next
// level's start. The medal is paid apart from its show: StoreMedalWithCompletion writes name and
// coins, and UpdateRewards later rebuilds the medal pictures from the stored name.
constexpr const char* kLatestRewardEarned = "latestrewardearned";
// The order is the rank: a medal's position picks its picture and also tells how many medals count
// as earned, so a new name can't be slipped in without moving the sprites too.
constexpr const char* kMedalNames[15] = {"bronze1", "bronze2", "bronze3", "silver1", "silver2",
                                         "silver3", "gold1",   "gold2",   "gold3",   "master1",
                                         "master2", "master3", "king1",   "king2",   "king3"};

// Compares the exact spelling, case included, and gives -1 for a name that isn't in the table.
int MedalIndex(const std::string& name) {
    for (int i = 0; i < 15; ++i) {
        if (name == kMedalNames[i]) return i;
    }
    return -1;
}

void SetImageColor(GameObject* object, Color color) {
    if (auto* image = object ? object->GetComponent<UIImage>() : nullptr) image->color = color;
}

void ShowObject(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

float ScaleZ(const GameObject* object) { return object ? object->localScale.z : 1.0f; }
}  // namespace

Coroutine gamecontroller::StartLevelCompletedAnimation(float /*delayBeams*/, float /*delayStarUp*/,
                                                       float /*delayBannerUp*/) {
    const int32_t number = currentLevel ? currentLevel->Number : 0;
    Log("start level completed anim");
    // Lifts the canvas for the length of the menu; StartNextLevel sets the order back to 2.
    if (auto* canvas = UICanvas ? UICanvas->GetComponent<Canvas>() : nullptr) canvas->sortingOrder = 20;
    SetScaleXY(GameOverMenuBackground, 0.0f, 0.0f);
    // Levels divisible by three get the first icon: 9 % 3 is 0 and takes Price1Sprite, 10 % 3 is 1
    // and takes Price2Sprite.
    SetImage(GameOverCheckMarkIconImage, number % 3 == 0 ? Price1Sprite : Price2Sprite);
    SetText(GameOverLevelText, TranslateUpper("level") + " " + std::to_string(number));
    ShowObject(GameOverMenu, true);
    co_await WaitForSeconds(isLastWordWithStars ? 1.6f : 1.0f);

    PlayLevelCompleted();
    const auto medal = Configuration::ShowMedal(number);
    // Locked until the branch below has run its course, since a press would start the next level
    // in the middle of the sequence.
    SetInteractable(GameOverNextButton, false);
    for (GameObject* part : {MedalTitle, MedalName, RewardImage, CoinsRewardImage}) SetScaleXY(part, 0.0f, 0.0f);
    if (auto* coinImage = CoinsRewardImage ? CoinsRewardImage->GetComponent<UIImage>() : nullptr) coinImage->color.a = 1.0f;

    if (medal) {
        if (GameOverLevelText) GameOverLevelText->localScale = {0.0f, 0.0f, ScaleZ(LevelsText)};
        std::string amount(1, '+');
        amount += std::to_string(medal->CoinsEarned);
        SetText(MedalName, Translate(medal->Name));
        // The medal's name and coins were stored with the level's completion.
        if (RewardSprites.size() >= 15) {
            SetImage(RewardImage, RewardSprites[static_cast<size_t>(MedalIndex(medal->Name))]);
            // The empty argument makes UpdateRewards read the stored medal name, so the completion
            // has to be stored before this runs.
            UpdateRewards("");
        }
        SetText(CoinsRewardsAmountText, amount);
        // The half-transparent icon goes with the flag below, on which OpenShop returns at once.
        SetImageColor(ShopIconImage, {1.0f, 1.0f, 1.0f, 0.5f});
        shouldNotOpenShop = true;
        ShowObject(CoinsParticleParent, true);
        Play(GameOverInRewardDirector);
        ShowObject(LevelCompletedParticleParent, true);
        if (LevelCompletedParticle) LevelCompletedParticle->Play();
        // These run side by side, and each delay counts from here: the level particles end at 1.4
        // s, the coins start at 2.1, the sound comes at 2.3 and the counter at 4.3. The wait below
        // ends at 5.52 and frees the next button, about half a second before the coins stop at
        // 6.0.
        StartCoroutine(StartCoinsRewardsParticles(2.1f));
        StartCoroutine(StopCoinsRewardsParticles(6.0f));
        StartCoroutine(StopLevelCompletedParticles(1.4f));
        StartCoroutine(PlayMedalEarnedSoundAfterDelay(2.3f));
        StartCoroutine(StartCounterAfterDelay(4.3f, medal->CoinsEarned, 1.0f));
        co_await WaitForSeconds(5.52f);
        SetImageColor(ShopIconImage, Color::White());
        shouldNotOpenShop = false;
        SetText(LevelsText, "");
    } else {
        ShowObject(LevelCompletedParticleParent, true);
        if (LevelCompletedParticle) LevelCompletedParticle->Play();
        if (GameOverLevelText) GameOverLevelText->localScale = {1.0f, 1.0f, ScaleZ(LevelsText)};
        // Closing motions are stopped before the opening one starts, so that two directors don't
        // move the menus against each other.
        Stop(SettingsMenuOutDirector);
        Stop(ShopMenuOutDirector);
        Stop(GameOverOutDirector);
        Play(GameOverInDirector);
        SetImageColor(ShopIconImage, {1.0f, 1.0f, 1.0f, 0.5f});
        shouldNotOpenShop = true;
        co_await WaitForSeconds(1.7f);
        shouldNotOpenShop = false;
        SetImageColor(ShopIconImage, Color::White());
        SetScaleXY(LevelsText, 0.0f, 0.0f);
    }
    SetInteractable(GameOverNextButton, true);
}

// A medal level's medal name and coins are written, unflushed, right before the level is stored
// as completed (LevelEndSteps), so that they reach the disk in the completion's own flush: wherever
// the app is killed during the level-completed sequence, the next run has paid the medal once, and
// a level whose completion was lost is played again and pays it then.
void gamecontroller::StoreMedalWithCompletion(int32_t completedLevel) {
    // Asks for the medal by number just as the animation does, so the coins paid and the coins
    // shown come from the same entry.
    const auto medal = Configuration::ShowMedal(completedLevel);
    if (!medal) return;
    // The name needs the full set of 15 sprites, the same condition under which the animation
    // reads it back. The coins below are paid either way.
    if (RewardSprites.size() >= 15 && !medal->Name.empty()) {
        Platform::Store().writeText(kLatestRewardEarned, medal->Name);
    }
    ScoreManager::Instance().AddCurrentCurrencyWithoutFlush(medal->CoinsEarned);
}

Coroutine gamecontroller::StartCoinsRewardsParticles(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    ShowObject(CoinsParticleParent, true);
    if (CoinsParticle) CoinsParticle->Play();
}

Coroutine gamecontroller::StopCoinsRewardsParticles(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    // If next was pressed in the half second before this fires, PressedNextButton has done the
    // same already and this only repeats it.
    if (CoinsParticle) CoinsParticle->Stop();
    ShowObject(CoinsParticleParent, false);
}

Coroutine gamecontroller::StopLevelCompletedParticles(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    if (LevelCompletedParticle) LevelCompletedParticle->Stop();
    ShowObject(LevelCompletedParticleParent, false);
}

Coroutine gamecontroller::PlayMedalEarnedSoundAfterDelay(float delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    PlayMedalEarned();
}

void gamecontroller::PressedNextButton() {
    if (IsShown(ShopMenu)) return;
    // Particles are ended by hand because the button is freed while StopCoinsRewardsParticles may
    // still be waiting.
    if (LevelCompletedParticle) LevelCompletedParticle->Stop();
    if (CoinsParticle) CoinsParticle->Stop();
    ShowObject(LevelCompletedParticleParent, false);
    ShowObject(CoinsParticleParent, false);
    // A second press would start GameOverMenuAnimationsEnded twice and with it two level starts.
    SetInteractable(GameOverNextButton, false);
    const int32_t completed = currentLevel ? currentLevel->Number : 0;
    // The rating prompt takes the place of the button sound; the move to the next level begins in
    // both cases.
    if (AdManager && AdManager->GetRateInfo(completed).ShowRate) {
        ShowRateForced();
    } else {
        PlayStartNextLevelButton();
    }
    StartCoroutine(GameOverMenuAnimationsEnded());
}

Coroutine gamecontroller::GameOverMenuAnimationsEnded() {
    // From the press to StartNextLevel takes about 0.6 s: 0.1 here, 0.3 after the closing motion
    // starts and 0.2 in TransformToNextLevel.
    co_await WaitForSeconds(0.1f);
    Log("gameovermenuanimationsended");
    SetText(LevelsText, "");
    Stop(GameOverInRewardDirector);
    Stop(GameOverOutDirector);
    Stop(GameOverInDirector);
    // The sequence began by shrinking the background to nothing; full size is set outright so that
    // the closing motion starts from it.
    if (GameOverMenuBackground) {
        GameOverMenuBackground->localScale = {1.0f, 1.0f, GameOverMenuBackground->localScale.z};
    }
    ShowObject(TilesHolder, false);
    Play(GameOverOutDirector);
    co_await WaitForSeconds(0.3f);
    StartTransformToNextLevel();
}

// A given name is used as it is; an empty one is replaced by the name in the store. Nothing is
// drawn with fewer than 15 small sprites, as indexes up to 14 are read below.
void gamecontroller::UpdateRewards(const std::string& latestRewardName) {
    std::string name = latestRewardName;
    if (name.empty()) name = Platform::Store().readText(kLatestRewardEarned);
    if (SmallRewardSprites.size() < 15) return;
    // No medal earned yet: the settings picture is made transparent, not just emptied, and each
    // place in the rewards menu shows EmptyReward.
    if (name.empty()) {
        SetImage(SettingsMenu2RewardImage, nullptr);
        SetImageColor(SettingsMenu2RewardImage, Color::Clear());
        for (GameObject* image : RewardMenuImages) SetImage(image, EmptyReward);
        ShowRewardsProgress(-1);
        return;
    }
    SetImageColor(SettingsMenu2RewardImage, Color::White());
    const int k = MedalIndex(name);
    if (k < 0) return;
    ShowRewardsProgress(k);
    SetImage(SettingsMenu2RewardImage, SmallRewardSprites[static_cast<size_t>(k)]);
    // Medals up to the latest are shown as earned. For "silver1" k is 3, so i from 1 to 4 takes
    // sprites 0 to 3 and the places 5 to 15 get EmptyReward.
    for (int i = 1; i <= 15; ++i) {
        SetImage(RewardMenuImages[static_cast<size_t>(i - 1)],
                 i <= k + 1 ? SmallRewardSprites[static_cast<size_t>(i - 1)] : EmptyReward);
    }
}

void gamecontroller::PlayLevelCompleted() {
    HapticCue(HapticEvent::LevelFinished);
    PlayClip(completedWordAudio, 0.2f);
}
void gamecontroller::PlayMedalEarned() { PlayClip(MedalEarnedClip, 0.62f); }
void gamecontroller::PlayStartNextLevelButton() { PlayClip(StartNextButtonClip, 0.8f); }

}  // namespace wordfill
