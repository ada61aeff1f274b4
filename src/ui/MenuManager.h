#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Picture.h"
#include "levels/IWords.h"

namespace wordfill {

class ObjectPool;

// The list of word languages and the cells that show them. No menu of this edition opens the list;
// the cells are made ready so that a screen can show them.
class MenuManager : public Cloneable<MenuManager, Behaviour> {
public:
    // Fifteen languages, shared by every instance, filled once.
    static const std::vector<WordLanguage>& wordlanguages();
    static int32_t NumberOFWordLanguages();

    ObjectPool* objectPool = nullptr;
    GameObject* contentPanel = nullptr;
    // The scene's own cells; when absent or not one per language, every cell comes from the pool.
    std::optional<std::vector<GameObject*>> languageCells;

    void SetupWordLanguageMenu(ObjectPool* pool);
};

// A cell of the language list: the "Checkbox" of its child "Button" shows whether the language is
// chosen.
class LanguageCellScript : public Cloneable<LanguageCellScript, Behaviour> {
public:
    PicturePtr checkbox_Checked;
    PicturePtr checkbox_Unchecked;

    void SetLanguage(const WordLanguage& language, bool isSelected);
};

}  // namespace wordfill
