// Capitals as each interface language writes them: one table of cases per language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/LanguageUpperCase.h"

namespace wordfill {
namespace {

using Language = SettingsHelper::Language;

// Checks UpperCaseFor against pairs of a text and its expected capitals, which each test but the
// last hands to ExpectCapitals with a language. The language goes in with each call, so nothing
// has to be set beforehand. The same letter can give different capitals: ß becomes SS in German
// and stays ß in English. The last test covers bytes that are not valid UTF-8.
struct UpperCase {
    const char* text;
    const char* capitals;
};

// EXPECT_EQ lets the remaining cases run after a failure, and the printed text tells which one
// failed.
void ExpectCapitals(Language language, const std::vector<UpperCase>& cases) {
    for (const auto& c : cases) EXPECT_EQ(UpperCaseFor(language, c.text), c.capitals) << c.text;
}

// The result depends on neighbouring letters, not on one letter at a time. In "Μάιος" the accent
// on ά shows that ι is a separate sound; dropping it alone would leave ΑΙ, which reads as one, so
// ι gains a dialytika: ΜΑΪΟΣ. In "παίξε" the accent sits on the second vowel, so ΑΙ stays plain. A
// lone ή keeps its accent, but the ή that begins "ήχος" loses it.
TEST(LanguageUpperCase, GreekDropsTheTonosAndKeepsTheDialytika) {
    ExpectCapitals(Language::Greek, {
                                        {"Ρυθμίσεις", "ΡΥΘΜΙΣΕΙΣ"},
                                        {"Πώς παίζεται", "ΠΩΣ ΠΑΙΖΕΤΑΙ"},
                                        {"Ολοκληρώθηκε!", "ΟΛΟΚΛΗΡΩΘΗΚΕ!"},
                                        {"Ήχος", "ΗΧΟΣ"},  // capital with tonos too
                                        {"άέήίόύώ", "ΑΕΗΙΟΥΩ"},
                                        {"ΆΈΉΊΌΎΏ", "ΑΕΗΙΟΥΩ"},
                                        // final and inner sigma alike
                                        {"νομίσματα σας", "ΝΟΜΙΣΜΑΤΑ ΣΑΣ"},
                                        {"ς", "Σ"},
                                        // dialytika kept, the tonos on it dropped
                                        {"Ϊϋ ϊ", "ΪΫ Ϊ"},
                                        {"καΐκι", "ΚΑΪΚΙ"},
                                        {"ΰ", "Ϋ"},
                                        // an accented vowel before ι or υ: the pair stays two sounds
                                        {"Μάιος", "ΜΑΪΟΣ"},
                                        {"ρολόι", "ΡΟΛΟΪ"},
                                        {"τρόλεϊ", "ΤΡΟΛΕΪ"},
                                        {"άυλος", "ΑΫΛΟΣ"},
                                        // a diphthong under the accent stays a diphthong
                                        {"παίξε", "ΠΑΙΞΕ"},
                                        {"εύκολο", "ΕΥΚΟΛΟ"},
                                        {"ούτε", "ΟΥΤΕ"},
                                        // combining accents go too
                                        {"α\xCC\x81λφα", "ΑΛΦΑ"},
                                        // the word "or" keeps its accent; inside a word it goes
                                        {"ναι ή όχι", "ΝΑΙ Ή ΟΧΙ"},
                                        {"ή", "Ή"},
                                        {"ήχος", "ΗΧΟΣ"},
                                        {"Δες\nβίντεο", "ΔΕΣ\nΒΙΝΤΕΟ"},
                                        {"60 νομίσματα = 1 βοήθεια", "60 ΝΟΜΙΣΜΑΤΑ = 1 ΒΟΗΘΕΙΑ"},
                                        {"QUILLMOOR", "QUILLMOOR"},
                                        {"", ""},
                                    });
}

// One character can become two, so a mapping from character to character cannot produce these
// results.
TEST(LanguageUpperCase, GermanWritesSharpSAsDoubleS) {
    ExpectCapitals(Language::German, {
                                         {"Straße", "STRASSE"},
                                         {"Münzshop", "MÜNZSHOP"},
                                         {"Gefällt dir das Spiel?", "GEFÄLLT DIR DAS SPIEL?"},
                                         {"ß", "SS"},
                                     });
}

TEST(LanguageUpperCase, LatinLanguagesKeepTheirAccentsInCapitals) {
    // The two letters i and j both rise, while the single character ĳ becomes the single character
    // Ĳ.
    ExpectCapitals(Language::Dutch, {{"Speluitleg", "SPELUITLEG"}, {"één ijsje", "ÉÉN IJSJE"}, {"ĳs", "ĲS"}});
    ExpectCapitals(Language::Portugese,
                   {{"Configurações", "CONFIGURAÇÕES"}, {"nível próximo", "NÍVEL PRÓXIMO"}});
    ExpectCapitals(Language::Polish,
                   {{"podpowiedź", "PODPOWIEDŹ"}, {"Jak grać", "JAK GRAĆ"}, {"łąka żółw", "ŁĄKA ŻÓŁW"}});
    ExpectCapitals(Language::Hungarian,
                   {{"Játssz!", "JÁTSSZ!"}, {"erőmű", "ERŐMŰ"}, {"Érmebolt", "ÉRMEBOLT"}});
    // The double S belongs to German alone here: in English ß is left as it is while the letters
    // around it rise.
    ExpectCapitals(Language::English, {{"Coins shop", "COINS SHOP"}, {"straße", "STRAßE"}});
}

TEST(LanguageUpperCase, RussianCapitalsKeepYo) {
    ExpectCapitals(Language::Russian, {{"уровень пройден!", "УРОВЕНЬ ПРОЙДЕН!"},
                                       {"Звёздный бонус", "ЗВЁЗДНЫЙ БОНУС"},
                                       {"смотреть\nрекламу", "СМОТРЕТЬ\nРЕКЛАМУ"}});
}

TEST(LanguageUpperCase, MalformedBytesAreKept) {
    for (Language language : {Language::Greek, Language::German, Language::Russian}) {
        // 0xD0 opens a two-byte sequence that "b" cannot complete, and 0xFF never occurs in UTF-8.
        // Both must come through unchanged without stopping "b" from rising. The literals are
        // split because a hex escape would take the "b" as another digit.
        EXPECT_EQ(UpperCaseFor(language,
                               "a\xD0"
                               "b\xFF"),
                  "A\xD0"
                  "B\xFF")
            << int(language);
    }
    // The stray byte separates the two vowels, so ι becomes a plain Ι, without the dialytika it
    // gains right after ά in "Μάιος".
    EXPECT_EQ(UpperCaseFor(Language::Greek,
                           "ά\xCE"
                           "ι"),
              "Α\xCE"
              "Ι");
}

}  // namespace
}  // namespace wordfill
