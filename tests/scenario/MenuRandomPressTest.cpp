// Presses on every button and the back key in random order at random frames, over the real game,
// during every menu motion and the level-completed sequence: the menu state and what shows always
// agree, and closing everything always leads back to play.
// WORDFILL_MENU_PRESSES sets the presses per seed (default kept small for CI), WORDFILL_MENU_SEEDS=N
// runs seeds 1 to N instead of the four fixed ones.
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "scenario/MenuScenarioFixture.h"

namespace wordfill {
namespace {

const std::vector<std::string>& ButtonNames() {
    static const std::vector<std::string> names = {
        "StartButton",         "SettingsButton",         "OverlayShopButton",         "GameOverNextButton",
        "SettingsMenuCloseButton", "SettingsMenuShopButton", "SettingsMenuRewardsButton",
        "SettingsMenuHowToPlayButton", "ShopMenuCloseButton", "RewardsMenuCloseButton", "TutorialMenuCloseButton",
        "ShopVideoButtonAndroid", "SwitchSound2Button"};
    return names;
}

int PressesPerSeed() {
    if (const char* value = std::getenv("WORDFILL_MENU_PRESSES")) {
        const int presses = std::atoi(value);
        if (presses > 0) return presses;
    }
    return 700;
}

class MenuRandomPresses : public testing::MenuScenarioFixture, public ::testing::WithParamInterface<uint32_t> {
  protected:
    std::set<int> statesSeen;
    bool sawLevelCompleted = false;

    // Checked after every press: what must hold even while a close runs.
    std::string AlwaysWrong() {
        const gamecontroller& c = game();
        const int screens = int(Shown(c.ShopMenu)) + int(Shown(c.RewardsMenu)) + int(Shown(c.TutorialMenu));
        if (screens > 1) return "two screens over each other";
        if (Shown(c.SettingsMenu2) && Shown(c.GameOverMenu)) return "settings over the level-completed menu";
        if ((Shown(c.RewardsMenu) || Shown(c.TutorialMenu)) && !Shown(c.SettingsMenu2)) {
            return "a settings screen without settings";
        }
        return MenuInconsistency();
    }

    void PressButton(const std::string& name) {
        if (GameObject* button = Named(name)) session->TapUI(*button);
    }

    void PressBeside() {  // on the shop's backdrop, beside the card
        const Vec2 corner{20.0f, float(session->scene().ScreenHeight()) - 20.0f};
        session->PointerDown(corner);
        session->Step();
        session->PointerUp(corner);
        session->Step();
    }

    // A loose tile onto a square that wants it, or a wrong one, while play can take it.
    void DragSomething(std::mt19937& random) {
        if (game().menuState != MenuState::None || game().isWaiting || !game().boardBuilt) return;
        // A wrong tile on the board is picked up again and dropped off the board, as a player would.
        for (GameObject* placed : game().placedPlayableTiles) {
            if (!StateOf(placed)->IsCorrect && random() % 2 == 0) {
                session->DragTileTo(*placed, placed->WorldPosition() + Vec3{0.0f, -3.0f, 0.0f});
                return;
            }
        }
        std::vector<GameObject*> free;
        for (GameObject* square : game().emptyTilesOnBoard) {
            if (!Occupied(square)) free.push_back(square);
        }
        if (free.empty()) return;
        GameObject* square = free[random() % free.size()];
        GameObject* tile = random() % 5 == 0 ? WrongTileFor(square) : TileFor(square);
        if (tile && tile->IsActiveInHierarchy()) session->DragTileTo(*tile, square->WorldPosition());
    }

