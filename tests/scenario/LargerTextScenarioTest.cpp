// The larger-text button of the accessibility page: it steps the size at once, the size is stored
// and kept over a restart, the tiles' letters grow with the menus' texts, and a player who never
// touches it keeps every text and the store exactly as they were.
#include <map>

#include "MenuScenarioFixture.h"
#include "engine/RectTransform.h"
#include "engine/TextComponent.h"
#include "engine/UILabel.h"
#include "progress/AccessibilityOptions.h"
#include "scene/BoardTemplates.h"
#include "ui/TextSizing.h"

namespace wordfill {
namespace {

// Every label's size and box, and every world text's size, by object, over the whole scene.
struct TextLooks {
    // Font size first, then the box's sizeDelta. The keys are raw component pointers, so two
    // snapshots can be compared only within one session, with no restart between them.
    std::map<const UILabel*, std::pair<float, Vec2>> labels;
    std::map<const UILabel*, bool> wraps;
    std::map<const TextComponent*, float> texts;
};

class LargerText : public testing::MenuScenarioFixture {
  protected:
    // Reads the text on the button itself, not the stored option, so the tests check what the
    // player is shown.
    std::string ButtonText() {
        return game().LargerTextButton->Find("LargerTextButtonLabel")->GetComponent<UILabel>()->text;
    }
    TextLooks Looks() {
        TextLooks looks;
        for (const auto& root : session->scene().Roots()) {
            for (UILabel* label : root->GetComponentsInChildren<UILabel>(true)) {
                const auto* rect = label->gameObject().GetComponent<RectTransform>();
                // A label without a RectTransform gets a zero box, so it still has an entry to
                // compare.
                looks.labels[label] = {label->fontSize, rect ? rect->sizeDelta : Vec2{}};
                looks.wraps[label] = label->wrap;
            }
            for (TextComponent* text : root->GetComponentsInChildren<TextComponent>(true)) {
                looks.texts[text] = text->fontSize;
            }
        }
        return looks;
    }
    // Counts the TextSizeBase components in the whole scene. The default-size test expects zero of
    // them.
    size_t SizedObjects() {
        size_t count = 0;
        for (const auto& root : session->scene().Roots()) {
            count += root->GetComponentsInChildren<TextSizeBase>(true).size();
        }
        return count;
    }
    // This caption stands for the menu texts that scale, and the title below for those that keep
    // their size.
    float SoundCaptionSize() { return game().SettingsMenu2SoundText->GetComponent<UILabel>()->fontSize; }
    float SettingsTitleSize() { return game().SettingsMenu2Title->GetComponent<UILabel>()->fontSize; }
    // The letter of a loose tile of the level being played.
    float TileLetterSize() {
        // Empty slots and tiles without a text are passed over. With no letter found the result is
        // 0, not a crash.
        for (GameObject* tile : game().puzzleTiles) {
            if (auto* letter = tile ? tile->GetComponentInChildren<TextComponent>(true) : nullptr)
                return letter->fontSize;
        }
        return 0.0f;
    }
};

TEST_F(LargerText, TheButtonStepsTheSizeAtOnceAndStoresEachStep) {
    InAccessibility();
    EXPECT_EQ(ButtonText(), "100 %");
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyTextSize)) << "nothing is written at the default";
    // The three sizes are taken at 100 %, before the first tap. Each step is measured against them
    // and not against the step before: at 150 the caption must be 1.5 times this value, not 1.25
    // times 1.5.
    const float caption = SoundCaptionSize();
    const float title = SettingsTitleSize();
    const float row = game().LargerTextText->GetComponent<UILabel>()->fontSize;
    const size_t sounds = ButtonSounds();
    // The steps run 125, 150 and back to 100. The fourth tap shows that the cycle starts over at
    // 125.
    for (int32_t expected : {125, 150, 100, 125}) {
        Tap("LargerTextButton");
        EXPECT_EQ(ButtonText(), std::to_string(expected) + " %");
        EXPECT_EQ(store.Flushed().at(AccessibilityOptions::KeyTextSize), StoreValue{expected})
            << "flushed at once";
        const float scale = float(expected) / 100.0f;
        EXPECT_FLOAT_EQ(SoundCaptionSize(), caption * scale) << "applied at once, on the page below too";
        EXPECT_FLOAT_EQ(SettingsTitleSize(), title) << "a card's title is large already and keeps its size";
        EXPECT_FLOAT_EQ(game().LargerTextText->GetComponent<UILabel>()->fontSize, row * scale);
    }
    // One button sound for each of the four taps.
    EXPECT_EQ(ButtonSounds(), sounds + 4);
}

