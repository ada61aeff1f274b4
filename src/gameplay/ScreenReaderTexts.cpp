/*
 * Builds the sentences and labels for the screen reader from patterns in the active translation.
 * Text fetches a pattern through a pointer to a translation method, and Fill puts the values in
 * place of its names in braces. Nothing is stored between calls but the English fallback and the
 * button table, so a change of language shows in the next text built. Rows and squares are
 * expected to count from one; the callers add the one.
 */
#include "gameplay/ScreenReaderTexts.h"

#include <unordered_map>

#include "ui/LocalizationHelper.h"
#include "ui/translations/TranslationsEN.h"

namespace wordfill::screen_reader_texts {
namespace {

using Property = std::string_view (ITranslation::*)() const;

// The table's methods are read directly: the helper's lookup by key writes a log line per call,
// and these texts are built on every change of the board.
const ITranslation& Table() {
    // Serves when no translation is active, so a text can be built at any time. Being static, it
    // outlives the reference returned.
    static const TranslationsEN english;
    const ITranslation* active = LocalizationHelper::Instance().Translation();
    return active ? *active : english;
}

// The method is called on whichever table is active at this moment. The result is a copy, so
// callers do not depend on the table's own storage.
std::string Text(Property property) {
    return std::string((Table().*property)());
}

}  // namespace

// Pattern "Row {n}: {letters}" with n = 2 and letters = "A, B" gives "Row 2: A, B". Values go
// straight to the output and are not searched again, so a brace inside a value stays as it is. If
// a key is listed twice, the first one counts.
std::string Fill(std::string_view pattern,
                 const std::vector<std::pair<std::string_view, std::string>>& values) {
    std::string out;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        // Without a further pair of braces the loop ends with at still before the unread part,
        // which is appended after the loop. A lone opening brace is therefore kept as text.
        if (open == std::string_view::npos) break;
        const size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(pattern.substr(at, open - at));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool replaced = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                out += value;
                replaced = true;
                break;
            }
        }
        // An unknown name stays in the text with its braces, so a mismatch between pattern and
        // values can be seen instead of leaving a gap.
        if (!replaced) out.append(pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    // substr throws when it starts beyond the end, hence the min. A start exactly at the end is
    // allowed and adds nothing.
    out.append(pattern.substr(std::min(at, pattern.size())));
    return out;
}

std::string Level(int level, const std::vector<BoardRow>& rows) {
    std::string text = Fill(Text(&ITranslation::ReaderLevel), {{"n", std::to_string(level)}});
    // Fetched once before the loops, as the same word stands for each empty square.
    const std::string blank = Text(&ITranslation::ReaderBlank);
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string letters;
        for (const auto& square : rows[r]) {
            if (!letters.empty()) letters += ", ";
            // Squares "C", empty, "T" are read as "C", the blank word and "T" with commas between,
            // so an empty square keeps its place in the count.
            letters += square ? *square : blank;
        }
        text += ' ';
        text += Fill(Text(&ITranslation::ReaderRow), {{"n", std::to_string(r + 1)}, {"letters", letters}});
    }
    return text;
}

std::string PickedUp(std::string_view letter) {
    return Fill(Text(&ITranslation::ReaderPickedUp), {{"letter", std::string(letter)}});
}

std::string Placed(std::string_view letter, int row, int square) {
    return Fill(
        Text(&ITranslation::ReaderPlaced),
        {{"letter", std::string(letter)}, {"row", std::to_string(row)}, {"square", std::to_string(square)}});
}

std::string Returned(std::string_view letter) {
    return Fill(Text(&ITranslation::ReaderReturned), {{"letter", std::string(letter)}});
}

std::string WordCompleted(std::string_view word) {
    return Fill(Text(&ITranslation::ReaderWordCompleted), {{"word", std::string(word)}});
}

// The pattern has nothing to fill in, so it is returned as it stands.
std::string LevelCompleted() {
    // The banner's own words, as the player sees them (without the capitals of its look).
    return Text(&ITranslation::LevelCompleted);
}

// Expects whole seconds, already rounded up and not negative.
std::string StarBonus(int secondsLeft) {
    return Fill(Text(&ITranslation::ReaderStarBonus), {{"n", std::to_string(secondsLeft)}});
}

std::string StarRow(int row) {
    return Fill(Text(&ITranslation::ReaderStarRow), {{"n", std::to_string(row)}});
}

std::string StarBonusOver() {
    return Text(&ITranslation::ReaderStarBonusOver);
}

std::string Coins(int coins) {
    return Fill(Text(&ITranslation::ReaderCoins), {{"n", std::to_string(coins)}});
}

std::string Hint(std::string_view letter, int row, int square) {
    return Fill(
        Text(&ITranslation::ReaderHint),
        {{"letter", std::string(letter)}, {"row", std::to_string(row)}, {"square", std::to_string(square)}});
}

