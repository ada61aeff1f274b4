/*
 * Supplies the Polish wording shown on the game's pages and spoken by a screen reader. Polish
 * inflects nouns and adjectives heavily, so many texts hold a form that suits one particular
 * number or noun and cannot be reused freely elsewhere. The methods return views of literals that
 * exist for the whole run, keep no state and do not call one another. Counts, letters and
 * positions appear as markers in braces, which are returned as they stand. The header declares the
 * methods through a macro in the class body, and the definitions here have to match it in name,
 * constness and return type.
 */
#include "ui/translations/TranslationsPL.h"

namespace wordfill {

// One literal holds both lines of the credit. The newline separates the translated phrase from the
// studio name, which is left as it is.
std::string_view TranslationsPL::DevelopedQuillmoor() const { return "Stworzone przez\nQUILLMOOR STUDIOS"; }
std::string_view TranslationsPL::Play() const { return "graj"; }
std::string_view TranslationsPL::Level() const { return "poziom"; }
std::string_view TranslationsPL::Hint() const { return "podpowiedź"; }
// Polish uses this form after 2 to 4 and after 5 and more alike: "2 podpowiedzi", "5 podpowiedzi".
// One plural text is therefore enough here, unlike for levels.
std::string_view TranslationsPL::Hints() const { return "podpowiedzi"; }
std::string_view TranslationsPL::LevelCompleted() const { return "Ukończono!"; }
std::string_view TranslationsPL::Settings() const { return "Ustawienia"; }
std::string_view TranslationsPL::Sound() const { return "Dźwięk"; }
std::string_view TranslationsPL::Music() const { return "Muzyka"; }
std::string_view TranslationsPL::Contact() const { return "Kontakt"; }
std::string_view TranslationsPL::Next() const { return "Dalej"; }
std::string_view TranslationsPL::Shop() const { return "Sklep z monetami"; }
std::string_view TranslationsPL::Video() const { return "wideo"; }
std::string_view TranslationsPL::WatchVideo() const { return "Obejrzyj\nwideo"; }
std::string_view TranslationsPL::Share() const { return "udostępnij"; }
std::string_view TranslationsPL::FreeCoins() const { return "darmowe monety"; }
// This is the genitive plural, the form that follows numbers such as 5, 15 or 60 ("60 monet").
// FreeCoins uses the nominative "monety" instead, because no number stands before it.
std::string_view TranslationsPL::Coins() const { return "monet"; }
std::string_view TranslationsPL::NewMedalEarned() const { return "Zdobyto nowy medal!"; }
// Bronze, silver and gold are adjectives in the masculine, agreeing with "medal". The master and
// king ranks further down are nouns, so they stand by themselves.
std::string_view TranslationsPL::Bronze1() const { return "Brązowy 1"; }
std::string_view TranslationsPL::Bronze2() const { return "Brązowy 2"; }
std::string_view TranslationsPL::Bronze3() const { return "Brązowy 3"; }
std::string_view TranslationsPL::Silver1() const { return "Srebrny 1"; }
std::string_view TranslationsPL::Silver2() const { return "Srebrny 2"; }
std::string_view TranslationsPL::Silver3() const { return "Srebrny 3"; }
std::string_view TranslationsPL::Gold1() const { return "Złoty 1"; }
std::string_view TranslationsPL::Gold2() const { return "Złoty 2"; }
std::string_view TranslationsPL::Gold3() const { return "Złoty 3"; }
std::string_view TranslationsPL::Master1() const { return "Mistrz 1"; }
std::string_view TranslationsPL::Master2() const { return "Mistrz 2"; }
std::string_view TranslationsPL::Master3() const { return "Mistrz 3"; }
std::string_view TranslationsPL::King1() const { return "Król 1"; }
std::string_view TranslationsPL::King2() const { return "Król 2"; }
std::string_view TranslationsPL::King3() const { return "Król 3"; }
std::string_view TranslationsPL::HowToPlay() const { return "Jak grać"; }
std::string_view TranslationsPL::HowToPlayDescription() const {
    return "Przeciągaj litery i znajdź właściwe słowa";
}
// The three difficulty names are masculine adjectives because they describe "poziom", the noun
// used in Difficulty. Another noun there could require other endings here.
std::string_view TranslationsPL::Easy() const { return "Łatwy"; }
std::string_view TranslationsPL::Normal() const { return "Normalny"; }
std::string_view TranslationsPL::Hard() const { return "Trudny"; }
std::string_view TranslationsPL::GameLanguage() const { return "Język gry"; }
std::string_view TranslationsPL::SystemLanguage() const { return "Język systemu"; }
// "Poziom" alone is the text for a game level, so the second word is needed to tell difficulty
// apart from it.
std::string_view TranslationsPL::Difficulty() const { return "Poziom trudności"; }
std::string_view TranslationsPL::Rewards() const { return "Nagrody"; }
std::string_view TranslationsPL::ChangeBackgrounds() const { return "Motyw"; }
std::string_view TranslationsPL::FollowFacebook() const { return "Obserwuj nas na Facebooku"; }
// The noun form belongs to the fixed number: "co 3 gry", but 5 would need "co 5 gier". Changing
// the interval means changing the word as well.
std::string_view TranslationsPL::ChangeEveryXGames() const { return "Zmieniaj co 3 gry"; }
std::string_view TranslationsPL::ChangeEveryDay() const { return "Zmieniaj codziennie"; }
// Points to the setting that GameLanguage labels "Język gry", so a new label there has to be
// repeated in this sentence.
std::string_view TranslationsPL::SystemLanguageExplanation() const {
    return "Zmień język tej aplikacji. Aby zmienić język słów w grze, zmień język gry";
}
std::string_view TranslationsPL::Instructions() const { return "Jak grać"; }
// Tells the player to build words across, not down, and to use a hint when stuck. The last word is
// the genitive singular of the text in Hint.
std::string_view TranslationsPL::InstructionsExplanation() const {
    return "Przeciągaj kafelki na puste pola, aby ułożyć słowa w poziomie. Gdy utkniesz, użyj podpowiedzi.";
}
std::string_view TranslationsPL::RateTitle() const { return "Podoba Ci się gra?"; }
std::string_view TranslationsPL::RateMessage() const { return "Oceń naszą aplikację"; }
std::string_view TranslationsPL::RateConfirmation() const { return "Oceń"; }
std::string_view TranslationsPL::RateLater() const { return "Później"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsPL::AdBadge() const { return "reklama"; }
std::string_view TranslationsPL::AdStandIn() const {
    return "To zastępuje wideo z nagrodą.\n"
           "Wersja na komputer nie pokazuje prawdziwych reklam.";
}
// The abbreviated "s" avoids the three Polish forms of "second", so the same text works for 1, 3
// and 10: "Koniec za 10 s".
std::string_view TranslationsPL::AdSecondsLeft() const { return "Koniec za {n} s"; }
std::string_view TranslationsPL::AdSkip() const { return "pomiń"; }
std::string_view TranslationsPL::StarBonusTitle() const { return "Bonus gwiazdek"; }
// Gives the limit of 50 seconds and 3 coins for each star as plain text. The noun matches the
// amount, "3 monety", and a reward of 5 would have to read "5 monet".
std::string_view TranslationsPL::StarBonusExplanation() const {
    return "Ułóż rząd z gwiazdkami w ciągu 50 sekund, a każda gwiazdka da ci 3 monety. "
           "Pasek pokazuje, ile czasu zostało.";
}
std::string_view TranslationsPL::GotIt() const { return "Rozumiem"; }
// Polish has three forms after a number, and this one is for exactly 1: "jeszcze 1 poziom".
std::string_view TranslationsPL::LevelsToGoOne() const { return "jeszcze {n} poziom"; }
// For numbers ending in 2, 3 or 4, except those ending in 12, 13 or 14: "jeszcze 3 poziomy" and
// "jeszcze 22 poziomy".
std::string_view TranslationsPL::LevelsToGoFew() const { return "jeszcze {n} poziomy"; }
// For the remaining whole numbers, including 0, 5 to 21 and 25: "jeszcze 12 poziomów". The method
// does not see the number, so the choice among the three has to be made before the call.
std::string_view TranslationsPL::LevelsToGoMany() const { return "jeszcze {n} poziomów"; }
std::string_view TranslationsPL::HowToPlayLocks() const {
    return "Rząd, w którym wszystkie litery są na miejscu, "
           "to słowo: jego kafelki się blokują i zielenieją.";
}
// The price of a hint, 60 coins, is part of the sentence, and the text promises the letter of one
// empty square only.
std::string_view TranslationsPL::HowToPlayHint() const {
    return "Utknąłeś? Podpowiedź za 60 monet "
           "pokaże właściwą literę jednego pustego pola.";
}
// Links the medals, coins and hints for a new player. The levels 5, 10 and 20 and the 15 coins for
// a video are fixed in the text and must be updated by hand when the game's values change.
std::string_view TranslationsPL::HowToPlayMedals() const {
    return "Medale na poziomach 5, 10, 20 i dalszych dają "
           "monety. Za monety kupisz podpowiedzi, a wideo da kolejne 15.";
}
std::string_view TranslationsPL::Back() const { return "wstecz"; }

// The accessibility page.
std::string_view TranslationsPL::Accessibility() const { return "Dostępność"; }
std::string_view TranslationsPL::TapToPlace() const { return "Dotknij i połóż"; }
std::string_view TranslationsPL::SoundVolume() const { return "Poziom dźwięku"; }
std::string_view TranslationsPL::MusicVolume() const { return "Poziom muzyki"; }
std::string_view TranslationsPL::Haptics() const { return "Wibracje"; }
// Shape cues and calm motion.
std::string_view TranslationsPL::ShapeCues() const { return "Znaki kształtu"; }
std::string_view TranslationsPL::CalmMotion() const { return "Spokojny ruch"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsPL::LargerText() const { return "Większy tekst"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsPL::ReaderLevel() const { return "Poziom {n}."; }
std::string_view TranslationsPL::ReaderRow() const { return "Rząd {n}: {letters}."; }
std::string_view TranslationsPL::ReaderBlank() const { return "puste"; }
std::string_view TranslationsPL::ReaderTile() const { return "Litera {letter}"; }
std::string_view TranslationsPL::ReaderSquare() const { return "Rząd {row}, pole {square}"; }
std::string_view TranslationsPL::ReaderPlaced() const { return "{letter}: rząd {row}, pole {square}."; }
std::string_view TranslationsPL::ReaderPickedUp() const { return "Podniesiono {letter}."; }
std::string_view TranslationsPL::ReaderReturned() const { return "{letter} wraca pod planszę."; }
std::string_view TranslationsPL::ReaderWordCompleted() const { return "Słowo {word} ułożone."; }
// Also shortens seconds to "s", for the same reason as AdSecondsLeft. The full stop after it
// closes the sentence.
std::string_view TranslationsPL::ReaderStarBonus() const { return "Bonus gwiazdek: zostało {n} s."; }
std::string_view TranslationsPL::ReaderStarRow() const { return "Gwiazdki w rzędzie {n}."; }
std::string_view TranslationsPL::ReaderStarBonusOver() const { return "Bonus gwiazdek się skończył."; }
std::string_view TranslationsPL::ReaderCoins() const { return "Monety: {n}."; }
// The row is in the genitive after "do", hence "rzędu" where ReaderPlaced has "rząd". Letter K,
// row 2 and square 3 give "Podpowiedź: K do rzędu 2, pole 3."
std::string_view TranslationsPL::ReaderHint() const { return "Podpowiedź: {letter} do rzędu {row}, pole {square}."; }
std::string_view TranslationsPL::ReaderClose() const { return "zamknij"; }
std::string_view TranslationsPL::ReaderVideo() const { return "wideo za monety"; }

}  // namespace wordfill
