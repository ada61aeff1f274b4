#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "progress/SettingsHelper.h"
#include "ui/translations/ITranslation.h"

namespace wordfill {

// Holds the text table of the app language and answers the texts of the label keys.
class LocalizationHelper {
public:
    using Language = SettingsHelper::Language;

    static LocalizationHelper& Instance();
    // Drops the single object so that the next Instance() starts with no table (tests, tools).
    static void ResetInstance();

    // The active table; none until the first SetSystemLanguage.
    const ITranslation* Translation() const { return translation.get(); }
    // The settings store's app language.
    Language AppLanguage() const { return SettingsHelper::Instance().AppLanguage; }

    void Setup();
    void SetSystemLanguage(Language language);

    // The active table's text for a key in any letter case. An absent key gives the empty text; with no
    // table, or for a key that is not a label key, the key comes back as given.
    std::string Translate(std::optional<std::string_view> key) const;
    // A null pointer is an absent key.
    std::string Translate(const char* key) const;

    // A text in the capitals of the active table's language (English rules before any table).
    std::string UpperCase(std::string_view text) const;
    // The active table's text for a key, in those capitals.
    std::string TranslateUpper(const char* key) const { return UpperCase(Translate(key)); }
    // The text of `baseKey` + "one", "few" or "many" for `count` by the table language's plural
    // rules, with "{n}" replaced by the count ("ещё 3 уровня").
    std::string TranslateCount(std::string_view baseKey, int64_t count) const;
    // The language whose table is active: English for a language without a table of its own.
    Language TableLanguage() const { return tableLanguage; }

private:
    LocalizationHelper() = default;

    std::unique_ptr<ITranslation> translation;
    Language tableLanguage = Language::English;
};

}  // namespace wordfill
