/*
 * Holds the Greek wording behind the property functions of ITranslation. A caller reaches it
 * through the virtual functions of that interface, and what it gets is a view of a literal that
 * stays valid until the program ends, so nothing has to be copied or freed. Definitions are
 * matched to the macro-made declarations by name, which leaves their order here free; a name
 * missing from the lists doesn't compile. Texts with braces are patterns, still to be filled in by
 * the caller.
 */
#include "ui/translations/TranslationsEL.h"

namespace wordfill {

// The studio name stays in Latin capitals, so a font used for this text needs Latin letters beside
// the Greek ones.
std::string_view TranslationsEL::DevelopedQuillmoor() const { return "Ανάπτυξη από\nQUILLMOOR STUDIOS"; }
std::string_view TranslationsEL::Play() const { return "παίξε"; }
std::string_view TranslationsEL::Level() const { return "επίπεδο"; }
std::string_view TranslationsEL::Hint() const { return "βοήθεια"; }
std::string_view TranslationsEL::Hints() const { return "βοήθειες"; }
std::string_view TranslationsEL::LevelCompleted() const { return "Ολοκληρώθηκε!"; }
std::string_view TranslationsEL::Settings() const { return "Ρυθμίσεις"; }
// In UTF-8 a Greek letter takes two bytes, so this word of 4 letters has a size of 8. Limits on
// width or length must not be worked out from the size of the view.
std::string_view TranslationsEL::Sound() const { return "Ήχος"; }
std::string_view TranslationsEL::Music() const { return "Μουσική"; }
std::string_view TranslationsEL::Contact() const { return "Επικοινωνία"; }
std::string_view TranslationsEL::Next() const { return "Επόμενο"; }
std::string_view TranslationsEL::Shop() const { return "Κατάστημα"; }
std::string_view TranslationsEL::Video() const { return "βίντεο"; }
// Broken by hand into two short lines. The property Video holds the single word without a break.
std::string_view TranslationsEL::WatchVideo() const { return "Δες\nβίντεο"; }
std::string_view TranslationsEL::Share() const { return "κοινοποίηση"; }
std::string_view TranslationsEL::FreeCoins() const { return "δωρεάν νομίσματα"; }
std::string_view TranslationsEL::Coins() const { return "νομίσματα"; }
std::string_view TranslationsEL::NewMedalEarned() const { return "Κέρδισες νέο μετάλλιο!"; }
std::string_view TranslationsEL::Bronze1() const { return "Χάλκινο 1"; }
std::string_view TranslationsEL::Bronze2() const { return "Χάλκινο 2"; }
std::string_view TranslationsEL::Bronze3() const { return "Χάλκινο 3"; }
std::string_view TranslationsEL::Silver1() const { return "Ασημένιο 1"; }
std::string_view TranslationsEL::Silver2() const { return "Ασημένιο 2"; }
std::string_view TranslationsEL::Silver3() const { return "Ασημένιο 3"; }
std::string_view TranslationsEL::Gold1() const { return "Χρυσό 1"; }
std::string_view TranslationsEL::Gold2() const { return "Χρυσό 2"; }
std::string_view TranslationsEL::Gold3() const { return "Χρυσό 3"; }
std::string_view TranslationsEL::Master1() const { return "Μάστερ 1"; }
std::string_view TranslationsEL::Master2() const { return "Μάστερ 2"; }
std::string_view TranslationsEL::Master3() const { return "Μάστερ 3"; }
std::string_view TranslationsEL::King1() const { return "Βασιλιάς 1"; }
std::string_view TranslationsEL::King2() const { return "Βασιλιάς 2"; }
std::string_view TranslationsEL::King3() const { return "Βασιλιάς 3"; }
std::string_view TranslationsEL::HowToPlay() const { return "Πώς παίζεται"; }
std::string_view TranslationsEL::HowToPlayDescription() const {
    return "Σύρε τα γράμματα και βρες τις σωστές λέξεις";
}
std::string_view TranslationsEL::Easy() const { return "Εύκολο"; }
std::string_view TranslationsEL::Normal() const { return "Κανονικό"; }
std::string_view TranslationsEL::Hard() const { return "Δύσκολο"; }
std::string_view TranslationsEL::GameLanguage() const { return "Γλώσσα παιχνιδιού"; }
std::string_view TranslationsEL::SystemLanguage() const { return "Γλώσσα συστήματος"; }
std::string_view TranslationsEL::Difficulty() const { return "Δυσκολία"; }
std::string_view TranslationsEL::Rewards() const { return "Ανταμοιβές"; }
std::string_view TranslationsEL::ChangeBackgrounds() const { return "Θέμα"; }
// The second accent on the verb is correct spelling: Greek adds it when a word stressed on the
// third syllable from the end is followed by an unstressed word such as this pronoun.
std::string_view TranslationsEL::FollowFacebook() const { return "Ακολούθησέ μας στο Facebook"; }
// The 3 is part of the sentence, so a different interval means editing this text.
std::string_view TranslationsEL::ChangeEveryXGames() const { return "Αλλαγή κάθε 3 παιχνίδια"; }
std::string_view TranslationsEL::ChangeEveryDay() const { return "Αλλαγή κάθε μέρα"; }
// The closing words repeat the label in GameLanguage, in lower case because they stand inside a
// sentence. If that label is reworded, this has to follow, or the player is sent to a setting that
// has another name on screen.
std::string_view TranslationsEL::SystemLanguageExplanation() const {
    return "Άλλαξε τη γλώσσα της εφαρμογής. Για να αλλάξεις τη γλώσσα των λέξεων του παιχνιδιού, άλλαξε τη "
           "γλώσσα παιχνιδιού";
}
std::string_view TranslationsEL::Instructions() const { return "Πώς παίζεται"; }
std::string_view TranslationsEL::InstructionsExplanation() const {
    // The blank before the closing quote matters, since adjacent literals are joined as they are
    // and the two words would otherwise run together.
    return "Σύρε τα πλακίδια στις κενές θέσεις για να σχηματίσεις λέξεις οριζόντια. Αν κολλήσεις, "
           "χρησιμοποίησε μια βοήθεια.";
}
// The semicolon inside the quotes is the Greek question mark, not a stray piece of code. Replacing
// it would turn the question into a statement.
std::string_view TranslationsEL::RateTitle() const { return "Σου αρέσει το παιχνίδι;"; }
std::string_view TranslationsEL::RateMessage() const { return "Βαθμολόγησε την εφαρμογή μας"; }
std::string_view TranslationsEL::RateConfirmation() const { return "Βαθμολόγηση"; }
std::string_view TranslationsEL::RateLater() const { return "Αργότερα"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsEL::AdBadge() const { return "διαφήμιση"; }
// The line break at the end of the first literal separates the sentences, so no blank is needed
// there.
std::string_view TranslationsEL::AdStandIn() const {
    return "Αυτό αντικαθιστά ένα βίντεο με ανταμοιβή.\n"
           "Η έκδοση υπολογιστή δεν δείχνει πραγματικές διαφημίσεις.";
}
// Uses a shortened word for seconds that serves singular and plural alike, so 1 and 20 both fit
// the same text.
std::string_view TranslationsEL::AdSecondsLeft() const { return "Λήξη σε {n} δευτ."; }
std::string_view TranslationsEL::AdSkip() const { return "παράλειψη"; }
std::string_view TranslationsEL::StarBonusTitle() const { return "Μπόνους αστεριών"; }
// Time limit and reward are spelled out as 50 and 3. Two stars in the row are therefore promised 6
// coins, and the sentence is only true while the game uses the same figures.
std::string_view TranslationsEL::StarBonusExplanation() const {
    return "Συμπλήρωσε τη σειρά με τα αστέρια μέσα σε 50 δευτερόλεπτα: κάθε αστέρι δίνει 3 νομίσματα. "
           "Η μπάρα δείχνει τον χρόνο που απομένει.";
}
std::string_view TranslationsEL::GotIt() const { return "Κατάλαβα"; }
// The singular noun belongs to a count of one; the two properties after it carry the plural.
std::string_view TranslationsEL::LevelsToGoOne() const { return "ακόμα {n} επίπεδο"; }
std::string_view TranslationsEL::LevelsToGoFew() const { return "ακόμα {n} επίπεδα"; }
// Equal to LevelsToGoFew because Greek makes no difference between few and many: the noun is the
// same after 2 and after 20. Changing the wording means changing both.
std::string_view TranslationsEL::LevelsToGoMany() const { return "ακόμα {n} επίπεδα"; }
std::string_view TranslationsEL::HowToPlayLocks() const {
    return "Μια σειρά με όλα τα γράμματα σωστά είναι λέξη: "
           "τα πλακίδιά της κλειδώνουν και γίνονται πράσινα.";
}
// Opens with a question, again marked by the Greek question mark. The cost of 60 coins is literal
// and must agree with what a hint takes from the player.
std::string_view TranslationsEL::HowToPlayHint() const {
    return "Κόλλησες; Η βοήθεια δείχνει με 60 "
           "νομίσματα το σωστό γράμμα μιας κενής θέσης.";
}
// The raised dot separates two clauses as a semicolon does in English. The medal levels and the 15
// coins are fixed text, to be kept equal to the game's values.
std::string_view TranslationsEL::HowToPlayMedals() const {
    return "Τα μετάλλια στα επίπεδα 5, 10, 20 και μετά δίνουν "
           "νομίσματα. Με νομίσματα παίρνεις βοήθειες· ένα βίντεο δίνει άλλα 15.";
}
std::string_view TranslationsEL::Back() const { return "πίσω"; }

// The accessibility page.
std::string_view TranslationsEL::Accessibility() const { return "Προσβασιμότητα"; }
std::string_view TranslationsEL::TapToPlace() const { return "Με ένα πάτημα"; }
std::string_view TranslationsEL::SoundVolume() const { return "Ένταση ήχου"; }
std::string_view TranslationsEL::MusicVolume() const { return "Ένταση μουσικής"; }
std::string_view TranslationsEL::Haptics() const { return "Δόνηση"; }
// Shape cues and calm motion.
std::string_view TranslationsEL::ShapeCues() const { return "Σχήματα"; }
std::string_view TranslationsEL::CalmMotion() const { return "Ήρεμη κίνηση"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsEL::LargerText() const { return "Μεγάλο κείμενο"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsEL::ReaderLevel() const { return "Επίπεδο {n}."; }
// The words in braces are matched by name and must not be translated with the rest of the
// sentence.
std::string_view TranslationsEL::ReaderRow() const { return "Σειρά {n}: {letters}."; }
std::string_view TranslationsEL::ReaderBlank() const { return "κενό"; }
std::string_view TranslationsEL::ReaderTile() const { return "Γράμμα {letter}"; }
std::string_view TranslationsEL::ReaderSquare() const { return "Σειρά {row}, θέση {square}"; }
std::string_view TranslationsEL::ReaderPlaced() const { return "{letter}: σειρά {row}, θέση {square}."; }
// The article is neuter, agreeing with the Greek word for "letter", so it suits whichever letter
// is put in.
std::string_view TranslationsEL::ReaderPickedUp() const { return "Πήρες το {letter}."; }
std::string_view TranslationsEL::ReaderReturned() const { return "Το {letter} γύρισε κάτω από τον πίνακα."; }
// Article and verb agree with the noun for "word" and not with the inserted one, so the sentence
// stays grammatical for any word, whatever its gender.
std::string_view TranslationsEL::ReaderWordCompleted() const { return "Η λέξη {word} ολοκληρώθηκε."; }
std::string_view TranslationsEL::ReaderStarBonus() const { return "Μπόνους αστεριών: απομένουν {n} δευτερόλεπτα."; }
std::string_view TranslationsEL::ReaderStarRow() const { return "Αστέρια στη σειρά {n}."; }
std::string_view TranslationsEL::ReaderStarBonusOver() const { return "Το μπόνους αστεριών τελείωσε."; }
// With the amount after a colon the noun needs no singular form.
std::string_view TranslationsEL::ReaderCoins() const { return "Νομίσματα: {n}."; }
// All three values must be supplied; one left out would be read aloud as its bare placeholder.
std::string_view TranslationsEL::ReaderHint() const { return "Βοήθεια: {letter} για σειρά {row}, θέση {square}."; }
std::string_view TranslationsEL::ReaderClose() const { return "κλείσιμο"; }
std::string_view TranslationsEL::ReaderVideo() const { return "βίντεο για νομίσματα"; }

}  // namespace wordfill
