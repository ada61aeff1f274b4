/*
 * Moves a keyboard focus over the things the open screen offers and presses the focused one.
 * Targets builds the ordered list afresh on each call, and both Move and Focused go by it, so the
 * focus follows menus opening and tiles moving without being told. Update turns a key press into a
 * move or a press, and LateUpdate then places the ring or frame. Between frames only focused_ is
 * remembered, and it counts only while its object is alive and in the list.
 */
#include "gameplay/KeyboardPlay.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"

namespace wordfill {
namespace {

// Room between a focused button and its frame, in screen pixels.
constexpr float kFrameMarginPixels = 6.0f;

// Accepts null, so optional menus can be passed unchecked.
bool Shown(const GameObject* object) {
    return object && object->IsActiveInHierarchy();
}

// The buttons under `root` that a press would reach, in scene order. A button as wide and as tall
// as the screen (the shop's backdrop) is left out: it only repeats the close button.
void AddButtons(const GameObject* root, const Scene& scene, std::vector<GameObject*>& targets) {
    if (!Shown(root)) return;
    for (UIButton* button : root->GetComponentsInChildren<UIButton>(false)) {
        if (!button->IsInteractable()) continue;
        GameObject& object = button->gameObject();
        if (object.name == "CheatTapArea") continue;  // the hidden diagnostic tap area
        const Rect rect = ScreenRectOf(object);
        // Both sides must reach 95 percent: on a 1000 × 2000 screen a 960 × 1950 button is
        // skipped, while a 960 × 200 bar stays.
        if (rect.width >= 0.95f * float(scene.ScreenWidth()) &&
            rect.height >= 0.95f * float(scene.ScreenHeight())) {
            continue;
        }
        targets.push_back(&object);
    }
}

// The first active object of that name wins; inactive namesakes are passed over.
GameObject* FindShown(const Scene& scene, const char* name) {
    GameObject* found = nullptr;
    scene.ForEachObject([&](GameObject& object) {
        if (!found && object.name == name && object.IsActiveInHierarchy()) found = &object;
    });
    return found;
}

}  // namespace

// The first layer that is open decides: a dialog, then a menu, then the board with the screen's
// buttons. Without a controller the list is empty, so Update never gets as far as Activate, which
// needs one.
std::vector<GameObject*> KeyboardPlay::Targets() const {
    std::vector<GameObject*> targets;
    if (!controller) return targets;
    const gamecontroller& c = *controller;
    const Scene& s = scene();
    // A dialog over everything takes the focus alone.
    for (const char* dialog : {"AdOverlay", "RatePrompt", "StarExplanation"}) {
        // Returns even when the dialog has no buttons, so keys cannot reach what lies beneath it.
        if (GameObject* shown = FindShown(s, dialog)) {
            AddButtons(shown, s, targets);
            return targets;
        }
    }
    // The topmost menu: the last shown one in the menus' drawing order.
    if (Shown(c.SubMenus)) {
        GameObject* top = nullptr;
        for (GameObject* menu :
             {c.SettingsMenu2, c.RewardsMenu, c.TutorialMenu, c.AccessibilityMenu, c.ShopMenu}) {
            // There is no break, so a later menu overrides an earlier one: with settings and shop
            // both shown, the shop gets the focus.
            if (Shown(menu)) top = menu;
        }
        if (top) {
            AddButtons(top, s, targets);
            return targets;
        }
    }
    if (c.TakesBoardInput()) {
        // Loose tiles left to right (those in the prepare area first), then the free squares and
        // the movable tiles on the board row by row.
        std::vector<GameObject*> prepare;
        std::vector<GameObject*> board;
        const auto placed = [&](GameObject* tile) {
            return std::find(c.placedPlayableTiles.begin(), c.placedPlayableTiles.end(), tile) !=
                   c.placedPlayableTiles.end();
        };
        for (GameObject* tile : c.puzzleTiles) {
            if (!Shown(tile)) continue;
            const TileState* state = tile->GetComponent<TileState>();
            // Loose tiles can be picked up and placed ones only while not correct; a placed tile
            // without a TileState is left out.
            if (!placed(tile)) {
                prepare.push_back(tile);
            } else if (state && !state->IsCorrect) {
                board.push_back(tile);
            }
        }
        for (GameObject* square : c.emptyTilesOnBoard) {
            const Vec3 at = square->localPosition;
            // Compares x and y exactly and ignores z: a tile even slightly off the square, such as
            // one still gliding to it, leaves the square on offer. An occupied square is
            // represented by its tile, if that can move.
            const bool occupied = std::any_of(
                c.placedPlayableTiles.begin(), c.placedPlayableTiles.end(),
                [&](GameObject* t) { return t->localPosition.x == at.x && t->localPosition.y == at.y; });
            if (Shown(square) && !occupied) board.push_back(square);
        }
        std::stable_sort(prepare.begin(), prepare.end(), [](GameObject* a, GameObject* b) {
            return a->WorldPosition().x < b->WorldPosition().x;
        });
        std::stable_sort(board.begin(), board.end(), [](GameObject* a, GameObject* b) {
            const Vec3 pa = a->WorldPosition();
            const Vec3 pb = b->WorldPosition();
            // Heights within 0.2 count as one row: y 1.0 and 0.9 are ordered by x, while 1.0 comes
            // before 0.5. This relies on rows lying further apart than that.
            if (std::abs(pa.y - pb.y) > 0.2f) return pa.y > pb.y;
            return pa.x < pb.x;
        });
        targets.insert(targets.end(), prepare.begin(), prepare.end());
        targets.insert(targets.end(), board.begin(), board.end());
        if (GameObject* hint = FindShown(s, "Button_Hint")) targets.push_back(hint);
    }
    if (Shown(c.StartScreenParent)) AddButtons(c.StartScreenParent, s, targets);
    AddButtons(c.UICanvas, s, targets);
    return targets;
}

// Checks against a fresh list, so a button now covered by a dialog cannot be pressed. focused_
// itself is kept, and the focus comes back when the dialog closes unless it was moved meanwhile.
GameObject* KeyboardPlay::Focused() const {
    GameObject* focused = focused_.lock().get();
    if (!focused) return nullptr;
    const auto targets = Targets();
    return std::find(targets.begin(), targets.end(), focused) != targets.end() ? focused : nullptr;
}

void KeyboardPlay::Update(float) {
    const auto& key = scene().Input().keyPressed;
    if (!key) return;
    switch (key->key) {
        case FocusKey::Tab:
            Move(key->shift ? -1 : 1);
            break;
        // Arrows step through the same list as Tab; they do not look for the neighbour in that
        // direction.
        case FocusKey::Right:
        case FocusKey::Down:
            Move(1);
            break;
        case FocusKey::Left:
        case FocusKey::Up:
            Move(-1);
            break;
        case FocusKey::Enter:
        case FocusKey::Space:
            if (GameObject* target = Focused()) Activate(target);
            break;
    }
}

void KeyboardPlay::Move(int step) {
    const auto targets = Targets();
    if (targets.empty()) {
        focused_.reset();
        return;
    }
    GameObject* focused = focused_.lock().get();
    const auto at = std::find(targets.begin(), targets.end(), focused);
    const int count = int(targets.size());
    int index;
    if (at == targets.end()) {
        // With no focus yet, or one that left the list, forward starts at the first target and
        // back at the last.
        index = step > 0 ? 0 : count - 1;
    } else {
        // The added count is needed because % keeps the sign in C++: of 5 targets, going back from
        // 0 gives -1, then 4; going on from 4 gives 0.
        index = ((int(at - targets.begin()) + step) % count + count) % count;
    }
    focused_ = RefTo(targets[size_t(index)]);
}

// Tiles, squares and the hint button go to the controller's own keyboard handlers, so they are
// tested before the general button case. The controller must be set.
void KeyboardPlay::Activate(GameObject* target) {
    gamecontroller& c = *controller;
    if (std::find(c.puzzleTiles.begin(), c.puzzleTiles.end(), target) != c.puzzleTiles.end()) {
        c.KeyboardActivateTile(target);
        return;
    }
    if (std::find(c.emptyTilesOnBoard.begin(), c.emptyTilesOnBoard.end(), target) !=
        c.emptyTilesOnBoard.end()) {
        c.KeyboardActivateSquare(target);
        return;
    }
    if (target->name == "Button_Hint") {
        c.KeyboardPressHint();
        return;
    }
    // Checked again here because a caller may pass a target that did not come from Targets.
    if (auto* button = target->GetComponent<UIButton>();
        button && button->IsInteractable() && button->onClick) {
        button->onClick();
    }
}

// Runs every frame, not just after a key, so the ring follows a moving tile and disappears once
// its target leaves the list.
void KeyboardPlay::LateUpdate(float) {
    ShowRing(Focused());
}

void KeyboardPlay::ShowRing(GameObject* target) {
    // A RectTransform marks a canvas button; anything without one is a tile or square in the
    // world. At most one of the two markers is shown, and neither without a target.
    const bool onBoard = target && !target->GetComponent<RectTransform>();
    if (WorldRing) {
        if (WorldRing->IsActiveSelf() != onBoard) WorldRing->SetActive(onBoard);
        if (onBoard) {
            const Vec3 at = target->WorldPosition();
            // The ring keeps its own z, so its depth does not change with the target.
            WorldRing->SetWorldPosition({at.x, at.y, WorldRing->WorldPosition().z});
            const Vec3 scale = target->WorldScale();
            WorldRing->localScale = {scale.x, scale.y, 1.0f};
        }
    }
    const bool onButton = target && !onBoard;
    GameObject* canvasObject = ButtonFrame ? ButtonFrame->Parent() : nullptr;
    // The frame's parent canvas is switched, not the frame itself.
    if (canvasObject && canvasObject->IsActiveSelf() != onButton) canvasObject->SetActive(onButton);
    if (!onButton || !ButtonFrame) return;
    const auto* canvas = canvasObject->GetComponent<Canvas>();
    auto* rect = ButtonFrame->GetComponent<RectTransform>();
    if (!canvas || !rect) return;
    const float factor = canvas->ScaleFactorFor(scene().ScreenWidth(), scene().ScreenHeight());
    if (factor <= 0.0f) return;
    const Rect r = ScreenRectOf(*target);
    const float m = kFrameMarginPixels;
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.0f, 0.0f};
    // Screen rectangles count y down from the top, while the anchor is at the bottom left, hence
    // the flip. At height 1000 and factor 2, a button at (100, 200) sized 80 × 40 puts the frame
    // at (47, 377) with size 46 × 26.
    rect->anchoredPosition = {(r.x - m) / factor, (float(scene().ScreenHeight()) - r.YMax() - m) / factor};
    rect->sizeDelta = {(r.width + 2.0f * m) / factor, (r.height + 2.0f * m) / factor};
}

}  // namespace wordfill
