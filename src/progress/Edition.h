#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "levels/IWords.h"

namespace wordfill {

// The few texts the app shows besides the translation tables, in the edition's language. "{}"
// marks where a value goes (FillIn).
struct EditionTexts {
    std::string_view saveProblemTitle;    // when progress cannot be saved ...
    std::string_view desktopSaveProblem;  // ... on the desktop, "{}" the reason
    std::string_view webSaveProblem;      // ... in the browser
};

// What sets one edition of the game apart from another: the single language of its interface, the
// word list it plays, the game's name on the start screen and the app's own texts. Everything else
// is shared.
struct Edition {
    std::string_view code;       // the single-language code: "ru", "en" or "nl"
    std::string_view gameTitle;  // the name on the start screen's ribbon
    std::unique_ptr<IWords> (*makeWords)();
    // Where the edition's save lives, so two editions on one machine or one web address never share
    // one: the desktop's data folder name and the prefix of the browser's storage keys.
    std::string_view desktopFolder;
    std::string_view browserKeyPrefix;
    EditionTexts texts;
};

// `format` with its first "{}" replaced by `value`.
std::string FillIn(std::string_view format, std::string_view value);

// Every edition the game can be built as, Russian first.
std::span<const Edition> AllEditions();

// The edition of that code, or none.
const Edition* EditionFor(std::string_view code);

// The edition this build was made as (the WORDFILL_EDITION build setting).
const Edition& ThisEdition();

}  // namespace wordfill
