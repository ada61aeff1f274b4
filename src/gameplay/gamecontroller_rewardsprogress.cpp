// The rewards screen in words: every medal's name and the level that earns it, the earned ones
// marked, and the next one to earn with how many levels are left.
#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"
#include "progress/SettingsHelper.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {
namespace {

constexpr const char* kMedalKeys[15] = {"bronze1", "bronze2", "bronze3", "silver1", "silver2",
                                        "silver3", "gold1",   "gold2",   "gold3",   "master1",
                                        "master2", "master3", "king1",   "king2",   "king3"};

// Earned and waiting medals are told apart by more than the picture's colour.
constexpr Color kEarnedInk{0.18f, 0.23f, 0.33f, 1.0f};
constexpr Color kNextInk{0.85f, 0.42f, 0.0f, 1.0f};
constexpr Color kWaitingInk{0.18f, 0.23f, 0.33f, 0.5f};

void SetLabel(GameObject* object, const std::string& text, Color color) {
    if (auto* label = object ? object->GetComponent<UILabel>() : nullptr) {
        label->text = text;
        label->color = color;
    }
}

}  // namespace

void gamecontroller::ShowRewardsProgress(int32_t earnedIndex) {
    const auto& texts = LocalizationHelper::Instance();
    // The last level completed: the store's, which the medals follow.
    const int32_t completed = std::max(SettingsHelper::Instance().GetLastCompletedLevelForOneLanguageApp(), 0);
    const int32_t next = earnedIndex + 1;
    for (int32_t i = 0; i < 15; ++i) {
        const auto index = static_cast<size_t>(i);
        const int32_t level = Configuration::LevelOfMedal(i);
        const bool earned = i <= earnedIndex;
        const bool isNext = i == next;
        SetLabel(RewardMenuNames[index], texts.Translate(kMedalKeys[index]), earned ? kEarnedInk
                                                                                    : (isNext ? kNextInk : kWaitingInk));
        std::string where = texts.TranslateUpper("level") + " " + std::to_string(level);
        if (isNext) where = texts.TranslateCount("levelstogo", std::max(level - completed, 1));
        SetLabel(RewardMenuLevels[index], where, earned ? kEarnedInk : (isNext ? kNextInk : kWaitingInk));
        if (RewardMenuMarks[index]) RewardMenuMarks[index]->SetActive(earned);
        if (RewardMenuHighlights[index]) RewardMenuHighlights[index]->SetActive(isNext);
    }
}

}  // namespace wordfill
