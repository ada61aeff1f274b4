/*
 * Supplies the German wording for each property declared by the three lists in ITranslation.h. The
 * class body comes from those lists by macro, and each function returns a view of a string
 * literal, so a call allocates nothing, depends on no state and may come in any order. A property
 * added to a list needs a definition here too, or the program fails to link. What changes during
 * play stands in the texts as a placeholder in braces, which has to be replaced before the text is
 * shown or spoken.
 */
#include "ui/translations/TranslationsDE.h"

namespace wordfill {

// The text carries its own line break, so it takes two lines wherever it is drawn: the credit
// above, the studio name below.
std::string_view TranslationsDE::DevelopedQuillmoor() const { return "Entwickelt von\nQUILLMOOR STUDIOS"; }
std::string_view TranslationsDE::Play() const { return "Spielen"; }
std::string_view TranslationsDE::Level() const { return "Stufe"; }
std::string_view TranslationsDE::Hint() const { return "Tipp"; }
std::string_view TranslationsDE::Hints() const { return "Tipps"; }
std::string_view TranslationsDE::LevelCompleted() const { return "Geschafft!"; }
std::string_view TranslationsDE::Settings() const { return "Einstellungen"; }
std::string_view TranslationsDE::Sound() const { return "Ton"; }
std::string_view TranslationsDE::Music() const { return "Musik"; }
std::string_view TranslationsDE::Contact() const { return "Kontakt"; }
std::string_view TranslationsDE::Next() const { return "Weiter"; }
// The size of a view counts bytes, not letters. In UTF-8 the ü takes two, so these 8 letters make
// 9 bytes; code that cuts or measures by size can split an umlaut.
std::string_view TranslationsDE::Shop() const { return "Münzshop"; }
std::string_view TranslationsDE::Video() const { return "Video"; }
std::string_view TranslationsDE::WatchVideo() const { return "Video\nansehen"; }
std::string_view TranslationsDE::Share() const { return "Teilen"; }
std::string_view TranslationsDE::FreeCoins() const { return "Gratis-Münzen"; }
std::string_view TranslationsDE::Coins() const { return "Münzen"; }
std::string_view TranslationsDE::NewMedalEarned() const { return "Neue Medaille erhalten!"; }
std::string_view TranslationsDE::Bronze1() const { return "Bronze 1"; }
std::string_view TranslationsDE::Bronze2() const { return "Bronze 2"; }
std::string_view TranslationsDE::Bronze3() const { return "Bronze 3"; }
std::string_view TranslationsDE::Silver1() const { return "Silber 1"; }
std::string_view TranslationsDE::Silver2() const { return "Silber 2"; }
std::string_view TranslationsDE::Silver3() const { return "Silber 3"; }
std::string_view TranslationsDE::Gold1() const { return "Gold 1"; }
std::string_view TranslationsDE::Gold2() const { return "Gold 2"; }
std::string_view TranslationsDE::Gold3() const { return "Gold 3"; }
std::string_view TranslationsDE::Master1() const { return "Meister 1"; }
std::string_view TranslationsDE::Master2() const { return "Meister 2"; }
std::string_view TranslationsDE::Master3() const { return "Meister 3"; }
std::string_view TranslationsDE::King1() const { return "König 1"; }
std::string_view TranslationsDE::King2() const { return "König 2"; }
std::string_view TranslationsDE::King3() const { return "König 3"; }
std::string_view TranslationsDE::HowToPlay() const { return "Spielanleitung"; }
std::string_view TranslationsDE::HowToPlayDescription() const {
    return "Ziehe die Buchstaben und finde die richtigen Wörter";
}
std::string_view TranslationsDE::Easy() const { return "Leicht"; }
std::string_view TranslationsDE::Normal() const { return "Normal"; }
std::string_view TranslationsDE::Hard() const { return "Schwer"; }
std::string_view TranslationsDE::GameLanguage() const { return "Spielsprache"; }
std::string_view TranslationsDE::SystemLanguage() const { return "Systemsprache"; }
std::string_view TranslationsDE::Difficulty() const { return "Schwierigkeit"; }
std::string_view TranslationsDE::Rewards() const { return "Belohnungen"; }
// The visible word may differ freely from the property name. Lookup goes by the key in the list,
// so a new wording here needs no change elsewhere.
std::string_view TranslationsDE::ChangeBackgrounds() const { return "Design"; }
std::string_view TranslationsDE::FollowFacebook() const { return "Folge uns auf Facebook"; }
// The 3 is plain text, not a placeholder. If the game changes its interval, this sentence has to
// be edited by hand, as do those of the other tables.
std::string_view TranslationsDE::ChangeEveryXGames() const { return "Alle 3 Spiele wechseln"; }
std::string_view TranslationsDE::ChangeEveryDay() const { return "Täglich wechseln"; }
// The sentence sends the player to the setting by its label, so its last word has to stay the same
// as the text of GameLanguage. The compiler joins the two literals with nothing between them; the
// blank after "die" keeps the words apart.
std::string_view TranslationsDE::SystemLanguageExplanation() const {
    return "Ändere die Sprache dieser App. Um die Sprache der Wörter im Spiel zu ändern, ändere die "
           "Spielsprache";
}
// Same wording as HowToPlay but a property of its own, so a change to one leaves the other as it
// was.
std::string_view TranslationsDE::Instructions() const { return "Spielanleitung"; }
std::string_view TranslationsDE::InstructionsExplanation() const {
    return "Ziehe die Steine auf die freien Felder, um waagerecht Wörter zu bilden. Nutze einen Tipp, wenn "
           "du nicht weiterkommst.";
}
std::string_view TranslationsDE::RateTitle() const { return "Gefällt dir das Spiel?"; }
std::string_view TranslationsDE::RateMessage() const { return "Bitte bewerte unsere App"; }
std::string_view TranslationsDE::RateConfirmation() const { return "Bewerten"; }
std::string_view TranslationsDE::RateLater() const { return "Später"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsDE::AdBadge() const { return "Werbung"; }
// The first literal ends in a line break instead of a blank, which puts the two sentences on
// separate lines.
std::string_view TranslationsDE::AdStandIn() const {
    return "Dies ist ein Platzhalter für ein Belohnungsvideo.\n"
           "Die Desktop-Version zeigt keine echte Werbung.";
}
// The unit is abbreviated, so one text fits any number: 1 gives "Noch 1 s" and 12 gives "Noch 12
// s", with no plural forms needed.
std::string_view TranslationsDE::AdSecondsLeft() const { return "Noch {n} s"; }
std::string_view TranslationsDE::AdSkip() const { return "überspringen"; }
std::string_view TranslationsDE::StarBonusTitle() const { return "Sternbonus"; }
// Both the 50 seconds and the 3 coins are written into the sentence. They have to match the rules
// the game applies: by this text, a row with 4 stars pays 12 coins.
std::string_view TranslationsDE::StarBonusExplanation() const {
    return "Fülle die Reihe mit den Sternen innerhalb von 50 Sekunden: Jeder Stern bringt 3 Münzen. "
           "Der Balken zeigt die restliche Zeit.";
}
std::string_view TranslationsDE::GotIt() const { return "Verstanden"; }
// For a count of one: "noch 1 Stufe". The number stands in the middle of the German phrase, so it
// has to be put in at the placeholder and can't simply be set in front.
std::string_view TranslationsDE::LevelsToGoOne() const { return "noch {n} Stufe"; }
std::string_view TranslationsDE::LevelsToGoFew() const { return "noch {n} Stufen"; }
// German has a single plural, so this repeats LevelsToGoFew: 3 gives "noch 3 Stufen" and 30 gives
// "noch 30 Stufen". Both must still be defined, because the interface has separate properties for
// languages that tell few from many.
std::string_view TranslationsDE::LevelsToGoMany() const { return "noch {n} Stufen"; }
std::string_view TranslationsDE::HowToPlayLocks() const {
    return "Eine Reihe mit lauter richtigen Buchstaben ist "
           "ein Wort: Ihre Steine rasten ein und werden grün.";
}
// The price of 60 coins is fixed text and has to follow the price the game charges.
std::string_view TranslationsDE::HowToPlayHint() const {
    return "Kommst du nicht weiter? Ein Tipp zeigt für 60 "
           "Münzen den richtigen Buchstaben eines leeren Feldes.";
}
// The levels 5, 10 and 20 and the 15 coins for a video are literal too. A change to the medal
// steps or the video reward leaves this sentence untouched until it is edited.
std::string_view TranslationsDE::HowToPlayMedals() const {
    return "Medaillen auf Stufe 5, 10, 20 und weiter bringen "
           "Münzen. Mit Münzen kaufst du Tipps; ein Video bringt 15 dazu.";
}
std::string_view TranslationsDE::Back() const { return "zurück"; }

// The accessibility page.
std::string_view TranslationsDE::Accessibility() const { return "Barrierefreiheit"; }
std::string_view TranslationsDE::TapToPlace() const { return "Antippen"; }
std::string_view TranslationsDE::SoundVolume() const { return "Tonpegel"; }
std::string_view TranslationsDE::MusicVolume() const { return "Musikpegel"; }
std::string_view TranslationsDE::Haptics() const { return "Vibrieren"; }
// Shape cues and calm motion.
std::string_view TranslationsDE::ShapeCues() const { return "Formhinweise"; }
std::string_view TranslationsDE::CalmMotion() const { return "Sanfte Effekte"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsDE::LargerText() const { return "Größere Schrift"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsDE::ReaderLevel() const { return "Level {n}."; }
// The names in braces are part of the contract with the code that fills them in, so they stay
// English and exactly as spelled, even in a German sentence.
std::string_view TranslationsDE::ReaderRow() const { return "Reihe {n}: {letters}."; }
std::string_view TranslationsDE::ReaderBlank() const { return "leer"; }
std::string_view TranslationsDE::ReaderTile() const { return "Buchstabe {letter}"; }
// Names a place and so has no full stop, unlike ReaderPlaced, which uses the same words in a
// complete announcement.
std::string_view TranslationsDE::ReaderSquare() const { return "Reihe {row}, Feld {square}"; }
std::string_view TranslationsDE::ReaderPlaced() const { return "{letter}: Reihe {row}, Feld {square}."; }
std::string_view TranslationsDE::ReaderPickedUp() const { return "{letter} aufgenommen."; }
std::string_view TranslationsDE::ReaderReturned() const { return "{letter} zurück unter dem Brett."; }
std::string_view TranslationsDE::ReaderWordCompleted() const { return "Wort {word} vollständig."; }
std::string_view TranslationsDE::ReaderStarBonus() const { return "Sternbonus: noch {n} Sekunden."; }
std::string_view TranslationsDE::ReaderStarRow() const { return "Sterne in Reihe {n}."; }
std::string_view TranslationsDE::ReaderStarBonusOver() const { return "Sternbonus vorbei."; }
// The number follows a colon, so the noun can stay plural for any amount: 1 gives "Münzen: 1."
std::string_view TranslationsDE::ReaderCoins() const { return "Münzen: {n}."; }
// Needs three values. With letter A, row 2 and square 3 it reads "Tipp: A für Reihe 2, Feld 3."
std::string_view TranslationsDE::ReaderHint() const { return "Tipp: {letter} für Reihe {row}, Feld {square}."; }
std::string_view TranslationsDE::ReaderClose() const { return "schließen"; }
std::string_view TranslationsDE::ReaderVideo() const { return "Video für Münzen"; }

}  // namespace wordfill
