// The word-language list: fifteen languages, their cells from the scene or the pool, and the
// checkbox of a cell.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/gamecontroller.h"
#include "scene/GameScene.h"
#include "support/PlatformFixture.h"
#include "ui/MenuManager.h"

namespace wordfill {
namespace {

// Builds the whole game scene anew for each test and keeps the MenuManager found on the
// controller's object. SetupWordLanguageMenu then adds language cells to that manager's content
// panel, and the tests judge the result by the number of children in the panel and the parent of
// each cell. scene is declared before objects and manager, so it is destroyed after them.
class WordLanguageList : public testing::PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        scene.SetScreenSize(1080, 1920);
        objects = BuildGameScene(scene);
        scene.Awake();
        scene.Step(1.0f / 60.0f);
        manager = objects.controller->gameObject().GetComponent<MenuManager>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // manager without a null check.
        ASSERT_NE(manager, nullptr);
    }
    size_t CellsInPanel() const { return manager->contentPanel->Children().size(); }

    Scene scene;
    GameSceneObjects objects;
    MenuManager* manager = nullptr;
};

TEST_F(WordLanguageList, HoldsFifteenLanguagesWithoutParentOrFlag) {
    ASSERT_EQ(MenuManager::NumberOFWordLanguages(), 15);
    const auto& list = MenuManager::wordlanguages();
    EXPECT_EQ(list.front().Name, "Nederlands");
    EXPECT_EQ(list[10].Name, "Ijslands");
    EXPECT_EQ(list.back().Name, "Estlands");
    // Identifier equals the position in the list, so adding or moving a language means renumbering
    // those after it.
    for (int32_t i = 0; i < 15; ++i) {
        EXPECT_EQ(list[size_t(i)].Identifier, i);
        EXPECT_EQ(list[size_t(i)].Parent, -1);
        EXPECT_TRUE(list[size_t(i)].FlagSpriteName.empty());
    }
    EXPECT_EQ(WordLanguage().Parent, -1);
}

TEST_F(WordLanguageList, CellsComeFromTheSceneOnlyWhenItHasOneForEachLanguage) {
    // A list of the wrong length: all fifteen come from the pool, and the list is left as it was.
    std::vector<GameObject*> three;
    for (int i = 0; i < 3; ++i) three.push_back(&scene.CreateObject("OwnCell" + std::to_string(i)));
    manager->languageCells = three;
    manager->SetupWordLanguageMenu(objects.pool);
    EXPECT_EQ(manager->objectPool, objects.pool);
    EXPECT_EQ(CellsInPanel(), 15u);
    EXPECT_EQ(manager->languageCells->size(), 3u);
    // The three cells were made without a parent, and a null parent afterwards shows that none of
    // them was moved into the panel.
    for (GameObject* own : three) EXPECT_EQ(own->Parent(), nullptr);
    for (const auto& cell : manager->contentPanel->Children()) {
        EXPECT_TRUE(cell->IsActiveSelf());
        EXPECT_NE(cell->GetComponent<LanguageCellScript>(), nullptr);
    }

    std::vector<GameObject*> fifteen;
    for (int i = 0; i < 15; ++i) fifteen.push_back(&scene.CreateObject("SceneCell" + std::to_string(i)));
    manager->languageCells = fifteen;
    manager->SetupWordLanguageMenu(objects.pool);
    // A second setup adds to the panel and does not empty it: 15 cells from the pool plus 15 from
    // the scene make 30.
    EXPECT_EQ(CellsInPanel(), 30u);
    for (GameObject* own : fifteen) EXPECT_EQ(own->Parent(), manager->contentPanel);
}

TEST_F(WordLanguageList, ACellChecksItsBoxForTheChosenLanguage) {
    manager->SetupWordLanguageMenu(objects.pool);
    GameObject& cell = *manager->contentPanel->Children().front();
    auto* script = cell.GetComponent<LanguageCellScript>();
    ASSERT_NE(script, nullptr);
    auto* box = cell.Find("Button/Checkbox")->GetComponent<UIImage>();
    // Both calls pass the same language, so the flag alone decides which picture the box shows.
    script->SetLanguage(MenuManager::wordlanguages()[0], true);
    EXPECT_EQ(box->picture, script->checkbox_Checked);
    script->SetLanguage(MenuManager::wordlanguages()[0], false);
    EXPECT_EQ(box->picture, script->checkbox_Unchecked);
}

}  // namespace
}  // namespace wordfill
