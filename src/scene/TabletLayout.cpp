#include "scene/TabletLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "gameplay/gamecontroller.h"
#include "scene/GameScene.h"
#include "scene/MenuScreens.h"
#include "scene/TopBar.h"

namespace wordfill {

namespace {
constexpr float kMillimetresPerInch = 25.4f;
}  // namespace

float TabletCanvasWidth(int screenWidthPixels, float dpi, float atLeast) {
    if (!(dpi > 0.0f) || !std::isfinite(dpi) || screenWidthPixels <= 0) return atLeast;
    const float widthMillimetres = float(screenWidthPixels) / dpi * kMillimetresPerInch;
    return std::max(atLeast, widthMillimetres / kTabletMillimetresPerCanvasUnit);
}

void LayOutTabletByPhysicalSize(const GameSceneObjects& o, int screenWidthPixels, float dpi) {
    // The star coins fly to a point the layout step measured from the coin icon; it moves with the
    // icon.
    const auto* coins = o.topBar.coinsImage ? o.topBar.coinsImage->GetComponent<RectTransform>() : nullptr;
    const Vec3 coinsBefore = coins ? coins->WorldPosition() : Vec3{};
    // Both canvases match the screen's width, so their width in canvas units sets the unit's size.
    for (GameObject* canvasObject : {o.uiCanvas, o.subMenus.canvas}) {
        if (auto* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr) {
            canvas->referenceResolution.x =
                TabletCanvasWidth(screenWidthPixels, dpi, canvas->referenceResolution.x);
        }
    }
    if (coins && o.controller) {
        const Vec3 coinsAfter = coins->WorldPosition();
        o.controller->positionOfCoinsToFlyTo.x += coinsAfter.x - coinsBefore.x;
        o.controller->positionOfCoinsToFlyTo.y += coinsAfter.y - coinsBefore.y;
    }
    AttachCloseButtonsToCards(o.subMenus);
    PlaceTopBarPresses(o.topBar, true);
}

}  // namespace wordfill
