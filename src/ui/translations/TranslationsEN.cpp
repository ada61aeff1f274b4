/*
 * Contains the English texts that answer the properties of ITranslation. Each function is a
 * constant lookup: it takes no argument, touches no data and returns a view of a literal, so
 * repeated calls give the same characters. The class declaration is generated from the shared
 * lists, which means that a new property needs its sentence written here and in the German and
 * Greek tables before those link. Filling in the brace placeholders and choosing among the plural
 * forms are left to the code that asks for the text.
 */
#include "ui/translations/TranslationsEN.h"

namespace wordfill {

// Two lines in one text: what follows the break is the studio name, which is the same in the
// German and Greek tables.
std::string_view TranslationsEN::DevelopedQuillmoor() const { return "Developed by \nQUILLMOOR STUDIOS"; }
std::string_view TranslationsEN::Play() const { return "play"; }
std::string_view TranslationsEN::Level() const { return "level"; }
std::string_view TranslationsEN::Hint() const { return "hint"; }
std::string_view TranslationsEN::Hints() const { return "hints"; }
std::string_view TranslationsEN::LevelCompleted() const { return "Completed !"; }
std::string_view TranslationsEN::Settings() const { return "Settings"; }
std::string_view TranslationsEN::Sound() const { return "Sound"; }
std::string_view TranslationsEN::Music() const { return "Music"; }
std::string_view TranslationsEN::Contact() const { return "Contact"; }
std::string_view TranslationsEN::Next() const { return "Next"; }
std::string_view TranslationsEN::Shop() const { return "Coins shop"; }
std::string_view TranslationsEN::Video() const { return "video"; }
// Stays on one line, while the German and Greek texts break between the words. A button that shows
// it has to fit both shapes.
std::string_view TranslationsEN::WatchVideo() const { return "Watch Video"; }
std::string_view TranslationsEN::Share() const { return "share"; }
std::string_view TranslationsEN::FreeCoins() const { return "free coins"; }
std::string_view TranslationsEN::Coins() const { return "coins"; }
std::string_view TranslationsEN::NewMedalEarned() const { return "New Medal Earned"; }
std::string_view TranslationsEN::Bronze1() const { return "Bronze 1"; }
std::string_view TranslationsEN::Bronze2() const { return "Bronze 2"; }
std::string_view TranslationsEN::Bronze3() const { return "Bronze 3"; }
std::string_view TranslationsEN::Silver1() const { return "Silver 1"; }
std::string_view TranslationsEN::Silver2() const { return "Silver 2"; }
std::string_view TranslationsEN::Silver3() const { return "Silver 3"; }
std::string_view TranslationsEN::Gold1() const { return "Gold 1"; }
std::string_view TranslationsEN::Gold2() const { return "Gold 2"; }
std::string_view TranslationsEN::Gold3() const { return "Gold 3"; }
std::string_view TranslationsEN::Master1() const { return "Master 1"; }
std::string_view TranslationsEN::Master2() const { return "Master 2"; }
std::string_view TranslationsEN::Master3() const { return "Master 3"; }
std::string_view TranslationsEN::King1() const { return "King 1"; }
std::string_view TranslationsEN::King2() const { return "King 2"; }
std::string_view TranslationsEN::King3() const { return "King 3"; }
std::string_view TranslationsEN::HowToPlay() const { return "How to play"; }
std::string_view TranslationsEN::HowToPlayDescription() const {
    return "Drag the letters and find the correct words";
}
std::string_view TranslationsEN::Easy() const { return "Easy"; }
std::string_view TranslationsEN::Normal() const { return "Normal"; }
std::string_view TranslationsEN::Hard() const { return "Hard"; }
std::string_view TranslationsEN::GameLanguage() const { return "Game Language"; }
std::string_view TranslationsEN::SystemLanguage() const { return "System Language"; }
std::string_view TranslationsEN::Difficulty() const { return "Difficulty"; }
std::string_view TranslationsEN::Rewards() const { return "Rewards"; }
// Shows a different word from the one the property name suggests. The lookup key is tied to the
// property, so the wording can change without touching any caller.
std::string_view TranslationsEN::ChangeBackgrounds() const { return "Theme"; }
std::string_view TranslationsEN::FollowFacebook() const { return "Follow us on Facebook"; }
// The count is typed into the text. No placeholder is filled in here, so a new interval has to be
// written into each table.
std::string_view TranslationsEN::ChangeEveryXGames() const { return "Change every 3 games"; }
std::string_view TranslationsEN::ChangeEveryDay() const { return "Change daily"; }
// Tells two settings apart: the language of the interface and that of the words to be found. It
// refers to the second by the label in GameLanguage, so the two texts have to be reworded
// together.
std::string_view TranslationsEN::SystemLanguageExplanation() const {
    return "Change the language of this app. To change the language of the words in the game, change the "
           "game language";
}
// Repeats the text of HowToPlay under a separate key; editing one doesn't change the other.
std::string_view TranslationsEN::Instructions() const { return "How to play"; }
std::string_view TranslationsEN::InstructionsExplanation() const {
    return "Please drag the tiles to the open spaces to form words horizontally. Use a hint if stuck.";
}
std::string_view TranslationsEN::RateTitle() const { return "Do you like the game?"; }
std::string_view TranslationsEN::RateMessage() const { return "Please rate our app"; }
std::string_view TranslationsEN::RateConfirmation() const { return "Rate"; }
std::string_view TranslationsEN::RateLater() const { return "Later"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsEN::AdBadge() const { return "ad"; }
// Two sentences on two lines: the break sits at the end of the first literal, and the compiler
// joins the second directly to it.
std::string_view TranslationsEN::AdStandIn() const {
    return "This stands in for a rewarded video.\n"
           "The desktop edition shows no real ads.";
}
// Here the number comes first, whereas German and Greek put it later. Replacing the placeholder by
// name lets each language keep its own word order.
std::string_view TranslationsEN::AdSecondsLeft() const { return "{n} s left"; }
std::string_view TranslationsEN::AdSkip() const { return "skip"; }
std::string_view TranslationsEN::StarBonusTitle() const { return "Star bonus"; }
// States the rule in figures: 50 seconds and 3 coins a star, so 5 stars would pay 15. These are
// typed in and don't follow the game's constants by themselves.
std::string_view TranslationsEN::StarBonusExplanation() const {
    return "Complete the row with the stars within 50 seconds and every star pays 3 coins. "
           "The bar shows the time left.";
}
std::string_view TranslationsEN::GotIt() const { return "Got it"; }
// The form for exactly one, "1 level to go". Zero takes the plural in English, as in "0 levels to
// go".
std::string_view TranslationsEN::LevelsToGoOne() const { return "{n} level to go"; }
std::string_view TranslationsEN::LevelsToGoFew() const { return "{n} levels to go"; }
// Needed although it equals LevelsToGoFew, since the base class declares both as pure virtual and
// a table lacking either could not be created.
std::string_view TranslationsEN::LevelsToGoMany() const { return "{n} levels to go"; }
std::string_view TranslationsEN::HowToPlayLocks() const {
    return "A row with every letter right is a "
           "word: its tiles lock and turn green.";
}
// The blank at the end of the first literal separates "right" from "letter". The price of 60 coins
// is fixed in the sentence and has to be changed along with the real one.
std::string_view TranslationsEN::HowToPlayHint() const {
    return "Stuck? The hint shows the right "
           "letter of one empty square for 60 coins.";
}
// Names the first medal levels as 5, 10 and 20 and the video reward as 15 coins. By these figures
// four videos bring 60 coins, the price HowToPlayHint gives for one hint, so the two texts should
// be kept in step.
std::string_view TranslationsEN::HowToPlayMedals() const {
    return "Medals at levels 5, 10, 20 and on pay "
           "coins. Coins buy hints; a video gives 15 more.";
}
std::string_view TranslationsEN::Back() const { return "back"; }

// The accessibility page.
std::string_view TranslationsEN::Accessibility() const { return "Accessibility"; }
std::string_view TranslationsEN::TapToPlace() const { return "Tap to place"; }
std::string_view TranslationsEN::SoundVolume() const { return "Sound level"; }
std::string_view TranslationsEN::MusicVolume() const { return "Music level"; }
std::string_view TranslationsEN::Haptics() const { return "Vibration"; }
// Shape cues and calm motion.
std::string_view TranslationsEN::ShapeCues() const { return "Shape cues"; }
std::string_view TranslationsEN::CalmMotion() const { return "Calm motion"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsEN::LargerText() const { return "Larger text"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsEN::ReaderLevel() const { return "Level {n}."; }
// Takes the row number and the row's content as separate values, and the colon and full stop
// around the content are part of the text.
std::string_view TranslationsEN::ReaderRow() const { return "Row {n}: {letters}."; }
std::string_view TranslationsEN::ReaderBlank() const { return "blank"; }
std::string_view TranslationsEN::ReaderTile() const { return "Letter {letter}"; }
// A bare description without a full stop; ReaderPlaced builds the full announcement with its own
// copy of the words, so a change of "square" has to be made in both.
std::string_view TranslationsEN::ReaderSquare() const { return "Row {row}, square {square}"; }
std::string_view TranslationsEN::ReaderPlaced() const { return "{letter}: row {row}, square {square}."; }
std::string_view TranslationsEN::ReaderPickedUp() const { return "Picked up {letter}."; }
std::string_view TranslationsEN::ReaderReturned() const { return "{letter} back below the board."; }
// The word goes in as it is given, without quotation marks around it.
std::string_view TranslationsEN::ReaderWordCompleted() const { return "Word {word} completed."; }
std::string_view TranslationsEN::ReaderStarBonus() const { return "Star bonus: {n} seconds left."; }
std::string_view TranslationsEN::ReaderStarRow() const { return "Stars on row {n}."; }
std::string_view TranslationsEN::ReaderStarBonusOver() const { return "Star bonus over."; }
// Putting the amount last avoids a choice between "coin" and "coins": 1 gives "Coins: 1."
std::string_view TranslationsEN::ReaderCoins() const { return "Coins: {n}."; }
// Letter E, row 1 and square 4 give "Hint: E for row 1, square 4." The placeholders may be moved
// within the sentence, but their spelling has to stay.
std::string_view TranslationsEN::ReaderHint() const { return "Hint: {letter} for row {row}, square {square}."; }
std::string_view TranslationsEN::ReaderClose() const { return "close"; }
std::string_view TranslationsEN::ReaderVideo() const { return "video for coins"; }

}  // namespace wordfill
