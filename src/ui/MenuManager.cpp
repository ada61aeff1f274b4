/*
 * Builds the fixed list of word languages on first use and readies a cell for each under the
 * content panel, from the scene or the pool. The check mark is set separately, by swapping the
 * picture of a nested checkbox.
 */
#include "ui/MenuManager.h"

#include "engine/UIImage.h"
#include "gameplay/ObjectPool.h"

namespace wordfill {

const std::vector<WordLanguage>& MenuManager::wordlanguages() {
    static const std::vector<WordLanguage> languages = [] {
        const char* names[] = {"Nederlands", "Duits", "Engels",  "Frans",  "Italiaans", "Portugees", "Noors",  "Deens",
                               "Zweeds",     "Fins",  "Ijslands", "Lets", "Faroer",    "Litouws",   "Estlands"};
        std::vector<WordLanguage> list;
        // The bound must match the number of names, since a larger one would read past the array.
        // The position is passed along with the name, so the order of the names matters.
        for (int32_t i = 0; i < 15; ++i) list.emplace_back(i, names[i], "", -1);  // no flag pictures in this edition
        return list;
    }();
    return languages;
}

int32_t MenuManager::NumberOFWordLanguages() { return static_cast<int32_t>(wordlanguages().size()); }

void MenuManager::SetupWordLanguageMenu(ObjectPool* pool) {
    objectPool = pool;
    const int32_t count = NumberOFWordLanguages();
    // The scene's cells are used all or none: 14 cells for 15 languages send every request to the
    // pool.
    const bool ownCells = languageCells && static_cast<int32_t>(languageCells->size()) == count;
    for (int32_t i = 0; i < count; ++i) {
        GameObject* cell = ownCells ? (*languageCells)[static_cast<size_t>(i)]
                                    : (objectPool ? objectPool->GetPooledObject(PoolType::LanguageCell) : nullptr);
        if (!cell) continue;
        cell->SetActive(true);
        cell->SetParent(contentPanel, false);
    }
}

void LanguageCellScript::SetLanguage(const WordLanguage& /*language*/, bool isSelected) {
    for (const auto& child : gameObject().Children()) {
        if (child->name != "Button") continue;
        GameObject* checkbox = child->Find("Checkbox");
        auto* image = checkbox ? checkbox->GetComponent<UIImage>() : nullptr;
        // A "Button" without a checkbox image does not end the search; the next child is tried.
        if (!image) continue;
        image->picture = isSelected ? checkbox_Checked : checkbox_Unchecked;
        return;
    }
}

}  // namespace wordfill
