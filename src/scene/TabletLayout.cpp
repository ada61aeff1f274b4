#include "scene/TabletLayout.h"

#include <cmath>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "gameplay/gamecontroller.h"
#include "scene/GameScene.h"
#include "scene/MenuScreens.h"
#include "scene/SceneBuilding.h"
#include "scene/StarBonusGuide.h"
#include "scene/TopBar.h"

namespace wordfill {

namespace {
constexpr float kMillimetresPerInch = 25.4f;
}  // namespace

Canvas* StarCardCanvas(const GameSceneObjects& o) {
    GameObject* dialog = o.controller ? o.controller->StarExplanation : nullptr;
    GameObject* canvasObject = dialog ? dialog->Parent() : nullptr;
    return canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
}

void SizeCanvasByMillimetres(Canvas& canvas, int screenWidthPixels, int screenHeightPixels, float dpi,
                             float millimetresPerUnit) {
    if (!(dpi > 0.0f) || !std::isfinite(dpi) || screenWidthPixels <= 0 || screenHeightPixels <= 0) return;
    const float pixelsPerUnit = dpi / kMillimetresPerInch * millimetresPerUnit;
    if (!(pixelsPerUnit < canvas.ScaleFactorFor(screenWidthPixels, screenHeightPixels))) return;
    canvas.matchWidthOrHeight = 0.0f;
    canvas.referenceResolution.x = float(screenWidthPixels) / pixelsPerUnit;
}

void LayOutTabletByPhysicalSize(const GameSceneObjects& o, int screenWidthPixels, int screenHeightPixels,
                                float dpi) {
    // The star coins fly to a point the layout step measured from the coin icon; it moves with the
    // icon.
    const auto* coins = o.topBar.coinsImage ? o.topBar.coinsImage->GetComponent<RectTransform>() : nullptr;
    const Vec3 coinsBefore = coins ? coins->WorldPosition() : Vec3{};
    for (GameObject* canvasObject : {o.uiCanvas, o.subMenus.canvas}) {
        if (auto* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr) {
            SizeCanvasByMillimetres(*canvas, screenWidthPixels, screenHeightPixels, dpi,
                                    kTabletMillimetresPerCanvasUnit);
        }
    }
    // The star card, the rating dialog and the video stand-in are designed on canvases 1080 units
    // across where the menus' is 800: their unit is shorter in that ratio, as on a phone.
    std::vector<Canvas*> dialogs = ServiceCanvases(o.services);
    if (auto* starCard = StarCardCanvas(o)) dialogs.push_back(starCard);
    for (Canvas* dialog : dialogs) {
        SizeCanvasByMillimetres(*dialog, screenWidthPixels, screenHeightPixels, dpi,
                                kTabletMillimetresPerCanvasUnit * build::kCanvasReferenceResolution.x /
                                    kStarCardCanvasResolution.x);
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
