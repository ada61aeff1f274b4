/*
 * Supplies the Dutch wording for the menus, the medals, the explanations of play and the messages
 * for a screen reader. Each method stands alone and returns a view of a fixed literal, with no
 * state behind it, so repeated calls give the same text and call order does not matter. Texts that
 * depend on the game carry named markers in braces, which leave here unfilled. Other figures, such
 * as prices and time limits, are typed into the sentences and do not follow the game's own values.
 * The methods are declared through the macro in the class body, so a signature changed there must
 * change here as well.
 */
#include "ui/translations/TranslationsNL.h"

namespace wordfill {

// The embedded newline splits the credit into two lines, with the untranslated studio name on the
// second.
std::string_view TranslationsNL::DevelopedQuillmoor() const { return "Ontwikkeld door\nQUILLMOOR STUDIOS"; }
std::string_view TranslationsNL::Play() const { return "speel"; }
std::string_view TranslationsNL::Level() const { return "niveau"; }
std::string_view TranslationsNL::Hint() const { return "tip"; }
// Singular and plural are separate methods because the noun changes: one "tip", several "tips".
// Choosing between them is left to the caller.
std::string_view TranslationsNL::Hints() const { return "tips"; }
std::string_view TranslationsNL::LevelCompleted() const { return "Voltooid!"; }
std::string_view TranslationsNL::Settings() const { return "Instellingen"; }
std::string_view TranslationsNL::Sound() const { return "Geluid"; }
std::string_view TranslationsNL::Music() const { return "Muziek"; }
std::string_view TranslationsNL::Contact() const { return "Contact"; }
std::string_view TranslationsNL::Next() const { return "Volgende"; }
std::string_view TranslationsNL::Shop() const { return "Muntenwinkel"; }
std::string_view TranslationsNL::Video() const { return "video"; }
// The newline breaks the label after the verb, so it takes two short lines instead of one long
// one.
std::string_view TranslationsNL::WatchVideo() const { return "Bekijk\nvideo"; }
std::string_view TranslationsNL::Share() const { return "delen"; }
std::string_view TranslationsNL::FreeCoins() const { return "gratis munten"; }
std::string_view TranslationsNL::Coins() const { return "munten"; }
std::string_view TranslationsNL::NewMedalEarned() const { return "Nieuwe medaille verdiend!"; }
// Rank and step form one literal for each of the fifteen medals. The rank word is therefore
// repeated three times, and a new wording for a rank has to go into all three.
std::string_view TranslationsNL::Bronze1() const { return "Brons 1"; }
std::string_view TranslationsNL::Bronze2() const { return "Brons 2"; }
std::string_view TranslationsNL::Bronze3() const { return "Brons 3"; }
std::string_view TranslationsNL::Silver1() const { return "Zilver 1"; }
std::string_view TranslationsNL::Silver2() const { return "Zilver 2"; }
std::string_view TranslationsNL::Silver3() const { return "Zilver 3"; }
std::string_view TranslationsNL::Gold1() const { return "Goud 1"; }
std::string_view TranslationsNL::Gold2() const { return "Goud 2"; }
std::string_view TranslationsNL::Gold3() const { return "Goud 3"; }
std::string_view TranslationsNL::Master1() const { return "Meester 1"; }
std::string_view TranslationsNL::Master2() const { return "Meester 2"; }
std::string_view TranslationsNL::Master3() const { return "Meester 3"; }
std::string_view TranslationsNL::King1() const { return "Koning 1"; }
std::string_view TranslationsNL::King2() const { return "Koning 2"; }
std::string_view TranslationsNL::King3() const { return "Koning 3"; }
std::string_view TranslationsNL::HowToPlay() const { return "Speluitleg"; }
std::string_view TranslationsNL::HowToPlayDescription() const {
    return "Sleep de letters en vind de juiste woorden";
}
std::string_view TranslationsNL::Easy() const { return "Makkelijk"; }
std::string_view TranslationsNL::Normal() const { return "Normaal"; }
std::string_view TranslationsNL::Hard() const { return "Moeilijk"; }
std::string_view TranslationsNL::GameLanguage() const { return "Speltaal"; }
std::string_view TranslationsNL::SystemLanguage() const { return "Systeemtaal"; }
std::string_view TranslationsNL::Difficulty() const { return "Moeilijkheid"; }
std::string_view TranslationsNL::Rewards() const { return "Beloningen"; }
std::string_view TranslationsNL::ChangeBackgrounds() const { return "Thema"; }
std::string_view TranslationsNL::FollowFacebook() const { return "Volg ons op Facebook"; }
// The 3 is literal text. A different interval in the game needs a new sentence here, as there is
// no marker to replace.
std::string_view TranslationsNL::ChangeEveryXGames() const { return "Wissel elke 3 spellen"; }
std::string_view TranslationsNL::ChangeEveryDay() const { return "Dagelijks wisselen"; }
// Explains that this setting covers the app's own texts, while the words in the puzzles follow
// another setting. It refers to that one as "speltaal", the label GameLanguage returns, so the two
// must keep the same word for players to find it.
std::string_view TranslationsNL::SystemLanguageExplanation() const {
    return "Wijzig de taal van deze app. Wil je de taal van de woorden in het spel wijzigen, wijzig dan de "
           "speltaal";
}
// Repeats the title from HowToPlay as a separate literal, so a new wording has to be entered in
// both places.
std::string_view TranslationsNL::Instructions() const { return "Speluitleg"; }
// "Gebruik een tip" relies on the word returned by Hint. The pieces are joined with nothing
// between them, so the space after the question mark is what separates the two sentences.
std::string_view TranslationsNL::InstructionsExplanation() const {
    return "Sleep de tegels naar de lege vakjes om horizontaal woorden te vormen. Kom je er niet uit? "
           "Gebruik een tip.";
}
std::string_view TranslationsNL::RateTitle() const { return "Vind je het spel leuk?"; }
std::string_view TranslationsNL::RateMessage() const { return "Geef onze app een beoordeling"; }
std::string_view TranslationsNL::RateConfirmation() const { return "Beoordeel"; }
std::string_view TranslationsNL::RateLater() const { return "Later"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsNL::AdBadge() const { return "advertentie"; }
// The newline at the end of the first piece does the work of a space and starts the second
// sentence on its own line.
std::string_view TranslationsNL::AdStandIn() const {
    return "Dit staat in voor een beloningsvideo.\n"
           "De desktopversie toont geen echte advertenties.";
}
// With {n} set to 12 this reads "Nog 12 s". The short "s" avoids having to choose between
// "seconde" and "seconden".
std::string_view TranslationsNL::AdSecondsLeft() const { return "Nog {n} s"; }
std::string_view TranslationsNL::AdSkip() const { return "overslaan"; }
std::string_view TranslationsNL::StarBonusTitle() const { return "Sterrenbonus"; }
// States the bonus rule in fixed figures: 50 seconds for the row and 3 coins for each star, so
// four stars are worth 12 by this text. The figures are copies and must be kept equal to those the
// game applies.
std::string_view TranslationsNL::StarBonusExplanation() const {
    return "Maak de rij met de sterren binnen 50 seconden af: elke ster levert 3 munten op. "
           "De balk toont hoeveel tijd er nog is.";
}
std::string_view TranslationsNL::GotIt() const { return "Begrepen"; }
// Dutch needs the singular only for one: "nog 1 niveau".
std::string_view TranslationsNL::LevelsToGoOne() const { return "nog {n} niveau"; }
// The few and many forms are the same plural, since Dutch has no separate form for small numbers:
// "nog 3 niveaus" and "nog 8 niveaus" follow one pattern. An edit to one belongs in the other too.
std::string_view TranslationsNL::LevelsToGoFew() const { return "nog {n} niveaus"; }
std::string_view TranslationsNL::LevelsToGoMany() const { return "nog {n} niveaus"; }
// Describes the rule by whole rows: a row counts as a word when all its letters are right, and
// then its tiles lock and turn green.
std::string_view TranslationsNL::HowToPlayLocks() const {
    return "Een rij met alle letters goed is een "
           "woord: de tegels zitten vast en worden groen.";
}
// The accents in "één" mark the number one, as opposed to the article "een", and stress that a
// hint fills in just a single square. The price of 60 coins is fixed text.
std::string_view TranslationsNL::HowToPlayHint() const {
    return "Vast? Een tip toont voor 60 munten "
           "de juiste letter van één leeg vakje.";
}
// The verb is split: "leveren" stands in the first piece and its particle "op" opens the second.
// The space before the join keeps "munten op" from running together. Levels 5, 10 and 20 and the
// 15 coins for a video are written out and do not adjust themselves.
std::string_view TranslationsNL::HowToPlayMedals() const {
    return "Medailles op niveau 5, 10, 20 en verder leveren munten "
           "op. Met munten koop je tips; een video geeft er 15 bij.";
}
std::string_view TranslationsNL::Back() const { return "terug"; }

// The accessibility page.
std::string_view TranslationsNL::Accessibility() const { return "Toegankelijkheid"; }
std::string_view TranslationsNL::TapToPlace() const { return "Tik en plaats"; }
std::string_view TranslationsNL::SoundVolume() const { return "Geluidsniveau"; }
std::string_view TranslationsNL::MusicVolume() const { return "Muziekniveau"; }
std::string_view TranslationsNL::Haptics() const { return "Trillen"; }
// Shape cues and calm motion.
std::string_view TranslationsNL::ShapeCues() const { return "Vormtekens"; }
std::string_view TranslationsNL::CalmMotion() const { return "Rustig beeld"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsNL::LargerText() const { return "Grotere tekst"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsNL::ReaderLevel() const { return "Level {n}."; }
// {n} is the row number and {letters} the row's contents as ready text. Row 2 with "K, A, T" gives
// "Rij 2: K, A, T."
std::string_view TranslationsNL::ReaderRow() const { return "Rij {n}: {letters}."; }
std::string_view TranslationsNL::ReaderBlank() const { return "leeg"; }
std::string_view TranslationsNL::ReaderTile() const { return "Letter {letter}"; }
std::string_view TranslationsNL::ReaderSquare() const { return "Rij {row}, vak {square}"; }
// Uses the position wording of ReaderSquare in lower case after the letter: K in row 2, square 3
// gives "K: rij 2, vak 3." A new word for "vak" should go into both methods, and into ReaderHint.
std::string_view TranslationsNL::ReaderPlaced() const { return "{letter}: rij {row}, vak {square}."; }
std::string_view TranslationsNL::ReaderPickedUp() const { return "{letter} opgepakt."; }
std::string_view TranslationsNL::ReaderReturned() const { return "{letter} terug onder het bord."; }
// The marker is {word} here, not {letter}. Marker names must be kept exactly as they are, because
// a translated or misspelt name would no longer match the name a replacement looks for.
std::string_view TranslationsNL::ReaderWordCompleted() const { return "Woord {word} compleet."; }
std::string_view TranslationsNL::ReaderStarBonus() const { return "Sterbonus: nog {n} seconden."; }
std::string_view TranslationsNL::ReaderStarRow() const { return "Sterren op rij {n}."; }
std::string_view TranslationsNL::ReaderStarBonusOver() const { return "Sterbonus voorbij."; }
std::string_view TranslationsNL::ReaderCoins() const { return "Munten: {n}."; }
std::string_view TranslationsNL::ReaderHint() const { return "Hint: {letter} voor rij {row}, vak {square}."; }
std::string_view TranslationsNL::ReaderClose() const { return "sluiten"; }
std::string_view TranslationsNL::ReaderVideo() const { return "video voor munten"; }

}  // namespace wordfill
