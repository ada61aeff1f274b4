/*
 * Builds the UI around video rewards and the rating dialog, and hands its references to the game
 * controller, the ad manager and the two service components. BuildServiceObjects adds buttons to
 * the existing game UI and shops, then lets BuildRatePrompt and BuildAdOverlay each create a root
 * canvas with a dialog that starts hidden. One ServiceObjects value travels through these builders
 * by copy, each filling in its own pointers. Game UI or shop parts that do not exist yet are
 * skipped silently, so they have to be built first. ServiceCanvases later finds the two canvases
 * again through their dialogs.
 */
#include "scene/ServiceOverlays.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "gameplay/gamecontroller.h"
#include "progress/Configuration.h"
#include "scene/GamePictures.h"
#include "scene/MenuPictures.h"
#include "scene/PictureDrawing.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "scene/TopBar.h"
#include "services/AdManager.h"
#include "services/InGameRatingPrompt.h"
#include "services/SimulatedAdService.h"
#include "ui/ShowHideGameUI.h"

namespace wordfill {

using namespace drawing;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr int kRatePromptOrder = 90;
// Higher than the rating dialog's order, so a running video covers the dialog if both are shown.
constexpr int kAdOverlayOrder = 100;
constexpr float kCoinsEarnedSeconds = 0.96f;

// The design space equals the picture's size, so the 8-unit margin and the 44-unit corners keep
// their measure on every panel. A 520 × 150 button, for example, gets a 504 × 134 body, and the
// margin leaves room for the shadow. The two colours are captured by value because the routine may
// run after this call has returned.
PicturePtr RoundedPanelPicture(const char* key, float width, float height, uint32_t top, uint32_t bottom) {
    return MakePicture(key, width, height, width, height, [top, bottom](Painter& p, float w, float h) {
        const DrawRect body{8, 8, w - 16, h - 16};
        const Path shape = Path::RoundedRect(body, 44.0f);
        // The shadow goes first so that the panel's fill covers all of it but the part showing
        // past the edge.
        p.DropShadow(shape, {{0, 8}, 14, {0.1f, 0.1f, 0.3f, 0.35f}});
        p.Fill(shape, Vertical(body, Hex(top), Hex(bottom)));
    });
}

// The "+15" rises and fades over the time it is shown.
std::shared_ptr<const AnimatorController> CoinsEarnedAnimator() {
    // Built on the first call and then shared: the texts of both shops play the same controller,
    // which is const so neither can change it for the other.
    static const auto controller = [] {
        AnimationClip rise;
        rise.name = "CoinsEarned";
        rise.AddTrack("", AnimatedProperty::AnchoredPosition,
                      {Keyframe::At(0.0f, Vec2{0.0f, 360.0f}, Ease::EaseOut),
                       Keyframe::At(kCoinsEarnedSeconds, Vec2{0.0f, 480.0f})});
        // Stays opaque for the first 60% of the time (0.576 s of 0.96 s), so the amount can be
        // read, then fades out over the remaining 0.384 s while still rising.
        rise.AddTrack("", AnimatedProperty::Alpha,
                      {Keyframe::At(0.0f, 1.0f), Keyframe::At(kCoinsEarnedSeconds * 0.6f, 1.0f, Ease::EaseIn),
                       Keyframe::At(kCoinsEarnedSeconds, 0.0f)});
        auto c = std::make_shared<AnimatorController>();
        c->initialState = "Idle";
        c->states = {{"Idle", nullptr, false, ""},
                     {"CoinsEarned", std::make_shared<const AnimationClip>(std::move(rise)), false, ""}};
        // Idle has no clip, so nothing moves until StartCoinsEarned is triggered. The trigger and
        // state names are plain strings and must match those used by the code that starts the
        // animation.
        c->transitions = {{"", "StartCoinsEarned", "CoinsEarned"}};
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Creates the object without a parent and returns it rather than the canvas, because callers both
// attach their service component to it and build their dialog under it.
GameObject& RootCanvas(Scene& scene, const char* name, int order) {
    GameObject& canvasObject = scene.CreateObject(name);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.referenceResolution = kServiceCanvasResolution;
    canvas.matchWidthOrHeight = kServiceCanvasMatch;
    canvas.sortingOrder = order;
    return canvasObject;
}

// A full-screen backdrop that keeps every press from reaching what lies below.
GameObject& Blocker(Scene& scene, GameObject& parent, const char* name, Color color) {
    GameObject& blocker = build::Stretch(scene, parent, name);
    // The image has no picture, just the colour; the final `true` makes it a raycast target, which
    // is what stops the presses.
    build::Image(blocker, nullptr, color, true);
    return blocker;
}

// Returns the object instead of its label, since the service components keep references to
// objects. The callers here pass an empty text and leave the wording to be filled in through those
// references.
GameObject& Text(Scene& scene, GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                 const std::string& text, float fontSize, Color color, bool bold) {
    GameObject& label = build::Element(scene, parent, name, anchor, position, size);
    build::Label(label, text, fontSize, color, bold);
    return label;
}

// Writes its results straight into the caller's pointers, here fields of the controller. Without a
// video button, or with one that has no parent, it returns early and leaves both pointers as they
// were. The suffix keeps the object names of the two shops apart.
void AddShopOverlays(Scene& scene, gamecontroller& controller, GameObject* videoButton, const char* suffix,
                     GameObject*& overlayButton, GameObject*& coinsText) {
    if (!videoButton || !videoButton->Parent()) return;
    // The overlay and the coins text become siblings of the video button, not its children, so
    // they do not depend on the button's own state.
    GameObject& holder = *videoButton->Parent();
    // A clear button over the whole video button: what the player presses.
    GameObject& overlay = build::Element(scene, holder, std::string("ShopVideoOverlayButton") + suffix, kTopCentre,
                                         {0.0f, 0.0f}, {700.0f, 210.0f}, {0.5f, 1.0f});
    build::Image(overlay, nullptr, Color::White().WithAlpha(0.0f), true);
    // The controller is captured by reference and so must outlive the button; the same holds for
    // the other buttons here that call it.
    auto& button = overlay.AddComponent<UIButton>([&controller] { controller.PressedVideoFromShopMenu(); });
    // Pressing or disabling the overlay must not tint it, as the visible feedback belongs to the
    // video button underneath.
    button.pressedTint = button.normalTint;
    button.disabledTint = button.normalTint;
    overlayButton = &overlay;

    GameObject& amount = build::Element(scene, holder, std::string("CoinsForVideoText") + suffix, kBottom,
                                        {0.0f, 360.0f}, {400.0f, 130.0f});
    build::Label(amount, "", 110.0f, palette::kGoldText, true).wrap = false;
    amount.AddComponent<Animator>(CoinsEarnedAnimator());
    // Hidden until coins are earned; it has to be made active before its animation can be seen.
    amount.SetActive(false);
    coinsText = &amount;
}

ServiceObjects BuildAdOverlay(Scene& scene, ServiceObjects o) {
    GameObject& canvas = RootCanvas(scene, "AdOverlayCanvas", kAdOverlayOrder);
    // The service sits on the canvas and not on the overlay, so its object stays active while the
    // overlay is switched off.
    o.adService = &canvas.AddComponent<SimulatedAdService>();
    GameObject& overlay = Blocker(scene, canvas, "AdOverlay", EngineColor(0x14162A));
    o.adOverlay = &overlay;
    GameObject& badge = Text(scene, overlay, "AdBadge", kTopCentre, {0.0f, -260.0f}, {900.0f, 110.0f}, "", 84.0f,
                             EngineColor(0xFFD25A), true);
    GameObject& standIn = Text(scene, overlay, "AdStandInText", kCentre, {0.0f, 160.0f}, {940.0f, 300.0f}, "",
                               50.0f, palette::kOnButton, false);
    GameObject& countdown = Text(scene, overlay, "AdCountdownText", kCentre, {0.0f, -200.0f}, {800.0f, 140.0f},
                                 "", 96.0f, palette::kOnButton, true);
    GameObject& skip = build::Element(scene, overlay, "AdSkipButton", kBottom, {0.0f, 260.0f}, {520.0f, 150.0f});
    build::Image(skip, RoundedPanelPicture("wf.ad.skip", 520, 150, 0x6F7390, 0x4B4F6C), Color::White(), true);
    // The click handler captures this pointer to the component, because `o` is a local copy that
    // is gone once the function returns.
    SimulatedAdService* service = o.adService;
    skip.AddComponent<UIButton>([service] { service->PressedSkip(); });
    GameObject& skipText = Text(scene, skip, "AdSkipText", kCentre, {0.0f, 0.0f}, {480.0f, 120.0f}, "", 52.0f,
                                palette::kOnButton, true);
    skip.SetActive(false);
    o.adService->overlay = &overlay;
    o.adService->countdownText = &countdown;
    o.adService->skipButton = &skip;
    o.adService->badgeText = &badge;
    o.adService->standInText = &standIn;
    o.adService->skipText = &skipText;
    // Switched off last, once all its parts are built and wired; the skip button has its own
    // switch and stays hidden even when the overlay is shown.
    overlay.SetActive(false);
    return o;
}

// Follows the pattern of BuildAdOverlay: the component lives on the canvas, the dialog below it
// starts hidden, and the caller must take back the returned copy to get the new pointers.
ServiceObjects BuildRatePrompt(Scene& scene, ServiceObjects o) {
    GameObject& canvas = RootCanvas(scene, "RatePromptCanvas", kRatePromptOrder);
    o.ratingPrompt = &canvas.AddComponent<InGameRatingPrompt>();
    // Only 55% opaque, so the game stays visible behind the dialog, yet presses outside the card
    // are still caught.
    GameObject& dialog = Blocker(scene, canvas, "RatePrompt", palette::kDim.WithAlpha(0.55f));
    o.ratePrompt = &dialog;
    GameObject& card = build::Element(scene, dialog, "RatePromptCard", kCentre, {0.0f, 0.0f}, {900.0f, 640.0f});
    build::Image(card, RoundedPanelPicture("wf.rate.card", 900, 640, 0xFFFFFF, 0xEEF1FA), Color::White(), true);
    GameObject& title = Text(scene, card, "RatePromptTitle", kTopCentre, {0.0f, -110.0f}, {820.0f, 110.0f}, "",
                             60.0f, palette::kInk, true);
    GameObject& message = Text(scene, card, "RatePromptMessage", kCentre, {0.0f, 40.0f}, {820.0f, 160.0f}, "",
                               46.0f, palette::kInk, false);
    InGameRatingPrompt* prompt = o.ratingPrompt;
    // The two buttons mirror each other around the card's middle: 370 wide and centred at -205 and
    // 205, they span -390 to -20 and 20 to 390, which leaves a gap of 40 between them.
    GameObject& later = build::Element(scene, card, "RatePromptLaterButton", kBottom, {-205.0f, 120.0f},
                                       {370.0f, 140.0f});
    build::Image(later, RoundedPanelPicture("wf.rate.later", 370, 140, 0xB9BED0, 0x9298B0), Color::White(), true);
    later.AddComponent<UIButton>([prompt] { prompt->PressedLater(); });
    GameObject& laterText = Text(scene, later, "RatePromptLaterText", kCentre, {0.0f, 0.0f}, {340.0f, 110.0f}, "",
                                 46.0f, palette::kOnButton, true);
    GameObject& rate = build::Element(scene, card, "RatePromptRateButton", kBottom, {205.0f, 120.0f},
                                      {370.0f, 140.0f});
    build::Image(rate, RoundedPanelPicture("wf.rate.rate", 370, 140, 0xB48CFF, 0x8052E8), Color::White(), true);
    rate.AddComponent<UIButton>([prompt] { prompt->PressedRate(); });
    GameObject& rateText = Text(scene, rate, "RatePromptRateText", kCentre, {0.0f, 0.0f}, {340.0f, 110.0f}, "",
                                46.0f, palette::kOnButton, true);
    prompt->dialog = &dialog;
    prompt->titleText = &title;
    prompt->messageText = &message;
    prompt->rateButtonText = &rateText;
    prompt->laterButtonText = &laterText;
    dialog.SetActive(false);
    return o;
}

}  // namespace

ServiceObjects BuildServiceObjects(Scene& scene, GameObject& controllerObject, gamecontroller& controller,
                                   const MenuPictures& menuPictures, const GamePictures& gamePictures) {
    ServiceObjects o;
    o.adManager = &controllerObject.AddComponent<AdManager>();
    controller.AdManager = o.adManager;

    // The in-game video button: under the prepare area on the left, across from the hint button,
    // with a press area as large as the hint button's.
    GameObject* gameUI = controller.GameUIRectTransfom;
    // Without the game UI or its top bar this whole block is skipped and `videoIcon` and
    // `cheatTapArea` stay null; the shops and dialogs below are still built.
    GameObject* band = gameUI ? gameUI->Find("TopBar") : nullptr;
    if (band) {
        // The pivot is the middle of the top edge, so half the size is added to place the button's
        // left side exactly kBottomButtonsEdge from the anchor.
        GameObject& videoButton = build::Element(scene, *gameUI, "VideoButton", kBottomButtonsAnchorLeft,
                                            {kBottomButtonsEdge + kBottomButtonSize / 2.0f, kBottomButtonsTop},
                                            {kBottomButtonSize, kBottomButtonSize}, {0.5f, 1.0f});
        build::Image(videoButton, nullptr, Color::White().WithAlpha(0.0f), true);
        videoButton.AddComponent<UIButton>([&controller] { controller.PressedVideoFromGame(); });
        // A child of its own, so the icon can change without affecting the larger, invisible press
        // area around it.
        GameObject& icon = build::Element(scene, videoButton, "VideoIcon", kCentre, {}, {136.0f, 136.0f});
        build::Image(icon, menuPictures.videoIcon);
        o.videoIcon = &icon;
        // What the video gives, on a badge over the button's lower edge like the hint's price.
        BuildCoinBadge(scene, videoButton, "VideoRewardBadge", "VideoReward", kBottom, {0.0f, 30.0f}, gamePictures,
                       std::string("+").append(std::to_string(Configuration::CoinsForVideo)));
        // Like the hint button, it shows only in play.
        if (auto* showHide = gameUI->GetComponent<ShowHideGameUI>()) showHide->videoButton = &videoButton;
        // The hidden tap area of the diagnostic label, on the level caption.
        GameObject* caption = band->Find("LevelsText");
        // Covers the caption alone if it is found, otherwise the whole top bar.
        GameObject& tap = build::Stretch(scene, caption ? *caption : *band, "CheatTapArea");
        build::Image(tap, nullptr, Color::White().WithAlpha(0.0f), true);
        auto& button = tap.AddComponent<UIButton>([&controller] { controller.PressedCheatLabel(); });
        button.pressedTint = button.normalTint;
        o.cheatTapArea = &tap;
    }
    // Outside the block above on purpose of order: the controller's icon becomes null when no
    // button was built, while the sprites below are set in either case.
    controller.VideoIcon = o.videoIcon;
    controller.HaveVideoSprite = menuPictures.videoIcon;
    controller.HaveNoVideoSprite = menuPictures.videoIconUnavailable;
    controller.VideoButtonEnabledSprite = menuPictures.videoButton;
    controller.VideoButtonDisabledSprite = menuPictures.videoButtonDisabled;
    // One call for each shop variant; a variant whose video button is null simply gets no overlay.
    AddShopOverlays(scene, controller, controller.ShopVideoButton, "", controller.ShopVideoOverlayButton,
                    controller.CoinsForVideoText);
    AddShopOverlays(scene, controller, controller.ShopVideoButtonAndroid, "Android",
                    controller.ShopVideoOverlayButtonAndroid, controller.CoinsForVideoTextAndroid);

    // Each builder works on a copy, so its result must be assigned back or the pointers it added
    // are lost.
    o = BuildRatePrompt(scene, o);
    o = BuildAdOverlay(scene, o);
    // Possible only now: the manager was created at the start, but the service it uses comes from
    // BuildAdOverlay.
    o.adManager->service = o.adService;
    controller.ratingPrompt = o.ratingPrompt;
    return o;
}

// Relies on each dialog being a direct child of its canvas, as the builders above make it. Null
// dialogs and parents without a Canvas are left out, so a default ServiceObjects gives an empty
// list; otherwise the rating canvas comes before the ad canvas.
std::vector<Canvas*> ServiceCanvases(const ServiceObjects& o) {
    std::vector<Canvas*> canvases;
    for (GameObject* dialog : {o.ratePrompt, o.adOverlay}) {
        GameObject* canvasObject = dialog ? dialog->Parent() : nullptr;
        if (auto* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr) canvases.push_back(canvas);
    }
    return canvases;
}

}  // namespace wordfill
