/*
 * Holds the table of language editions and finds one by its code, or the one this build is for.
 * Lookups hand out pointers and references into that table, so they stay valid for the whole run
 * and nobody frees them. The table is a compile-time constant, ready before other static objects
 * are built; Configuration::OnlyOneLanguage depends on that, as it calls ThisEdition() during its
 * own initialisation.
 */
#include "progress/Edition.h"

#include <array>

#include "levels/WordsDutch.h"
#include "levels/WordsEnglish.h"
#include "levels/WordsRussian.h"

// Set for this one file by the WORDFILL_EDITION build setting.
#ifndef WORDFILL_EDITION_CODE
#define WORDFILL_EDITION_CODE "ru"
#endif

namespace wordfill {
namespace {

// Gives a table row a plain function that builds its word list on demand, so the table itself
// creates none; the caller owns the result.
template <typename Words>
std::unique_ptr<IWords> Make() {
    return std::make_unique<Words>();
}

constexpr std::array<Edition, 3> kEditions = {{
    {"ru",
     "СЛОВОБУКВА",
     Make<WordsRussian>,
     "Wordfill",
     "",
     {"Прогресс не сохранится",
      "Папка для сохранений недоступна:\n{}\n\nИграть можно, но после выхода из игры прогресс будет потерян.",
      "Браузер не даёт этой странице сохранять данные (личный режим или нет места).\n\n"
      "Играть можно, но после закрытия страницы прогресс будет потерян."}},
    {"en",
     "WORDFILL",
     Make<WordsEnglish>,
     "Wordfill-en",
     "en:",
     {"Progress will not be saved",
      "The save folder cannot be used:\n{}\n\nYou can play, but your progress is lost when the game closes.",
      "The browser does not let this page keep data (private browsing or no space left).\n\n"
      "You can play, but your progress is lost when the page closes."}},
    {"nl",
     "WOORDVULLER",
     Make<WordsDutch>,
     "Wordfill-nl",
     "nl:",
     {"Voortgang wordt niet bewaard",
      "De map voor het opslaan is niet bruikbaar:\n{}\n\nJe kunt spelen, maar je voortgang gaat verloren als "
      "het spel sluit.",
      "De browser laat deze pagina geen gegevens bewaren (privévenster of geen ruimte).\n\n"
      "Je kunt spelen, maar je voortgang gaat verloren als de pagina sluit."}},
}};

}  // namespace

std::span<const Edition> AllEditions() {
    return kEditions;
}

std::string FillIn(std::string_view format, std::string_view value) {
    std::string text(format);
    // Only the first {} is replaced and the value is not searched again, so a folder name
    // containing {} stays whole. A format without the marker comes back unchanged.
    if (const auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

const Edition* EditionFor(std::string_view code) {
    for (const Edition& edition : kEditions) {
        if (edition.code == code) return &edition;
    }
    return nullptr;
}

const Edition& ThisEdition() {
    // CMake accepts only the known codes; an unknown one from elsewhere stops the build here.
    static_assert(std::string_view(WORDFILL_EDITION_CODE) == "ru" ||
                      std::string_view(WORDFILL_EDITION_CODE) == "en" ||
                      std::string_view(WORDFILL_EDITION_CODE) == "nl",
                  "WORDFILL_EDITION must be ru, en or nl");
    // The dereference relies on every code in the assertion having a row in kEditions; a new
    // edition needs both.
    static const Edition& edition = *EditionFor(WORDFILL_EDITION_CODE);
    return edition;
}

}  // namespace wordfill