    // Closes every menu with its close button or the back key, then plays on: the start screen's
    // play, the level-completed menu's next, until a level takes a drag.
    void CloseEverythingAndPlayOn(const std::string& context) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            Settle();
            const gamecontroller& c = game();
            const bool anyMenu = Shown(c.SettingsMenu2) || Shown(c.ShopMenu) || Shown(c.RewardsMenu) ||
                                 Shown(c.TutorialMenu);
            if (!anyMenu && (c.menuState == MenuState::None || Shown(c.StartScreenParent))) break;
            for (const char* close : {"ShopMenuCloseButton", "RewardsMenuCloseButton", "TutorialMenuCloseButton",
                                      "SettingsMenuCloseButton"}) {
                if (Named(close)) {
                    PressButton(close);
                    break;
                }
            }
        }
        Settle();
        ASSERT_EQ(AlwaysWrong(), "") << context;
        const bool closed = !Shown(game().SettingsMenu2) && !Shown(game().ShopMenu) && !Shown(game().RewardsMenu) &&
                            !Shown(game().TutorialMenu);
        ASSERT_TRUE(closed) << context << ": a menu could not be closed";
        const bool played = session->StepUntil(
            [&] {
                if (Shown(game().StartScreenParent) && game().isWaitingForPlayButton) PressButton("StartButton");
                if (NextEnabled()) PressButton("GameOverNextButton");
                return game().menuState == MenuState::None && !game().isWaiting && game().currentLevel &&
                       Shown(game().TilesHolder) && !Shown(game().GameOverMenu) && !game().gameIsOverWaitingForRestart &&
                       !game().isAnimatingBackToPrepare && !game().isAnimatingWordCompleted;
            },
            20.0);
        ASSERT_TRUE(played) << context << ": play does not go on (state " << int(game().menuState) << ")";
        // Play on for a moment, so that the presses also meet later levels and their ends.
        std::mt19937 placing(static_cast<uint32_t>(session->time() * 60.0));
        for (int placed = 0; placed < 4 && game().menuState == MenuState::None; ++placed) {
            DragSomething(placing);
            session->StepUntil([&] { return !game().isAnimatingBackToPrepare && !game().isAnimatingWordCompleted; }, 5.0);
        }
    }
};

TEST_P(MenuRandomPresses, StateAndMenusAlwaysAgreeAndPlayAlwaysGoesOn) {
    std::mt19937 random(GetParam());
    PrepareStore("0123012301", 130);
    Restart(GetParam());
    ConnectAnalytics();
    const int presses = PressesPerSeed();
    for (int press = 0; press < presses; ++press) {
        session->Step(int(random() % 50));  // any moment: during motions, waits and the level's end
        const unsigned kind = random() % 20;
        std::string what;
        if (kind < 10) {
            // Mostly a button that shows now; sometimes any (a hidden one takes no press).
            std::vector<std::string> onScreen;
            for (const std::string& name : ButtonNames()) {
                if (Named(name)) onScreen.push_back(name);
            }
            const auto& pool = onScreen.empty() || random() % 5 == 0 ? ButtonNames() : onScreen;
            what = pool[random() % pool.size()];
            PressButton(what);
        } else if (kind < 13) {
            what = "back";
            session->BackKey();
            session->Step();
        } else if (kind == 13) {
            what = "beside the shop";
            PressBeside();
        } else if (kind == 14) {
            what = "hint";
            if (HintButton() && HintButton()->IsActiveInHierarchy()) PressHintButton();
        } else {
            what = "drag";
            DragSomething(random);
        }
        const std::string context = "seed " + std::to_string(GetParam()) + " press " + std::to_string(press) + " (" +
                                    what + ") at " + std::to_string(session->time()) + " s";
        ASSERT_EQ(AlwaysWrong(), "") << context;
        statesSeen.insert(int(game().menuState));
        if (Shown(game().GameOverMenu)) sawLevelCompleted = true;
        if (press % 100 == 99) {
            CloseEverythingAndPlayOn(context);
            if (HasFatalFailure()) return;
        }
    }
    CloseEverythingAndPlayOn("seed " + std::to_string(GetParam()) + " at the end");
    // The presses reached the menus and the levels, not only the start screen.
    EXPECT_GE(statesSeen.size(), 5u);
    EXPECT_TRUE(sawLevelCompleted);
    std::cout << "seed " << GetParam() << ": " << presses << " presses, " << session->time() * 60.0
              << " frames, " << statesSeen.size() << " menu states, " << ButtonSounds() << " button sounds, level "
              << game().currentLevel->Number << "\n";
}

std::vector<uint32_t> Seeds() {
    if (const char* value = std::getenv("WORDFILL_MENU_SEEDS")) {
        std::vector<uint32_t> seeds;
        for (int seed = 1; seed <= std::atoi(value); ++seed) seeds.push_back(uint32_t(seed));
        if (!seeds.empty()) return seeds;
    }
    return {11u, 23u, 37u, 41u};
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuRandomPresses, ::testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace wordfill
