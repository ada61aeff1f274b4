/*
 * Looks up label texts in a fixed table that pairs an English and a Russian text under each key.
 * TranslateForLanguage is the way in: it finds the key, then picks one of the two columns. The
 * table is built once and is read-only afterwards, so lookups share it without changing it.
 */
#include "ui/Translations.h"

#include <map>

namespace wordfill {
namespace {

// Both pointers refer to string literals, which outlive the table, so nothing here is owned or
// freed.
struct Texts {
    const char* english;
    const char* russian;
};

// The texts the game shows so far, keyed as the labels look them up.
const std::map<std::string, Texts>& Table() {
    // Built on the first call and kept until the program ends. Keys must be unique: the map holds
    // one entry per key, so a repeated key would silently lose one of its texts.
    static const std::map<std::string, Texts> table = {
        {"developedquillmoor", {"Developed by \nQUILLMOOR STUDIOS", "Разработано\nQUILLMOOR STUDIOS"}},
        {"play", {"play", "играть"}},
        {"level", {"level", "уровень"}},
        {"hint", {"hint", "подсказка"}},
        {"next", {"Next", "далее"}},
        {"coins", {"coins", "монет"}},
        {"settings", {"Settings", "настройки"}},
        {"sound", {"Sound", "звук"}},
        {"music", {"Music", "саундтрек"}},
        {"shop", {"Coins shop", "магазин монет"}},
        {"watchvideo", {"Watch Video", "смотреть\nрекламу"}},
        {"rewards", {"Rewards", "награды"}},
        {"howtoplay", {"How to play", "как играть"}},
        {"howtoplaydescription",
         {"Drag the letters and find the correct words",
          "Игра показывает слова с несколькими пропущенными буквами. Буквы можно перетаскивать в пустые "
          "места для завершения слова. Цель — найти правильные слова и перейти на следующий уровень. когда "
          "застрянете, воспользуйтесь подсказкой "}},
        {"levelcompleted", {"Completed !", "уровень пройден!"}},
        {"newmedalearned", {"New Medal Earned", "получена новая медаль!"}},
        {"bronze1", {"Bronze 1", "бронзовая 1"}},
        {"bronze2", {"Bronze 2", "бронзовая 2"}},
        {"bronze3", {"Bronze 3", "бронзовая 3"}},
        {"silver1", {"Silver 1", "серебряная 1"}},
        {"silver2", {"Silver 2", "серебряная 2"}},
        {"silver3", {"Silver 3", "серебряная 3"}},
        {"gold1", {"Gold 1", "золотая 1"}},
        {"gold2", {"Gold 2", "золотая 2"}},
        {"gold3", {"Gold 3", "золотая 3"}},
        {"master1", {"Master 1", "магистр 1"}},
        {"master2", {"Master 2", "магистр 2"}},
        {"master3", {"Master 3", "магистр 3"}},
        {"king1", {"King 1", "король 1"}},
        {"king2", {"King 2", "король 2"}},
        {"king3", {"King 3", "король 3"}},
    };
    return table;
}

}  // namespace

std::string TranslateForLanguage(SettingsHelper::Language language, const std::string& key) {
    const auto found = Table().find(key);
    // The match is exact and case-sensitive: "play" finds its entry, while "Play" comes back
    // unchanged. A key without an entry, such as "hints", is therefore shown as its own text.
    if (found == Table().end()) return key;
    return language == SettingsHelper::Language::Russian ? found->second.russian : found->second.english;
}

}  // namespace wordfill
