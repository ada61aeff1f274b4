/*
 * Supplies the Russian wording of the interface, one const method per text, from the names of
 * buttons to the sentences read out by a screen reader. The methods share no state and can be
 * called in any order. Each returns a view of a string literal, which lives as long as the
 * program, so a caller may keep the view without copying it. Words in braces such as {n} or
 * {letter} mark where a value belongs and must keep their exact spelling. The class body in the
 * header holds just the WORDFILL_TRANSLATION_OVERRIDES macro, so a method defined here compiles
 * only if that macro declares it.
 */
#include "ui/translations/TranslationsRU.h"

namespace wordfill {

std::string_view TranslationsRU::DevelopedQuillmoor() const { return "Разработано\nQUILLMOOR STUDIOS"; }
std::string_view TranslationsRU::Play() const { return "играть"; }
std::string_view TranslationsRU::Level() const { return "уровень"; }
std::string_view TranslationsRU::Hint() const { return "подсказка"; }
std::string_view TranslationsRU::Hints() const { return "подсказки"; }
std::string_view TranslationsRU::LevelCompleted() const { return "уровень пройден!"; }
std::string_view TranslationsRU::Settings() const { return "настройки"; }
// The size of a view counts bytes, not letters: in UTF-8 these four Cyrillic letters take eight
// bytes, so size() is no measure of a text's width.
std::string_view TranslationsRU::Sound() const { return "звук"; }
std::string_view TranslationsRU::Music() const { return "саундтрек"; }
std::string_view TranslationsRU::Contact() const { return "связаться с нами"; }
std::string_view TranslationsRU::Next() const { return "далее"; }
std::string_view TranslationsRU::Shop() const { return "магазин монет"; }
std::string_view TranslationsRU::Video() const { return "видео"; }
// The line break is part of the text and splits the label into two short lines.
std::string_view TranslationsRU::WatchVideo() const { return "смотреть\nрекламу"; }
std::string_view TranslationsRU::Share() const { return "поделиться"; }
std::string_view TranslationsRU::FreeCoins() const { return "бесплатные монеты"; }
// Genitive plural, the form that follows numbers such as 5, 15 or 60; after 1 or 2 Russian needs
// another ending.
std::string_view TranslationsRU::Coins() const { return "монет"; }
std::string_view TranslationsRU::NewMedalEarned() const { return "получена новая медаль!"; }
// The bronze, silver and gold names are feminine adjectives because they agree with the unspoken
// word "медаль". The master and king names further down are nouns and need no such agreement.
std::string_view TranslationsRU::Bronze1() const { return "бронзовая 1"; }
std::string_view TranslationsRU::Bronze2() const { return "бронзовая 2"; }
std::string_view TranslationsRU::Bronze3() const { return "бронзовая 3"; }
std::string_view TranslationsRU::Silver1() const { return "серебряная 1"; }
std::string_view TranslationsRU::Silver2() const { return "серебряная 2"; }
std::string_view TranslationsRU::Silver3() const { return "серебряная 3"; }
std::string_view TranslationsRU::Gold1() const { return "золотая 1"; }
std::string_view TranslationsRU::Gold2() const { return "золотая 2"; }
std::string_view TranslationsRU::Gold3() const { return "золотая 3"; }
std::string_view TranslationsRU::Master1() const { return "магистр 1"; }
std::string_view TranslationsRU::Master2() const { return "магистр 2"; }
std::string_view TranslationsRU::Master3() const { return "магистр 3"; }
std::string_view TranslationsRU::King1() const { return "король 1"; }
std::string_view TranslationsRU::King2() const { return "король 2"; }
std::string_view TranslationsRU::King3() const { return "король 3"; }
std::string_view TranslationsRU::HowToPlay() const { return "как играть"; }
std::string_view TranslationsRU::HowToPlayDescription() const {
    // The compiler joins the adjacent literals into one string with nothing between them, so each
    // piece has to end in its own space or two words would run together.
    return "Игра показывает слова с несколькими пропущенными буквами. Буквы можно перетаскивать в пустые "
           "места для завершения слова. Цель — найти правильные слова и перейти на следующий уровень. когда "
           "застрянете, воспользуйтесь подсказкой ";
}
// The three difficulty names are feminine to agree with "сложность", the word that Difficulty()
// returns.
std::string_view TranslationsRU::Easy() const { return "легкая"; }
std::string_view TranslationsRU::Normal() const { return "нормальная"; }
std::string_view TranslationsRU::Hard() const { return "тяжелая"; }
std::string_view TranslationsRU::GameLanguage() const { return "язык игры"; }
std::string_view TranslationsRU::SystemLanguage() const { return "системный язык"; }
std::string_view TranslationsRU::Difficulty() const { return "сложность"; }
std::string_view TranslationsRU::Rewards() const { return "награды"; }
std::string_view TranslationsRU::ChangeBackgrounds() const { return "Theme"; }
std::string_view TranslationsRU::FollowFacebook() const { return "Follow us on Facebook"; }
std::string_view TranslationsRU::ChangeEveryXGames() const { return "Change every 3 games"; }
std::string_view TranslationsRU::ChangeEveryDay() const { return "Change daily"; }
std::string_view TranslationsRU::SystemLanguageExplanation() const {
    return "Change the language of this app. To change the language of the words in the game, change the "
           "game language";
}
std::string_view TranslationsRU::Instructions() const { return "как играть"; }
std::string_view TranslationsRU::InstructionsExplanation() const {
    return "Please drag the tiles to the open spaces to form words horizontally. Use a hint if stuck.";
}
std::string_view TranslationsRU::RateTitle() const { return "Вам нравится игра?"; }
std::string_view TranslationsRU::RateMessage() const {
    return "Пожалуйста, поддержите нас, оценив наше приложение.";
}
std::string_view TranslationsRU::RateConfirmation() const { return "оценить"; }
std::string_view TranslationsRU::RateLater() const { return "позже"; }

// The texts that explain the game to a first-time player, and the video stand-in's texts.
std::string_view TranslationsRU::AdBadge() const { return "реклама"; }
std::string_view TranslationsRU::AdStandIn() const {
    // Here the first piece ends in a line break instead of a space, which puts the second sentence
    // on its own line.
    return "Это заглушка рекламного ролика.\n"
           "В настольной версии настоящей рекламы нет.";
}
// The abbreviation "с" fits any number, whereas the full word would change its ending: 1 секунда,
// 2 секунды, 5 секунд.
std::string_view TranslationsRU::AdSecondsLeft() const { return "Осталось {n} с"; }
std::string_view TranslationsRU::AdSkip() const { return "пропустить"; }
std::string_view TranslationsRU::StarBonusTitle() const { return "Звёздный бонус"; }
std::string_view TranslationsRU::StarBonusExplanation() const {
    // The 50 seconds and the 3 coins are plain words in the text, not placeholders, so a change to
    // the bonus rules has to be made here by hand. The noun must follow the number as well: "3
    // монеты", but "5 монет".
    return "Заполните ряд со звёздами за 50 секунд — каждая звезда принесёт 3 монеты. "
           "Полоска показывает, сколько времени осталось.";
}
std::string_view TranslationsRU::GotIt() const { return "Понятно"; }
// Russian picks the noun's ending by the last digits of the number, hence three forms. This one
// suits numbers ending in 1 except those ending in 11: 1, 21, 31, but not 11.
std::string_view TranslationsRU::LevelsToGoOne() const { return "ещё {n} уровень"; }
// For numbers ending in 2, 3 or 4, except those ending in 12, 13 or 14: 3 and 22 take this form,
// 12 does not.
std::string_view TranslationsRU::LevelsToGoFew() const { return "ещё {n} уровня"; }
// For the remaining whole numbers: 0, 5 to 20, 25 to 30 and so on. 11 to 14 belong here despite
// their last digit, as in "ещё 11 уровней".
std::string_view TranslationsRU::LevelsToGoMany() const { return "ещё {n} уровней"; }
std::string_view TranslationsRU::HowToPlayLocks() const {
    return "Ряд, в котором все буквы на месте, — это "
           "слово: его плитки закрепляются и зеленеют.";
}
std::string_view TranslationsRU::HowToPlayHint() const {
    // The price of 60 coins is written out in the sentence, so it has to be kept in step with the
    // real price by hand.
    return "Застряли? Подсказка за 60 монет "
           "покажет верную букву одной пустой клетки.";
}
std::string_view TranslationsRU::HowToPlayMedals() const {
    // The medal levels 5, 10 and 20 and the 15 coins for a video are fixed words too, and nothing
    // in this code ties them to the game's own values.
    return "Медали на уровнях 5, 10, 20 и дальше приносят "
           "монеты. За монеты берут подсказки, видео даёт ещё 15.";
}
std::string_view TranslationsRU::Back() const { return "назад"; }

// The accessibility page.
std::string_view TranslationsRU::Accessibility() const { return "доступность"; }
std::string_view TranslationsRU::TapToPlace() const { return "ход касанием"; }
std::string_view TranslationsRU::SoundVolume() const { return "уровень звука"; }
std::string_view TranslationsRU::MusicVolume() const { return "уровень музыки"; }
std::string_view TranslationsRU::Haptics() const { return "вибрация"; }
// Shape cues and calm motion.
std::string_view TranslationsRU::ShapeCues() const { return "метки формой"; }
std::string_view TranslationsRU::CalmMotion() const { return "без мельканий"; }

// The larger-text row of the accessibility page.
std::string_view TranslationsRU::LargerText() const { return "крупный текст"; }

// What a screen reader is told in the browser edition.
std::string_view TranslationsRU::ReaderLevel() const { return "Уровень {n}."; }
// Placeholders are told apart by name, not by position, so a translation may put them in whatever
// order its grammar wants.
std::string_view TranslationsRU::ReaderRow() const { return "Ряд {n}: {letters}."; }
std::string_view TranslationsRU::ReaderBlank() const { return "пусто"; }
// This text and the next have no full stop, unlike the full announcements around them: they name a
// thing and do not report an event.
std::string_view TranslationsRU::ReaderTile() const { return "Буква {letter}"; }
std::string_view TranslationsRU::ReaderSquare() const { return "Ряд {row}, клетка {square}"; }
// The letter stands before a colon, outside the grammar of the sentence, so no word has to agree
// with it.
std::string_view TranslationsRU::ReaderPlaced() const { return "{letter}: ряд {row}, клетка {square}."; }
// The verb agrees with "буква", which is feminine, so the sentence stays right whichever letter is
// filled in.
std::string_view TranslationsRU::ReaderPickedUp() const { return "Взята буква {letter}."; }
std::string_view TranslationsRU::ReaderReturned() const { return "Буква {letter} вернулась под поле."; }
std::string_view TranslationsRU::ReaderWordCompleted() const { return "Слово {word} собрано."; }
std::string_view TranslationsRU::ReaderStarBonus() const { return "Звёздный бонус: осталось {n} с."; }
std::string_view TranslationsRU::ReaderStarRow() const { return "Звёзды в ряду {n}."; }
std::string_view TranslationsRU::ReaderStarBonusOver() const { return "Звёздный бонус закончился."; }
// Putting the number after the noun avoids the three plural forms: "Монет: 1." and "Монет: 22."
// both read correctly.
std::string_view TranslationsRU::ReaderCoins() const { return "Монет: {n}."; }
std::string_view TranslationsRU::ReaderHint() const { return "Подсказка: {letter}, ряд {row}, клетка {square}."; }
std::string_view TranslationsRU::ReaderClose() const { return "закрыть"; }
std::string_view TranslationsRU::ReaderVideo() const { return "видео за монеты"; }

}  // namespace wordfill
