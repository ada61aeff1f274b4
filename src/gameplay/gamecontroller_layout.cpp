// The fixed layout of each screen class: the camera's zoom, the backgrounds, the canvases' design
// resolutions, the logos, the menus' titles and close buttons, the top bar's margins and the point
// the star coins fly to.
#include <optional>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/OrthographicCamera.h"
#include "engine/RectTransform.h"
#include "gameplay/gamecontroller.h"
#include "levels/LevelHelper.h"
#include "platform/Log.h"
#include "ui/ScreenType.h"

namespace wordfill {
namespace {

// Fits the scene to the device by turning its screen class into one set of numbers and writing
// them to the camera, backgrounds, canvases and menus. LayoutOf fills this struct, and
// SetupScreenAndUIPositions applies it through small helpers that skip missing objects. An empty
// optional means the scene keeps the value it already has. The coin target is worked out before
// the zoom and the design resolutions are written, and that order must stay.
struct ClassLayout {
    std::optional<float> logoY;
    std::optional<Vec2> logoMiddle;
    std::optional<Vec2> startScreenResolution;
    std::optional<Vec2> uiCanvasResolution;
    std::optional<Vec2> subMenusResolution;
    // Not optional, so the zoom is written for each class; 4.6 also serves a type that matches no
    // case in LayoutOf.
    float orthographicSize = 4.6f;
    std::optional<Vec3> backgroundScale;
    std::optional<Vec3> backgroundPosition;
    std::optional<Vec3> menuBackgroundScale;
    std::optional<Vec3> menuBackgroundPosition;
    bool clearOfStatusBar = false;  // the top bar's edges move in from the notch and the home bar
    std::optional<Vec2> titlePosition;
    // One position shared by the close buttons of five menus.
    Vec2 closeButtonPosition;
    // Added to the coin icon's world position by CoinTarget, so it is in world units, unlike the
    // anchored positions above.
    Vec2 coinTargetOffset;
};

// The offsets are summed left to right in floats, as written.
ClassLayout LayoutOf(ScreenType type) {
    ClassLayout l;
    switch (type) {
        case ScreenType::ShortPhone:
            l.logoY = -140.0f;
            l.logoMiddle = Vec2{0.0f, -263.0f};
            l.uiCanvasResolution = Vec2{930.0f, 600.0f};
            l.subMenusResolution = Vec2{850.0f, 600.0f};
            l.orthographicSize = 4.0f;
            l.closeButtonPosition = {340.0f, 90.0f};
            // Comes to about -0.33 in x, so the coins head for a point left of the icon and 0.8
            // below it.
            l.coinTargetOffset = {-0.17f + 0.04f - 0.2f, -0.8f};
            break;
        // Sets only the zoom, the close button and the coin offset; the logos, canvases and
        // backgrounds keep the scene's own values.
        case ScreenType::RegularPhone:
            l.orthographicSize = 4.6f;
            l.closeButtonPosition = {306.0f, 120.0f};
            l.coinTargetOffset = {-0.17f, -0.35f};
            break;
        case ScreenType::UltraLongPhone:
            l.logoY = -250.0f;
            l.logoMiddle = Vec2{0.0f, -374.0f};
            l.orthographicSize = 5.28f;
            l.backgroundScale = Vec3{0.55f, 0.55f, 1.0f};
            l.backgroundPosition = Vec3{0.0f, -0.1f, 0.0f};
            // In each class that scales the backgrounds, the menu's x and y scales are twice the
            // game's, here 1.1 against 0.55. Change the two together to keep them matched.
            l.menuBackgroundScale = Vec3{1.1f, 1.1f, 1.0f};
            l.menuBackgroundPosition = Vec3{0.0f, -0.2f, 0.0f};
            l.titlePosition = Vec2{0.0f, 26.0f};
            l.closeButtonPosition = {300.0f, 198.0f};
            l.coinTargetOffset = {-0.17f + 0.3f, 0.2f};
            break;
        // The one class that also moves the top bar's edges in.
        case ScreenType::UltraLongPhoneBezel:
            l.logoY = -250.0f;
            l.logoMiddle = Vec2{0.0f, -374.0f};
            l.orthographicSize = 5.62f;
            l.backgroundScale = Vec3{0.62f, 0.62f, 1.0f};
            l.backgroundPosition = Vec3{0.0f, -0.56f, 0.0f};
            l.menuBackgroundScale = Vec3{1.24f, 1.24f, 1.0f};
            l.menuBackgroundPosition = Vec3{0.0f, -0.56f, 0.0f};
            l.clearOfStatusBar = true;
            l.titlePosition = Vec2{0.0f, 26.0f};
            l.closeButtonPosition = {304.0f, 206.0f};
            l.coinTargetOffset = {-0.17f + 0.38f, 0.64f};
            break;
        case ScreenType::ShortTablet:
            l.logoY = -140.0f;
            l.logoMiddle = Vec2{0.0f, -274.0f};
            l.startScreenResolution = Vec2{1100.0f, 600.0f};
            l.uiCanvasResolution = Vec2{1100.0f, 600.0f};
            l.subMenusResolution = Vec2{1000.0f, 700.0f};
            l.orthographicSize = 4.6f;
            // No background positions are given for this class, so only the size changes and both
            // backgrounds stay where they are.
            l.backgroundScale = Vec3{0.5f, 0.5f, 0.5f};
            l.menuBackgroundScale = Vec3{1.0f, 1.0f, 1.0f};
            l.closeButtonPosition = {390.0f, 80.0f};
            l.coinTargetOffset = {-0.17f + 0.04f + 0.14f, -0.1f};
            break;
        case ScreenType::LongTablet:
            l.logoY = -230.0f;
            l.logoMiddle = Vec2{0.0f, -362.0f};
            l.startScreenResolution = Vec2{1020.0f, 600.0f};
            l.uiCanvasResolution = Vec2{910.0f, 600.0f};
            l.subMenusResolution = Vec2{850.0f, 700.0f};
            l.orthographicSize = 4.7f;
            // Wider than it is high (0.525 against 0.5), which stretches the picture by 5 percent
            // in x; the menu background repeats that ratio with 1.05 and 1.0.
            l.backgroundScale = Vec3{0.525f, 0.5f, 1.0f};
            l.backgroundPosition = Vec3{0.0f, -0.2f, 0.0f};
            l.menuBackgroundScale = Vec3{1.05f, 1.0f, 1.0f};
            l.menuBackgroundPosition = Vec3{0.0f, -0.2f, 0.0f};
            l.closeButtonPosition = {350.0f, 100.0f};
            l.coinTargetOffset = {-0.17f + 0.04f + 0.14f, -0.1f};
            break;
    }
    return l;
}

// Null goes in and null comes out, so callers test only the result.
RectTransform* RectOf(GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

void SetAnchored(GameObject* object, Vec2 position) {
    if (auto* rect = RectOf(object)) rect->anchoredPosition = position;
}

Canvas* CanvasOf(GameObject* canvasObject) { return canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr; }

void SetResolution(GameObject* canvasObject, std::optional<Vec2> resolution) {
    if (!resolution) return;
    if (Canvas* canvas = CanvasOf(canvasObject)) canvas->referenceResolution = *resolution;
}

// Scale and position are applied independently, so a class may give either one alone.
void SetLocal(GameObject* object, std::optional<Vec3> scale, std::optional<Vec3> position) {
    if (!object) return;
    if (scale) object->localScale = *scale;
    if (position) object->localPosition = *position;
}

// The icon's z is dropped and the target lies at z 0. On a RegularPhone an icon at x 2.0 gives a
// target at x 1.83. Without a rectangle the offset is added to a default Vec3.
Vec3 CoinTarget(GameObject* coinsImage, Vec2 offset) {
    const auto* rect = RectOf(coinsImage);
    const Vec3 icon = rect ? rect->WorldPosition() : Vec3{};
    return {icon.x + offset.x, icon.y + offset.y, 0.0f};
}

}  // namespace

// The table's values are assigned and not added to what is there, so a second call does not pile
// up margins or scales.
void gamecontroller::SetupScreenAndUIPositions() {
    const ScreenType type = LevelHelper::GetScreenType();
    Log("DEVICE INFO  SCREENTYPE " + ScreenTypeName(type));
    cheatLabelDeviceTypeIndicator = ShortCode(type);
    // The lookup can still come back empty, which is why the zoom below checks the camera again.
    if (!worldCamera) worldCamera = gameObject().GetComponent<OrthographicCamera>();

    const ClassLayout l = LayoutOf(type);
    // The top bar's margins belong to its rectangle and count at once; the zoom and the canvases'
    // design resolutions take effect at the screen's next layout. The table's coin offsets are
    // measured from the coin icon as it stands in between, so it is read there. Every class sets
    // the coin target and the zoom.
    if (l.clearOfStatusBar) {
        if (auto* rect = RectOf(GameUIRectTransfom)) {
            // The negative y lowers the top edge by 58 and the positive one below raises the
            // bottom edge by 20; both sides keep a margin of 0.
            rect->SetOffsetMax({0.0f, -58.0f});
            rect->SetOffsetMin({0.0f, 20.0f});
        }
    }
    positionOfCoinsToFlyTo = CoinTarget(CoinsImage, l.coinTargetOffset);

    if (AppNameLogo && l.logoY) {
        const auto* rect = RectOf(AppNameLogo);
        // The table gives only y, so x is carried over from the logo's present position. The 0.0
        // is never written, because SetAnchored does nothing without a rectangle.
        SetAnchored(AppNameLogo, {rect ? rect->LocalPosition().x : 0.0f, *l.logoY});
    }
    if (l.logoMiddle) SetAnchored(AppNameLogoMiddle, *l.logoMiddle);
    SetResolution(StartScreenParent, l.startScreenResolution);
    SetResolution(UICanvas, l.uiCanvasResolution);
    SetResolution(SubMenus, l.subMenusResolution);
    if (worldCamera) worldCamera->orthographicSize = l.orthographicSize;
    SetLocal(Background, l.backgroundScale, l.backgroundPosition);
    SetLocal(MenuBackground, l.menuBackgroundScale, l.menuBackgroundPosition);
    // Only the two UltraLongPhone classes give a title position; elsewhere the titles stay as the
    // scene has them.
    if (l.titlePosition) {
        for (GameObject* title : {SettingsMenu2Title, ShopMenuTitle, RewardsMenuTitle, TutorialMenuTitle,
                                  AccessibilityMenuTitle}) {
            SetAnchored(title, *l.titlePosition);
        }
    }
    // Runs for each class, because the close button's position is not optional. A new menu that
    // should follow the layout needs its button in this list and its title in the one above.
    for (GameObject* close : {ShopMenuCloseButton, SettingsMenuCloseButton, TutorialMenuCloseButton,
                              RewardsMenuCloseButton, AccessibilityMenuCloseButton}) {
        SetAnchored(close, l.closeButtonPosition);
    }
}

}  // namespace wordfill
