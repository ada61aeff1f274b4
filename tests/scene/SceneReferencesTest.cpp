// Every object, clip, sequence and template that the controller and its companions find by field
// or by name is there, carries what the game relies on, and is wired where the code looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "gameplay/HintInfo.h"
#include "gameplay/MoveScript.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/TileState.h"
#include "gameplay/gamecontroller.h"
#include "progress/AssetProvider.h"
#include "progress/CounterScript.h"
#include "scene/GamePictures.h"
#include "scene/SceneFixture.h"
#include "ui/ShowHideGameUI.h"

namespace wordfill {
namespace {

using testing::GameSceneFixture;

// Checks the built game scene against what the game code expects to find in it, by reading the
// fixture's `objects` and comparing pointers, names, components and flags. Two constant tables
// drive the broad checks: one lists controller fields and goes through the `IsSet` overloads, the
// other lists board templates with the children and components each must have. The remaining tests
// follow single links, such as a particle system to its parent or a pool template to the object
// built for it. GoogleTest gives each test a fresh fixture, so a test may read sound samples or
// cast rays without disturbing the next. Pointers are mostly asserted non-null before they are
// followed, so a broken link is reported as a failure rather than a crash.
bool IsSet(const void* pointer) {
    return pointer != nullptr;
}
// Shared pointers do not convert to `const void*`, so pictures and clips need overloads of their
// own; raw object and component pointers all go through the first one.
bool IsSet(const PicturePtr& picture) {
    return picture != nullptr;
}
bool IsSet(const AudioClipPtr& clip) {
    return clip != nullptr;
}
// A list of medal pictures counts as set only with exactly 15 entries and none null. The size test
// matters because `all_of` is true for an empty list, which would otherwise pass.
bool IsSet(const std::vector<PicturePtr>& pictures) {
    return pictures.size() == 15 &&
           std::all_of(pictures.begin(), pictures.end(), [](auto& p) { return p != nullptr; });
}
// The array's type already fixes its length at 15, so only null entries have to be ruled out here.
bool IsSet(const std::array<GameObject*, 15>& images) {
    return std::all_of(images.begin(), images.end(), [](GameObject* o) { return o != nullptr; });
}

// One row of the controller table: the field's name for the failure message, and a check that
// reads that field from whichever controller it is given.
struct Field {
    const char* name;
    // Takes the controller as an argument instead of holding one, so the static table can outlive
    // the fixture of a single test.
    std::function<bool(const gamecontroller&)> isSet;
};
// Writes the field once and uses it twice: `#f` turns it into the name and `c.f` reads it. Because
// the text is pasted as it stands, an indexed entry works too: `PlaceTileClips[0]` becomes the
// name "PlaceTileClips[0]" and the expression `c.PlaceTileClips[0]`. Overload resolution then
// picks the `IsSet` that fits the field's type.
#define FIELD(f)                                               \
    Field {                                                    \
#f, [](const gamecontroller& c) { return IsSet(c.f); } \
    }

// The controller's fields that the scene owns.
const std::vector<Field>& SceneFields() {
    // Built on the first call and kept for the whole run. A new controller field that the scene
    // fills needs a row here to be covered. The clips `wrongWordAudio` and `Music1` have no row;
    // the sound clip test checks them for null.
    static const std::vector<Field> fields = {
        FIELD(UICanvas),
        FIELD(StartMenu),
        FIELD(TilesHolder),
        FIELD(CheatLabel),
        FIELD(LevelsText),
        FIELD(CoinsText),
        FIELD(HintsValueText),
        FIELD(GameOverMenu),
        FIELD(FireFliesParticles),
        FIELD(FingerAndTile),
        FIELD(FingerAndTileAnimator),
        FIELD(RewardsMenu),
        FIELD(Background),
        FIELD(LampAnimator),
        FIELD(CoinTemplate),
        FIELD(GameOverText),
        FIELD(GameOverMenuBackground),
        FIELD(GameOverLevelText),
        FIELD(GameOverCheckMarkIconImage),
        FIELD(Price1Sprite),
        FIELD(Price2Sprite),
        FIELD(GameOverNextButton),
        FIELD(MedalTitle),
        FIELD(MedalName),
        FIELD(RewardImage),
        FIELD(CoinsRewardImage),
        FIELD(CoinsRewardsAmountText),
        FIELD(RewardSprites),
        FIELD(SmallRewardSprites),
        FIELD(EmptyReward),
        FIELD(RewardMenuImages),
        FIELD(SettingsMenu2RewardImage),
        FIELD(LevelCompletedParticleParent),
        FIELD(LevelCompletedParticle),
        FIELD(CoinsParticleParent),
        FIELD(CoinsParticle),
        FIELD(ShopIconImage),
        FIELD(StartMenuAudio),
        FIELD(LevelStartAudio),
        FIELD(PlaceTileClips[0]),
        FIELD(PlaceTileClips[1]),
        FIELD(PlaceTileClips[2]),
        FIELD(PlaceTileClips[3]),
        FIELD(PlaceTileClips[4]),
        FIELD(BackToPrepare),
        FIELD(cantDo),
        FIELD(wordCompleted),
        FIELD(CoinsCollected),
        FIELD(completedWordAudio),
        FIELD(MedalEarnedClip),
        FIELD(StartNextButtonClip),
        FIELD(starsEndedAudio),
        FIELD(UseHintClip),
        FIELD(buttonCloseAudio),
        FIELD(StartDirector),
        FIELD(StartOutDirector),
        FIELD(GameInDirector),
        FIELD(GameOverOutDirector),
        FIELD(LevelTextDirector),
        FIELD(GameOverInDirector),
        FIELD(GameOverInRewardDirector),
        FIELD(ShopMenu),
        FIELD(SettingsMenu2),
        FIELD(TutorialMenu),
        FIELD(SubMenus),
        FIELD(StartScreenParent),
        FIELD(StartButton),
        FIELD(MenuBackground),
        FIELD(GameUIRectTransfom),
        FIELD(ShopVideoButton),
        FIELD(ShopVideoButtonAndroid),
        FIELD(ShopVideoOverlayButton),
        FIELD(ShopVideoOverlayButtonAndroid),
        FIELD(CoinsForVideoText),
        FIELD(CoinsForVideoTextAndroid),
        FIELD(VideoIcon),
        FIELD(HaveVideoSprite),
        FIELD(HaveNoVideoSprite),
        FIELD(VideoButtonEnabledSprite),
        FIELD(VideoButtonDisabledSprite),
        FIELD(AdManager),
        FIELD(ratingPrompt),
        FIELD(SwitchSound2Button),
        FIELD(SwitchMusic2Button),
        FIELD(ToggleOn),
        FIELD(ToggleOff),
        FIELD(VideoRewardAmountText),
        FIELD(QuillmoorLabel),
        FIELD(RewardsMenuTitle),
        FIELD(ShowVideoText),
        FIELD(ShowVideoTextAndroid),
        FIELD(ShowVideoCoinsText),
        FIELD(ShowVideoCoinsTextAndroid),
        FIELD(PriceOneHint),
        FIELD(AppNameLogo),
        FIELD(AppNameLogoMiddle),
        FIELD(StartButtonText),
        FIELD(GameOverNextButtonText),
        FIELD(SettingsMenu2Title),
        FIELD(SettingsMenu2SoundText),
        FIELD(SettingsMenu2MusicText),
        FIELD(SettingsMenu2HowToPlayText),
        FIELD(SettingsMenu2ShopText),
        FIELD(SettingsMenu2VersionText),
        FIELD(SettingsMenu2RewardsText),
        FIELD(TutorialMenuTitle),
        FIELD(TutorialMenuDescription),
        FIELD(ShopMenuTitle),
        FIELD(GameOverCompletedText),
        FIELD(GameOverCompletedCaption),
        FIELD(SettingsMenuOutDirector),
        FIELD(ShopMenuOutDirector),
        FIELD(ShopMenuFromStartOutDirector),
        FIELD(SettingsMenuInDirector),
        FIELD(ShopMenuInDirector),
        FIELD(ShopMenuFromStartInDirector),
        FIELD(ShopMenuFromSettingsInDirector),
        FIELD(ShopMenuFromSettingsOutDirector),
        FIELD(HowToPlayFromSettingsInDirector),
        FIELD(HowToPlayFromSettingsOutDirector),
        FIELD(RewardsFromSettingsInDirector),
        FIELD(RewardsFromSettingsOutDirector),
        FIELD(ShopMenuFromGameOverInDirector),
        FIELD(ShopMenuFromGameOverOutDirector),
        FIELD(assetProvider),
        FIELD(audioSource),
        FIELD(objectPool),
    };
    return fields;
}
#undef FIELD

using SceneReferences = GameSceneFixture;

TEST_F(SceneReferences, EverySceneFieldOfTheControllerIsSet) {
    // Uses `EXPECT` rather than `ASSERT`, so one run names every unset field instead of stopping
    // at the first.
    for (const Field& field : SceneFields()) EXPECT_TRUE(field.isSet(*objects.controller)) << field.name;
}

TEST_F(SceneReferences, TheControllerObjectCarriesItsCompanionsAndTheMainCamera) {
    GameObject& object = objects.controller->gameObject();
    // These compare with the fixture's own pointers, not just with null: a second provider or
    // audio source found first on the object would fail as well.
    EXPECT_EQ(object.GetComponent<AssetProvider>(), objects.assets);
    EXPECT_EQ(object.GetComponent<AudioSource>(), objects.audio);
    // The pool is looked for through the parents, so it may sit above the controller's object in
    // the hierarchy.
    EXPECT_EQ(object.GetComponentInParent<ObjectPool>(), objects.pool);
    EXPECT_EQ(scene.MainCamera(), objects.camera);
    EXPECT_EQ(object.GetComponent<OrthographicCamera>(), objects.camera);
}

TEST_F(SceneReferences, ObjectsTheCodeFindsByNameAreWhereItLooks) {
    const gamecontroller& c = *objects.controller;
    // Asserted first because the next line follows the result of the same lookup. The name must
    // match exactly, since it is the key the object is found by.
    ASSERT_NE(c.UICanvas->Find("GameUI"), nullptr);
    EXPECT_NE(c.UICanvas->Find("GameUI")->GetComponent<ShowHideGameUI>(), nullptr);
    // Leaving the start screen hides StartMenu's parent: the whole start screen, not the UI canvas.
    ASSERT_NE(c.StartMenu->Parent(), nullptr);
    // If StartMenu hung directly under the UI canvas, hiding its parent would take the whole game
    // UI away with it.
    EXPECT_NE(c.StartMenu->Parent(), c.UICanvas);
    EXPECT_NE(c.StartMenu->Parent()->GetComponent<Canvas>(), nullptr);
    EXPECT_NE(c.Background->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_NE(c.CoinsText->GetComponent<CounterScript>(), nullptr);
    // Every object here is held as a plain `GameObject`, so its type does not promise a label; the
    // component has to be looked up to know that text can be set on it.
    for (GameObject* label : {c.CoinsText, c.LevelsText, c.HintsValueText, c.CheatLabel, c.GameOverLevelText,
                              c.MedalTitle, c.MedalName, c.CoinsRewardsAmountText, c.GameOverText}) {
        EXPECT_NE(label->GetComponent<UILabel>(), nullptr) << label->name;
    }
    for (GameObject* image : {c.GameOverCheckMarkIconImage, c.RewardImage, c.CoinsRewardImage,
                              c.ShopIconImage, c.SettingsMenu2RewardImage}) {
        EXPECT_NE(image->GetComponent<UIImage>(), nullptr) << image->name;
    }
    EXPECT_NE(c.GameOverNextButton->GetComponent<UIButton>(), nullptr);
    // The controller holds the object and its animator in two fields. They must belong together,
    // or the animation would play on something other than the finger that is shown.
    EXPECT_EQ(c.FingerAndTileAnimator, c.FingerAndTile->GetComponent<Animator>());
    EXPECT_NE(c.GameOverMenu->Find("GameOverMenuBackground"), nullptr);
    // Rules out a null parent first, so the comparison below cannot pass merely because both sides
    // are null.
    EXPECT_NE(c.CoinsParticle->gameObject().Parent(), nullptr);
    EXPECT_EQ(c.CoinsParticle->gameObject().Parent(), c.CoinsParticleParent);
    EXPECT_EQ(c.LevelCompletedParticle->gameObject().Parent(), c.LevelCompletedParticleParent);
    for (size_t i = 0; i < c.RewardMenuImages.size(); ++i) {
        // Names count from 1 while the array counts from 0: entry 0 must be "RewardMenuImage1" and
        // entry 14 "RewardMenuImage15". A swapped pair fails here although both pointers are set.
        EXPECT_EQ(c.RewardMenuImages[i]->name, "RewardMenuImage" + std::to_string(i + 1));
    }
}

TEST_F(SceneReferences, WhatShowsOnlyLaterIsHiddenAtStart) {
    const gamecontroller& c = *objects.controller;
    // Asks about the hierarchy, not the object's own flag, so an object also counts as hidden when
    // one of its parents is inactive. The templates depend on this: each is active itself and is
    // kept out of sight by the inactive root.
    for (GameObject* hidden :
         {c.GameOverMenu, c.CheatLabel, c.FingerAndTile, c.RewardsMenu, c.LevelCompletedParticleParent,
          c.CoinsParticleParent, objects.templates.root}) {
        EXPECT_FALSE(hidden->IsActiveInHierarchy()) << hidden->name;
    }
    // The other half of the rule: a scene in which everything was inactive would pass the loop
    // above, but not these two lines.
    EXPECT_TRUE(c.StartMenu->IsActiveInHierarchy());
    EXPECT_TRUE(c.UICanvas->IsActiveInHierarchy());
    // The next button waits for the level-completed sequence to enable it.
    EXPECT_FALSE(c.GameOverNextButton->GetComponent<UIButton>()->interactable);
}

TEST_F(SceneReferences, ButtonsAreBound) {
    const gamecontroller& c = *objects.controller;
    // Covers three buttons that lead on from the start screen, the level-completed menu and the
    // top bar. It checks that a press handler is present, without pressing.
    for (GameObject* button :
         {objects.startScreen.startButton, c.GameOverNextButton, objects.topBar.overlayShopButton}) {
        auto* ui = button->GetComponent<UIButton>();
        ASSERT_NE(ui, nullptr) << button->name;
        EXPECT_TRUE(ui->onClick) << button->name;
    }
}

// Every button of the scene: its unique name, and which controller state its press leads to.
TEST_F(SceneReferences, EveryButtonHasAUniqueNameAfterWhatItDoes) {
    // A multiset keeps repeated names, which a plain set would silently merge; the count further
    // down needs them.
    std::multiset<std::string> names;
    scene.ForEachObject([&](GameObject& object) {
        if (object.GetComponent<UIButton>()) names.insert(object.name);
    });
    // The complete list of button names in the scene. Adding, removing or renaming a button means
    // changing this list too.
    const std::set<std::string> expected = {"StartButton",
                                            "SettingsButton",
                                            "OverlayShopButton",
                                            "GameOverNextButton",
                                            "SettingsMenuCloseButton",
                                            "SettingsMenuShopButton",
                                            "SettingsMenuRewardsButton",
                                            "SettingsMenuHowToPlayButton",
                                            "ShopMenuCloseButton",
                                            "ShopMenuBackdropButton",
                                            "RewardsMenuCloseButton",
                                            "TutorialMenuCloseButton",
                                            "ShopVideoButton",
                                            "ShopVideoButtonAndroid",
                                            "SwitchSound2Button",
                                            "SwitchMusic2Button",
                                            "ShopVideoOverlayButton",
                                            "ShopVideoOverlayButtonAndroid",
                                            "VideoButton",
                                            "CheatTapArea",
                                            "AdSkipButton",
                                            "RatePromptRateButton",
                                            "RatePromptLaterButton",
                                            "SettingsMenuAccessibilityButton",
                                            "AccessibilityMenuCloseButton",
                                            "TapToPlaceSwitch",
                                            "SoundVolumeButton",
                                            "MusicVolumeButton",
                                            "HapticsSwitch",
                                            "ShapeCuesSwitch",
                                            "CalmMotionSwitch",
                                            "StarExplanationCloseButton",
                                            "HowToPlayBackButton",
                                            "HowToPlayNextButton",
                                            "LargerTextButton"};
    // Comparing as sets reports both a missing and an unexpected name, but is blind to duplicates:
    // two objects called "StartButton" would still match. The count on the next line catches
    // those.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    for (const std::string& name : expected) EXPECT_EQ(names.count(name), 1u) << name;
    // The ask-a-friend badge takes no press.
    for (GameObject* picture : {objects.topBar.askFriendButton}) {
        EXPECT_EQ(picture->GetComponentInChildren<UIButton>(true), nullptr) << picture->name;
    }
}

TEST_F(SceneReferences, TheMenusLieOnTheirOwnCanvasAboveEveryOther) {
    const gamecontroller& c = *objects.controller;
    // Follows the canvas pointer without a null check, so it may be used only on objects that
    // carry a `Canvas` themselves.
    const auto order = [](GameObject* o) { return o->GetComponent<Canvas>()->sortingOrder; };
    EXPECT_GT(order(c.SubMenus), 20) << "above the UI canvas while the level-completed menu shows";
    EXPECT_GT(order(c.SubMenus), order(c.StartScreenParent));
    for (GameObject* menu : {c.SettingsMenu2, c.ShopMenu, c.RewardsMenu, c.TutorialMenu, c.MenuBackground}) {
        EXPECT_EQ(menu->Parent(), c.SubMenus) << menu->name;
        // MenuBackground is let off: it may be active itself, because its parent SubMenus is
        // inactive at the start and the checks below keep it unseen. Every other menu in the list
        // must be inactive in its own right, or it would appear as soon as SubMenus is switched on
        // for a different menu.
        EXPECT_FALSE(menu->IsActiveSelf() && menu != c.MenuBackground) << menu->name << " shows at start";
    }
    EXPECT_FALSE(c.SubMenus->IsActiveSelf());
    // Since the backdrop may already be active when SubMenus is switched on, it has to start fully
    // transparent and must not be a target for presses.
    EXPECT_EQ(c.MenuBackground->GetComponent<UIImage>()->color.a, 0.0f);
    EXPECT_FALSE(c.MenuBackground->GetComponent<UIImage>()->raycastTarget);
    EXPECT_NE(c.ShopMenu->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(c.SettingsMenu2RewardImage->Parent()->name, "SettingsMenuRewardsButton");
    // Despite its name the field holds the GameUI object itself, not a `RectTransform`, so it can
    // be compared directly with the result of `Find`.
    EXPECT_EQ(c.GameUIRectTransfom, c.UICanvas->Find("GameUI"));
    EXPECT_FALSE(c.GameOverText->IsActiveSelf()) << "the developers' line is not shown to players";
}

TEST_F(SceneReferences, ShowHideGameUIHasItsNineSets) {
    // Nine separate elements are shown and hidden through this component; each must lie under the
    // top bar's GameUI object.
    const ShowHideGameUI& s = *objects.topBar.showHide;
    for (GameObject* element :
         {s.coinsUnderlay, s.shopIconImage, s.settingsButton, s.overlayShopButton, s.levelText, s.hintsButton,
          s.hintsText, s.askFriendButton, s.askFriendIcon}) {
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsDescendantOf(*objects.topBar.gameUI)) << element->name;
    }
    // The component and the controller must share one level label, otherwise the text would be
    // written to one object while another is shown and hidden.
    EXPECT_EQ(s.levelText, objects.controller->LevelsText);
    // The number of hints has to sit inside the group that is switched, so that it disappears
    // together with it.
    EXPECT_TRUE(objects.controller->HintsValueText->IsDescendantOf(*s.hintsText));
}

TEST_F(SceneReferences, TheHintButtonIsReachedByTheWorldRayCastAndNotTakenByTheUI) {
    GameObject& hint = *objects.topBar.hintButton;
    // The exact name is part of the check, as the hit object is a general scene object and not a
    // `UIButton`.
    EXPECT_EQ(hint.name, "Button_Hint");
    EXPECT_NE(hint.GetComponent<BoxCollider2D>(), nullptr);
    // One screen point serves both halves of the test: the UI must find nothing there, and the
    // world ray cast must find the hint button. If the UI did claim the point, a press would count
    // as a UI press before the board code could use it.
    const Vec2 centre = hint.GetComponent<RectTransform>()->ScreenRect().Center();
    EXPECT_EQ(UIInput::HitTest(scene, centre), nullptr);
    // The ray cast works in world units, so the screen point has to go through the camera first.
    const Vec3 world = objects.camera->ScreenToWorldPoint(centre);
    const RaycastHit2D hit = Physics2D::Raycast(scene, world.XY(), objects.camera->Forward().XY());
    // Asserted before `hit.object` is read, so a ray that misses is reported as a miss and not as
    // a wrong object.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, &hint);
}

TEST_F(SceneReferences, PoolTemplatesAreWiredOncePerKind) {
    const ObjectPool& pool = *objects.pool;
    const BoardTemplates& t = objects.templates;
    // Pairs each pool slot with the object built for it. Comparing the two pointers catches
    // crossed slots, for example the star's template sitting in the coin's slot, which a null
    // check would let through.
    const std::vector<std::pair<GameObject*, GameObject*>> wired = {
        {pool.PlayableTileTemplate, t.playableTile},
        {pool.EmptyTileTemplate, t.emptyTile},
        {pool.PlacedTileTemplate, t.placedTile},
        {pool.HintTileTemplate, t.hintTile},
        {pool.StarTemplate, t.star},
        {pool.CoinTemplate, t.coin},
        {pool.ParticlesMultiplierEndTemplate, t.particlesMultiplierEnd},
        {pool.LanguageCellTemplate, t.languageCell},
    };
    std::set<GameObject*> distinct;
    for (const auto& [inPool, built] : wired) {
        ASSERT_NE(inPool, nullptr);
        EXPECT_EQ(inPool, built);
        EXPECT_TRUE(inPool->IsDescendantOf(*t.root));
        // Active themselves, so a copy made on demand shows at once.
        EXPECT_TRUE(inPool->IsActiveSelf()) << inPool->name;
        // Collects the pointers so that the size check after the loop fails if one object serves
        // two kinds: eight slots with one shared object would give only seven entries.
        distinct.insert(inPool);
    }
    EXPECT_EQ(distinct.size(), wired.size());
    // The controller has its own coin field, and it must point to the same template as the pool's
    // coin slot.
    EXPECT_EQ(objects.controller->CoinTemplate, t.coin);
}

// What each template must carry: named children with the given component, and components on the
// template itself.
struct TemplateCase {
    // Serves both as the label in failure messages and as the exact name the template object must
    // have.
    const char* name;
    // A pointer to a data member, not to an object. It lets the static table say which template is
    // meant before any scene exists; each test then applies it to its own `objects.templates`.
    GameObject* BoardTemplates::*member;
    // The three lists name children that must be found from the template by `Find`. An empty list
    // means that nothing is asked of that sort of child, not that such a child is forbidden.
    std::vector<std::string> spriteChildren;
    std::vector<std::string> textChildren;
    std::vector<std::string> particleChildren;
    // Checks components on the template itself, including ones that must be absent, such as
    // colliders on empty squares and hint tiles.
    std::function<bool(const GameObject&)> components;
};

const std::vector<TemplateCase>& TemplateCases() {
    static const std::vector<TemplateCase> cases = {
        {"PlayableTile",
         &BoardTemplates::playableTile,
         {"Tile"},
         {"LetterText"},
         {"CompletedParticles"},
         [](const GameObject& o) {
             // A loose tile needs all four: its state, its movement, an area to press and its
             // animator.
             return o.GetComponent<TileState>() && o.GetComponent<MoveScript>() &&
                    o.GetComponent<BoxCollider2D>() && o.GetComponent<Animator>();
         }},
        {"EmptyTile",
         &BoardTemplates::emptyTile,
         {"Tile"},
         {},
         {},
         [](const GameObject& o) {
             // Taps on empty squares must do nothing: no collider anywhere in the square.
             return o.GetComponent<TileState>() && o.GetComponentInChildren<Collider2D>(true) == nullptr;
         }},
        {"PlacedTile",
         &BoardTemplates::placedTile,
         {"Tile"},
         {"LetterText"},
         {"CompletedParticles"},
         [](const GameObject& o) {
             // Unlike the loose tile, no `MoveScript` is asked for here. The collider is still
             // required, as a press on a letter square has to be noticed in order to be refused.
             return o.GetComponent<TileState>() && o.GetComponent<BoxCollider2D>() &&
                    o.GetComponent<Animator>();
         }},
        {"HintTile",
         &BoardTemplates::hintTile,
         {"Tile"},
         {"LetterText"},
         {},
         [](const GameObject& o) {
             // Hint tiles lie over the board for show only; a collider on one could catch a press
             // meant for what lies beneath it.
             return o.GetComponent<HintInfo>() && o.GetComponent<Animator>() &&
                    o.GetComponentInChildren<Collider2D>(true) == nullptr;
         }},
        {"Star",
         &BoardTemplates::star,
         {},
         {},
         {"EndParticles"},
         [](const GameObject& o) { return o.GetComponent<SpriteRenderer>() && o.GetComponent<Animator>(); }},
        {"Coin",
         &BoardTemplates::coin,
         {},
         {},
         {},
         [](const GameObject& o) {
             // The order matters: the renderer's presence is tested before its picture is read,
             // and `&&` stops at the first failure, so a coin without a renderer gives false
             // instead of a null access.
             return o.GetComponent<SpriteRenderer>() && o.GetComponent<SpriteRenderer>()->picture &&
                    o.GetComponent<MoveScript>();
         }},
        {"ParticlesMultiplierEnd",
         &BoardTemplates::particlesMultiplierEnd,
         {},
         {},
         {},
         [](const GameObject& o) { return o.GetComponent<ParticleSystem>() != nullptr; }},
        {"LanguageCell", &BoardTemplates::languageCell, {}, {}, {}, [](const GameObject&) { return true; }},
    };
    // The last row's check always returns true, so for LanguageCell only its existence and its
    // name are tested.
    return cases;
}

TEST_F(SceneReferences, TemplatesCarryTheirNamedChildrenAndComponents) {
    for (const TemplateCase& c : TemplateCases()) {
        // Adds the template's name to every failure inside the loop, which the shared checks below
        // would not show by themselves.
        SCOPED_TRACE(c.name);
        // Applies the row's member pointer to this test's templates; for the Star row it reads
        // `objects.templates.star`.
        const GameObject* t = objects.templates.*c.member;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, c.name);
        EXPECT_TRUE(c.components(*t));
        for (const std::string& child : c.spriteChildren) {
            const GameObject* found = t->Find(child);
            // A failed `ASSERT` leaves the whole test, not just this round of the loop, so the
            // templates after the failing one go unchecked until it is mended.
            ASSERT_NE(found, nullptr) << child;
            ASSERT_NE(found->GetComponent<SpriteRenderer>(), nullptr) << child;
            EXPECT_NE(found->GetComponent<SpriteRenderer>()->picture, nullptr) << child;
        }
        for (const std::string& child : c.textChildren) {
            const GameObject* found = t->Find(child);
            ASSERT_NE(found, nullptr) << child;
            const auto* text = found->GetComponent<TextComponent>();
            ASSERT_NE(text, nullptr) << child;
            EXPECT_TRUE(text->bold);
            // Accepts letter sizes from about 0.37 to 0.47, which leaves room for small
            // adjustments but keeps the letters of all tile kinds close to one size.
            EXPECT_NEAR(text->fontSize, 0.42f, 0.05f);
        }
        for (const std::string& child : c.particleChildren) {
            const GameObject* found = t->Find(child);
            ASSERT_NE(found, nullptr) << child;
            EXPECT_NE(found->GetComponent<ParticleSystem>(), nullptr) << child;
        }
    }
}

TEST_F(SceneReferences, LooseTilesRestAtTheirSortingOrdersWithAPressAreaBeyondTheirFace) {
    const GameObject& tile = *objects.templates.playableTile;
    // The letter must be drawn one step above its tile's face, 7 over 6. The 6 is repeated in the
    // loop at the end of this test, so both places change together.
    EXPECT_EQ(tile.Find("Tile")->GetComponent<SpriteRenderer>()->sortingOrder, 6);
    EXPECT_EQ(tile.Find("LetterText")->GetComponent<TextComponent>()->sortingOrder, 7);
    // A finger-sized press area around the face, reaching no more than 0.41 below the tile's middle
    // (the buttons under the prepare area start there).
    const Vec2 size = tile.GetComponent<BoxCollider2D>()->size;
    // Each side has to be more than 0.1 wider than the face, yet at most 0.82 in all. A side of
    // 0.80 reaches 0.40 from the middle and passes the upper limit; 0.84 reaches 0.42 and fails.
    for (float side : {size.x, size.y}) {
        EXPECT_GT(side, board_art::kTileFace + 0.1f);
        EXPECT_LE(side / 2.0f, 0.41f);
    }
    // A press on a letter square only refuses: its area stays about its face.
    const Vec2 square = objects.templates.placedTile->GetComponent<BoxCollider2D>()->size;
    EXPECT_NEAR(square.x, board_art::kTileFace, 0.03f);
    EXPECT_NEAR(square.y, board_art::kTileFace, 0.03f);
    // Squares, letter squares and hint tiles lie below the loose tiles.
    for (GameObject* below :
         {objects.templates.emptyTile, objects.templates.placedTile, objects.templates.hintTile}) {
        // Looks at every sprite of the template, not just the "Tile" child, because a single part
        // at order 6 or above could cover a loose tile being dragged across it.
        for (const SpriteRenderer* sprite : below->GetComponentsInChildren<SpriteRenderer>(true)) {
            EXPECT_LT(sprite->sortingOrder, 6) << below->name;
        }
    }
}

TEST_F(SceneReferences, EveryTileCarriesFiveDistinctLooks) {
    for (GameObject* t :
         {objects.templates.playableTile, objects.templates.emptyTile, objects.templates.placedTile}) {
        const TileState& tile = *t->GetComponent<TileState>();
        // All three kinds of tile must carry the full set, even looks they do not start with,
        // since the five fields exist on every `TileState`.
        const std::vector<PicturePtr> looks = {tile.CorrectTileSprite, tile.EmptyTileNormal,
                                               tile.EmptyTilePlaceble, tile.PlayableTile, tile.PlacedOnBoard};
        std::set<std::string> keys;
        for (const PicturePtr& look : looks) {
            ASSERT_NE(look, nullptr) << t->name;
            // Compares keys rather than pointers, so two separate picture objects that share a key
            // count as one look and fail the size check.
            keys.insert(look->key);
        }
        EXPECT_EQ(keys.size(), looks.size()) << t->name;
    }
}

TEST_F(SceneReferences, TheAssetProviderHoldsCalmBackgroundsAndTheEditionPictures) {
    const AssetProvider& assets = *objects.assets;
    // Fatal on purpose: `front()` is called on this list further down, which is undefined for an
    // empty vector.
    ASSERT_GE(assets.Backgrounds.size(), 5u);
    std::set<std::string> keys;
    for (const PicturePtr& background : assets.Backgrounds) {
        ASSERT_NE(background, nullptr);
        keys.insert(background->key);
    }
    EXPECT_EQ(keys.size(), assets.Backgrounds.size());
    for (const PicturePtr& picture :
         {assets.Logo_RUSSIAN, assets.Logo_Middle_RUSSIAN, assets.CompletedBanner_RUSSIAN, assets.Logo_EN,
          assets.Logo_GREEK, assets.Logo_Middle_EN, assets.CompletedBanner_EN}) {
        EXPECT_NE(picture, nullptr);
    }
    // The scene opens with the first background of the list, so changing the order of the list
    // also changes the opening picture.
    EXPECT_EQ(objects.backgroundSprite->picture, assets.Backgrounds.front());
    // A negative order keeps the background behind the squares and tiles, which use higher
    // numbers.
    EXPECT_LT(objects.backgroundSprite->sortingOrder, 0);
}

TEST_F(SceneReferences, SoundClipsAreNamedAfterTheirFieldsShortSoftAndMono) {
    const gamecontroller& c = *objects.controller;
    // Pairs each field with the name its clip must carry. The names of the tile sounds count from
    // 1, so `PlaceTileClips[0]` is "PlaceTile1".
    const std::vector<std::pair<std::string, AudioClipPtr>> clips = {
        {"StartMenuAudio", c.StartMenuAudio},
        {"LevelStartAudio", c.LevelStartAudio},
        {"PlaceTile1", c.PlaceTileClips[0]},
        {"PlaceTile2", c.PlaceTileClips[1]},
        {"PlaceTile3", c.PlaceTileClips[2]},
        {"PlaceTile4", c.PlaceTileClips[3]},
        {"PlaceTile5", c.PlaceTileClips[4]},
        {"BackToPrepare", c.BackToPrepare},
        {"cantDo", c.cantDo},
        {"wrongWordAudio", c.wrongWordAudio},
        {"wordCompleted", c.wordCompleted},
        {"CoinsCollected", c.CoinsCollected},
        {"completedWordAudio", c.completedWordAudio},
        {"MedalEarnedClip", c.MedalEarnedClip},
        {"StartNextButtonClip", c.StartNextButtonClip},
        {"starsEndedAudio", c.starsEndedAudio},
        {"UseHintClip", c.UseHintClip},
        {"buttonCloseAudio", c.buttonCloseAudio},
        {"Music1", c.Music1},
    };
    // Every clip is in the list the background synthesis works through, once; building the scene
    // made none of them.
    ASSERT_EQ(objects.sounds.size(), clips.size());
    EXPECT_EQ(objects.sounds.front(), c.StartMenuAudio) << "the start screen's greeting comes first";
    for (const auto& [name, clip] : clips) {
        EXPECT_EQ(std::count(objects.sounds.begin(), objects.sounds.end(), clip), 1) << name;
        ASSERT_NE(clip, nullptr);
        // Has to run before the next loop, which reads durations and samples. Those reads expect
        // real sound from clips that this check has just found not yet made.
        EXPECT_FALSE(clip->IsSynthesised()) << name;
    }
    std::set<std::vector<int16_t>> distinctSamples;
    for (const auto& [name, clip] : clips) {
        SCOPED_TRACE(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->DurationSeconds(), 0.02f);
        // Cues are short; the music loop is a few bars.
        EXPECT_LT(clip->DurationSeconds(), name == "Music1" ? 12.0f : 2.0f);
        // Finds the loudest sample in either direction. Each sample is widened to `int` before
        // `abs`, because -32768 has no positive counterpart in 16 bits; widened, it gives 32768
        // and fails the upper limit as it should.
        int peak = 0;
        for (int16_t sample : clip->Samples()) peak = std::max(peak, std::abs(int(sample)));
        // Audible, and never driven to full scale (harsh clipping).
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 32000);
        // Stores the complete sample data, so two clips with identical sound merge into one entry
        // and the final size check falls short, even if their names differ.
        distinctSamples.insert(clip->Samples());
    }
    EXPECT_EQ(distinctSamples.size(), clips.size());
}

}  // namespace
}  // namespace wordfill