std::string TileLabel(std::string_view letter) {
    return Fill(Text(&ITranslation::ReaderTile), {{"letter", std::string(letter)}});
}

std::string SquareLabel(int row, int square) {
    return Fill(Text(&ITranslation::ReaderSquare),
                {{"row", std::to_string(row)}, {"square", std::to_string(square)}});
}

// Reuses the announcement so that label and sentence share one translation. Only a full stop at
// the very end is dropped; a text ending otherwise is left unchanged.
std::string PlacedTileLabel(std::string_view letter, int row, int square) {
    std::string text = Placed(letter, row, square);
    // A label is not a sentence: the announcement's full stop is left out.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Gives nothing for a name the table lacks, and the caller then falls back on the words the button
// shows. Names must match exactly, including capitals.
std::optional<std::string> ButtonLabel(std::string_view tapName) {
    // Built on the first call and kept. The keys view string literals, which last as long as the
    // program, and the values are methods rather than finished texts, so the map stays valid when
    // the language changes.
    static const std::unordered_map<std::string_view, Property> labels = {
        {"StartButton", &ITranslation::Play},
        {"SettingsButton", &ITranslation::Settings},
        {"Button_Hint", &ITranslation::Hint},
        {"HintButton", &ITranslation::Hint},
        {"VideoButton", &ITranslation::ReaderVideo},
        {"OverlayShopButton", &ITranslation::Shop},
        {"GameOverNextButton", &ITranslation::Next},
        {"SettingsMenuCloseButton", &ITranslation::ReaderClose},
        {"ShopMenuCloseButton", &ITranslation::ReaderClose},
        {"TutorialMenuCloseButton", &ITranslation::ReaderClose},
        {"RewardsMenuCloseButton", &ITranslation::ReaderClose},
        {"AccessibilityMenuCloseButton", &ITranslation::ReaderClose},
        {"StarExplanationCloseButton", &ITranslation::GotIt},
        {"ShopVideoButton", &ITranslation::ReaderVideo},
        {"ShopVideoButtonAndroid", &ITranslation::ReaderVideo},
        {"ShopVideoOverlayButton", &ITranslation::ReaderVideo},
        {"ShopVideoOverlayButtonAndroid", &ITranslation::ReaderVideo},
        {"SwitchSound2Button", &ITranslation::Sound},
        {"SwitchMusic2Button", &ITranslation::Music},
        {"SettingsMenuHowToPlayButton", &ITranslation::HowToPlay},
        {"SettingsMenuRewardsButton", &ITranslation::Rewards},
        {"SettingsMenuShopButton", &ITranslation::Shop},
        {"SettingsMenuAccessibilityButton", &ITranslation::Accessibility},
        {"TapToPlaceSwitch", &ITranslation::TapToPlace},
        {"HapticsSwitch", &ITranslation::Haptics},
        {"SoundVolumeButton", &ITranslation::SoundVolume},
        {"MusicVolumeButton", &ITranslation::MusicVolume},
        {"LargerTextButton", &ITranslation::LargerText},
        {"ShapeCuesSwitch", &ITranslation::ShapeCues},
        {"CalmMotionSwitch", &ITranslation::CalmMotion},
        {"HowToPlayNextButton", &ITranslation::Next},
        {"HowToPlayBackButton", &ITranslation::Back},
        {"AdSkipButton", &ITranslation::AdSkip},
        {"RatePromptLaterButton", &ITranslation::RateLater},
        {"RatePromptRateButton", &ITranslation::RateConfirmation},
        {"AskFriendButton", &ITranslation::Share},
    };
    const auto found = labels.find(tapName);
    if (found == labels.end()) return std::nullopt;
    // The text is read now, from the table active at this call.
    return Text(found->second);
}

std::string LanguageCode() {
    using L = SettingsHelper::Language;
    // Without an active translation the texts come from the English fallback, so the code has to
    // say English too; otherwise the reader would speak English words by another language's rules.
    if (!LocalizationHelper::Instance().Translation()) return "en";
    switch (LocalizationHelper::Instance().TableLanguage()) {
        case L::Dutch:
            return "nl";
        case L::German:
            return "de";
        case L::French:
            return "fr";
        case L::Italian:
            return "it";
        case L::Spanish:
            return "es";
        case L::Greek:
            return "el";
        case L::Portugese:
            return "pt";
        case L::Hungarian:
            return "hu";
        case L::Polish:
            return "pl";
        case L::Russian:
            return "ru";
        // English leaves the switch for the return at the end, which also serves a value outside
        // the enumeration. With no default case, a compiler can warn when a language is added to
        // the enumeration but not here.
        case L::English:
            break;
    }
    return "en";
}

}  // namespace wordfill::screen_reader_texts
