/*
 * Drives the game into its menus with real button presses and checks that the menu state and the
 * visible menus agree. The longer paths build on shorter ones: the shop from settings first goes
 * through settings, which first goes through play. The helpers wait for the game between presses,
 * because a button can be tapped only while it is active. SetUp also puts a recorder behind the
 * game's analytics, which tests read through its list of events.
 */
#pragma once

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/UIImage.h"
#include "platform/AnalyticsService.h"
#include "scenario/ScenarioFixture.h"
#include "services/AnalyticsManager.h"
#include "ui/MenuState.h"

namespace wordfill::testing {

// Remembers every analytics event the game sends.
class RecordingAnalytics : public AnalyticsService {
  public:
    int32_t ReportEvent(const std::string& eventName, const std::string& parameterName,
                        const AnalyticsValue& value) override {
        // Joined as name=parameter:value, so a test can compare a whole event as one string; the
        // list keeps the order of sending.
        events.push_back(eventName + "=" + parameterName + ":" + AnalyticsValueText(value));
        return 0;
    }
    std::vector<std::string> events;
};

// The game with helpers that bring it into each menu the way a player does: by pressing the
// buttons on screen.
class MenuScenarioFixture : public ScenarioFixture {
  public:
    using ScenarioFixture::game;
    using ScenarioFixture::session;

    void SetUp() override {
        ScenarioFixture::SetUp();
        ConnectAnalytics();
    }
    // The manager gets a pointer to the fixture's own recorder. It is set on the current game's
    // manager, so call this again after a restart; without a manager nothing happens.
    void ConnectAnalytics() {
        if (auto* manager = game().gameObject().GetComponent<AnalyticsManager>()) manager->service = &analytics;
    }

    // Presses the centre of the active object of that name.
    void Tap(const std::string& name) {
        GameObject* object = Named(name);
        // A failed ASSERT leaves only this function: a caller such as InSettings goes on with its
        // next step unless it checks for fatal failures.
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        session->TapUI(*object);
    }

    // Null counts as hidden, and so does an active object under an inactive parent.
    bool Shown(GameObject* object) const { return object && object->IsActiveInHierarchy(); }
    // A running total, so compare it with a count taken before the press under test.
    size_t ButtonSounds() { return session->audio().PlayCount("buttonCloseAudio"); }
    size_t Refusals() { return session->audio().PlayCount("cantDo"); }
    float ShopAlpha() { return game().ShopMenu->GetComponent<CanvasGroup>()->alpha; }
    float MenuBackgroundAlpha() { return game().MenuBackground->GetComponent<UIImage>()->color.a; }
    // Lets every motion and closing wait of the menus run out.
    void Settle() { session->StepSeconds(1.2); }

    void OnStartScreen() { ASSERT_TRUE(session->StepUntil([&] { return game().isWaitingForPlayButton; }, 5.0)); }
    void InGame() {
        StartPlaying();
        // Waits until shouldNotOpenShop clears, so the menu presses that follow do not fall into
        // the time while it is set.
        ASSERT_TRUE(session->StepUntil([&] { return !game().shouldNotOpenShop; }, 3.0));
    }
    void InSettings() {
        InGame();
        Tap("SettingsButton");
        Settle();
    }
    void InShopFromSettings() {
        InSettings();
        Tap("SettingsMenuShopButton");
        Settle();
    }
    void InRewards() {
        InSettings();
        Tap("SettingsMenuRewardsButton");
        Settle();
    }
    void InTutorial() {
        InSettings();
        Tap("SettingsMenuHowToPlayButton");
        Settle();
    }
    void InAccessibility() {
        InSettings();
        Tap("SettingsMenuAccessibilityButton");
        Settle();
    }
    void InShopFromStart() {
        // Play is not pressed here, so the start screen stays behind the shop.
        OnStartScreen();
        Tap("OverlayShopButton");
        Settle();
    }
    void InShopInGame() {
        InGame();
        Tap("OverlayShopButton");
        Settle();
    }
    void AtLevelCompleted() {
        InGame();
        CompleteLevel();
        ASSERT_TRUE(session->StepUntil([&] { return NextEnabled(); }, 10.0));
    }
    void InShopOverLevelCompleted() {
        AtLevelCompleted();
        Tap("OverlayShopButton");
        // A single step instead of Settle, so the shop's opening may still be in motion when this
        // returns.
        session->Step();
    }
    // Ends with the shop hidden over the start screen, the case in which menuState stays ShopMenu.
    void InShopClosedOnStart() {
        InShopFromStart();
        Tap("ShopMenuCloseButton");
        Settle();
    }

    // What is wrong between the menu state and what shows, once no close is running; empty when
    // they agree.
    std::string MenuInconsistency() {
        const gamecontroller& c = game();
        // State and screen may differ while a menu moves or closes. An empty answer therefore
        // proves agreement only after the motions have ended, for example after Settle.
        if (c.isAnimatingAMenu || c.menuClosesRunning > 0) return "";
        const bool settings = Shown(c.SettingsMenu2), shop = Shown(c.ShopMenu),
                   rewards = Shown(c.RewardsMenu), tutorial = Shown(c.TutorialMenu),
                   start = Shown(c.StartScreenParent), accessibility = Shown(c.AccessibilityMenu);
        // All four menus are compared at once, so one that is missing and one too many both fail.
        // With Settings as the state and the shop also visible, the text ends in "settings 1 shop
        // 1 rewards 0 how-to-play 0".
        const auto expect = [&](bool wantSettings, bool wantShop, bool wantRewards, bool wantTutorial) -> std::string {
            if (settings != wantSettings || shop != wantShop || rewards != wantRewards || tutorial != wantTutorial) {
                return "state " + std::to_string(int(c.menuState)) + " shows settings " + std::to_string(settings) +
                       " shop " + std::to_string(shop) + " rewards " + std::to_string(rewards) + " how-to-play " +
                       std::to_string(tutorial);
            }
            return "";
        };
        // Tested ahead of the switch, since expect does not look at the level-completed menu and
        // would accept the shop on top of it.
        if (shop && Shown(c.GameOverMenu)) return "the shop and the level-completed menu show together";
        // The accessibility page is not among the four flags of expect, so it is checked both ways
        // here: absent in its own state, or visible in another.
        if (accessibility != (c.menuState == MenuState::SettingsAndAccessibility)) {
            return "state " + std::to_string(int(c.menuState)) + " with the accessibility page shown " +
                   std::to_string(accessibility);
        }
        switch (c.menuState) {
            case MenuState::None: return expect(false, false, false, false);
            case MenuState::Settings: return expect(true, false, false, false);
            case MenuState::SettingsAndShop: return expect(true, true, false, false);
            case MenuState::SettingsAndAchievements: return expect(true, false, true, false);
            case MenuState::SettingsAndTutorial: return expect(true, false, false, true);
            case MenuState::SettingsAndAccessibility:
                // The same four flags as plain Settings; the check above tells the two states
                // apart.
                return expect(true, false, false, false);
            case MenuState::ShopMenu:
                // After a close over the start screen the state stays until play is pressed.
                if (start && !shop) return expect(false, false, false, false);
                // The shop opened from play or from the start screen stands alone; opened from
                // settings it has the state SettingsAndShop, where both must show.
                return expect(false, true, false, false);
            default: return "a state that is never entered: " + std::to_string(int(c.menuState));
        }
    }

    RecordingAnalytics analytics;
};

}  // namespace wordfill::testing
