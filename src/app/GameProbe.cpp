#include "app/GameProbe.h"

#include <nlohmann/json.hpp>

#include "app/GameDriver.h"
#include "app/ScreenPoint.h"
#include "app/SimulationBot.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/Physics2D.h"
#include "engine/UIButton.h"
#include "engine/UIInput.h"
#include "gameplay/KeyboardPlay.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "platform/Platform.h"
#include "progress/AccessibilityOptions.h"
#include "progress/ScoreManager.h"

namespace wordfill {
namespace {

// A driver that never steps: the bot's choice of the next tile, without its play.
class ReadingDriver final : public GameDriver {
  public:
    ReadingDriver(Scene& scene, gamecontroller& controller) { Drive(scene, controller); }

  private:
    // Stopping makes any wait give up at once; with the time standing still it would otherwise not
    // end.
    void StepFrame() override { Stop(); }
};

nlohmann::json Point(Vec2 p) {
    return nlohmann::json::array({p.x, p.y});
}

}  // namespace

std::string DescribeGameForTests(Scene& scene, gamecontroller& controller) {
    ReadingDriver driver(scene, controller);
    SimulationBot bot(driver, {}, {});
    nlohmann::ordered_json state;
    state["level"] = controller.currentLevel ? controller.currentLevel->Number : 0;
    state["waitingForPlay"] = controller.isWaitingForPlayButton;
    // The star bonus explanation covers the board until it is closed.
    state["ready"] = controller.currentLevel != nullptr && bot.ReadyForInput() && !controller.isShowingStarExplanation;
    state["completing"] = controller.gameIsPlayingLevelCompletedAnimations;
    nlohmann::json buttons = nlohmann::json::object();
    for (const char* name : {"StartButton", "GameOverNextButton", "OverlayShopButton", "ShopVideoOverlayButton",
                             "ShopVideoOverlayButtonAndroid", "StarExplanationCloseButton"}) {
        GameObject* object = FindActiveObject(scene, name);
        if (!object) continue;
        const auto at = ScreenPointOfObject(scene, *object);
        if (!at) continue;
        const UIButton* button = object->GetComponent<UIButton>();
        buttons[name] = {{"at", Point(*at)}, {"interactable", button && button->IsInteractable()}};
    }
    state["buttons"] = buttons;
    state["shopOpens"] = !controller.shouldNotOpenShop;
    state["coins"] = ScoreManager::Instance().GetCurrentCurrency();
    state["videoShowing"] = FindActiveObject(scene, "AdOverlay") != nullptr;
    // What the remote settings chose for the rating prompt.
    state["rateMode"] = gamecontroller::RateMode;
    // Calm motion as the scene plays it, and whether the player has stored a choice.
    state["calmMotion"] = scene.CalmMotion();
    state["calmMotionStored"] = Platform::Store().contains(AccessibilityOptions::KeyCalmMotion);
    nlohmann::json placed = nlohmann::json::array();
    for (const GameObject* tile : controller.placedPlayableTiles) {
        const TileState* tileState = tile ? tile->GetComponent<TileState>() : nullptr;
        if (tileState) placed.push_back({{"row", tileState->placedRow}, {"column", tileState->placedColumn}, {"letter", tileState->Letter}});
    }
    state["placed"] = placed;
    // Keyboard play: what has the focus, and whether it is on the tile or the square of the bot's
    // next move (the lifted tile stays that move's tile until it is dropped).
    nlohmann::json keyboard = nullptr;
    if (const auto* keys = controller.gameObject().GetComponent<KeyboardPlay>()) {
        const GameObject* focused = keys->Focused();
        // An empty move (no tile, no square) matches nothing; GCC 12 at -O3 sees a read of an
        // empty optional in the plain form.
        const SimulationBot::Placement next =
            (controller.currentLevel ? bot.NextPlacement() : std::nullopt).value_or(SimulationBot::Placement{});
        keyboard = {{"focus", focused ? nlohmann::json(focused->name) : nlohmann::json(nullptr)},
                    {"onNextTile", next.tile && focused == next.tile},
                    {"onNextSquare", next.square && focused == next.square},
                    {"lifted", next.tile && controller.draggingPlayableTile == next.tile}};
    }
    state["keyboard"] = keyboard;
    state["move"] = nullptr;
    if (state["ready"]) {
        if (const auto placement = bot.NextPlacement()) {
            const GameDriver::DragPoints points =
                driver.DragPointsFor(*placement->tile, placement->square->WorldPosition());
            const Vec2 from = points.from;
            state["move"] = {{"from", Point(from)}, {"to", Point(points.to)}};
            // A UI element over the tile would take the press instead.
            if (const GameObject* covering = UIInput::HitTest(scene, from)) state["move"]["coveredBy"] = covering->name;
            // What a press there touches in the world: the tile itself, or something in front of it.
            if (const OrthographicCamera* camera = scene.MainCamera()) {
                const RaycastHit2D hit = Physics2D::Raycast(scene, camera->ScreenToWorldPoint(from).XY(), camera->Forward().XY());
                if (!hit) state["move"]["hits"] = "";
                if (hit && hit.object != placement->tile) state["move"]["hits"] = hit.object->name;
            }
        }
    }
    return state.dump();
}

}  // namespace wordfill