TEST_F(LargerText, TheSizeSurvivesARestartAndGrowsTheTilesLetters) {
    InAccessibility();
    const float caption = SoundCaptionSize();
    Tap("LargerTextButton");
    Tap("LargerTextButton");
    ASSERT_EQ(ButtonText(), "150 %");

    KillAndRestart();
    ConnectAnalytics();
    // Read before the accessibility page is opened in this session, so the value can't come from a
    // tap here.
    EXPECT_EQ(AccessibilityOptions::TextSizePercent(), 150);
    StartPlaying();
    ASSERT_FALSE(game().puzzleTiles.empty());
    EXPECT_FLOAT_EQ(TileLetterSize(), kTileLetterSize * 1.5f) << "the board's letters grow too";
    EXPECT_FLOAT_EQ(SoundCaptionSize(), caption * 1.5f);
    // Looked up through game() after the restart, because component pointers from the earlier
    // session must not be used any more.
    const UILabel* next = game().SettingsMenu2SoundText->GetComponent<UILabel>();
    EXPECT_TRUE(next->wrap) << "a larger caption wraps instead of running out of its box";
    EXPECT_TRUE(next->breakLongWords);
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_EQ(store.Flushed().at("completedlevel"), StoreValue{1}) << "played as at 100 %";

    // Back to 100 % by the button after a restart: every text as it was built.
    KillAndRestart();
    ConnectAnalytics();
    InAccessibility();
    EXPECT_EQ(ButtonText(), "150 %") << "the page shows the stored size";
    // 150 is the last step, so one tap wraps to 100.
    Tap("LargerTextButton");
    EXPECT_EQ(ButtonText(), "100 %");
    // Coming back to the default stores 100. The key is not removed, unlike for a player who never
    // pressed the button.
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeyTextSize), 100);
    // The caption size dates from the first session at 100 %. This session began at 150 %, so the
    // built size must be recoverable even when the scene started enlarged.
    EXPECT_FLOAT_EQ(SoundCaptionSize(), caption);
}

TEST_F(LargerText, ARoundTripOfSizesLeavesEveryTextAsItWasBuilt) {
    InAccessibility();
    const TextLooks before = Looks();
    ASSERT_FALSE(before.texts.empty());
    // Three taps make one full cycle: 125, 150, 100.
    for (int step = 0; step < 3; ++step) Tap("LargerTextButton");
    ASSERT_EQ(ButtonText(), "100 %");
    const TextLooks after = Looks();
    ASSERT_EQ(after.labels.size(), before.labels.size());
    // Looking up by pointer with at() also demands that the same label objects are still there,
    // since a missing key throws.
    for (const auto& [label, look] : before.labels) {
        SCOPED_TRACE(label->gameObject().name);
        EXPECT_FLOAT_EQ(after.labels.at(label).first, look.first);
        EXPECT_FLOAT_EQ(after.labels.at(label).second.x, look.second.x);
        EXPECT_FLOAT_EQ(after.labels.at(label).second.y, look.second.y);
        EXPECT_EQ(after.wraps.at(label), before.wraps.at(label));
        EXPECT_FALSE(label->breakLongWords);
    }
    for (const auto& [text, size] : before.texts) EXPECT_FLOAT_EQ(after.texts.at(text), size);
}

TEST_F(LargerText, TheDefaultTouchesNoTextAndWritesNothing) {
    // Taken before play starts, as the reference for the loop at the end, which reads the current
    // size through the same label pointers.
    const TextLooks built = Looks();
    StartPlaying();
    CompleteLevel();
    ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    EXPECT_FALSE(store.contains(AccessibilityOptions::KeyTextSize));
    EXPECT_EQ(SizedObjects(), 0u) << "at 100 % no object is given a size of its own";
    EXPECT_FLOAT_EQ(TileLetterSize(), kTileLetterSize);
    for (const auto& [label, look] : built.labels) EXPECT_FLOAT_EQ(label->fontSize, look.first);
}

TEST_F(LargerText, ADamagedSizeReadsAs100WithALogLine) {
    // One value of the wrong type, then three integers that are no step: too large, zero, and a
    // valid size with its sign turned.
    for (const StoreValue& damaged :
         {StoreValue{std::string("big")}, StoreValue{200}, StoreValue{0}, StoreValue{-125}}) {
        store.ResetTo({{AccessibilityOptions::KeyTextSize, damaged}});
        // Cleared for each value, so that every damaged value has to log its own line.
        logLines.clear();
        EXPECT_EQ(AccessibilityOptions::TextSizePercent(), 100);
        EXPECT_TRUE(Logged("textsize is not 100, 125 or 150"));
    }
    AccessibilityOptions::SetTextSizePercent(175);
    // The store still holds -125, the last value of the loop. This also shows that reading a
    // damaged size answers 100 without repairing what is stored.
    EXPECT_EQ(store.readInt(AccessibilityOptions::KeyTextSize), -125) << "a size that is none is refused";
    // The player's next press starts from 100 and replaces the damage.
    EXPECT_EQ(AccessibilityOptions::NextTextSizePercent(AccessibilityOptions::TextSizePercent()), 125);
}

}  // namespace
}  // namespace wordfill
