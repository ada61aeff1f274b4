#include "ui/LocalizationHelper.h"

#include <unordered_map>

#include "platform/Log.h"
#include "ui/LanguageUpperCase.h"
#include "ui/PluralForms.h"
#include "ui/translations/TranslationsDE.h"
#include "ui/translations/TranslationsEL.h"
#include "ui/translations/TranslationsEN.h"
#include "ui/translations/TranslationsHU.h"
#include "ui/translations/TranslationsNL.h"
#include "ui/translations/TranslationsPL.h"
#include "ui/translations/TranslationsPT.h"
#include "ui/translations/TranslationsRU.h"

namespace wordfill {
namespace {

using Property = std::string_view (ITranslation::*)() const;

// The platform's system-language codes that the settings store maps back to an app language.
constexpr int32_t kSystemEnglish = 10;
constexpr int32_t kSystemDutch = 9;
constexpr int32_t kSystemGerman = 15;
constexpr int32_t kSystemGreek = 16;
constexpr int32_t kSystemPortuguese = 28;
constexpr int32_t kSystemHungarian = 18;
constexpr int32_t kSystemPolish = 27;

std::unique_ptr<LocalizationHelper>& Slot() {
    static std::unique_ptr<LocalizationHelper> instance;
    return instance;
}

// Built on the first lookup and shared for the rest of the process.
const std::unordered_map<std::string, Property>& KeyIndex() {
    static const std::unordered_map<std::string, Property> index = {
#define WORDFILL_INDEX_ENTRY(name, key) {key, &ITranslation::name},
        WORDFILL_TRANSLATION_PROPERTIES(WORDFILL_INDEX_ENTRY)
        WORDFILL_GUIDANCE_TRANSLATION_PROPERTIES(WORDFILL_INDEX_ENTRY)
        WORDFILL_READER_TRANSLATION_PROPERTIES(WORDFILL_INDEX_ENTRY)
#undef WORDFILL_INDEX_ENTRY
    };
    return index;
}

// Keys are ASCII; other bytes (a stray UTF-8 letter) pass through unchanged.
std::string LowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// The name a language is logged under; a value outside the enumeration shows as its number.
std::string NameOf(SettingsHelper::Language language) {
    using L = SettingsHelper::Language;
    switch (language) {
        case L::English: return "English";
        case L::Dutch: return "Dutch";
        case L::German: return "German";
        case L::French: return "French";
        case L::Italian: return "Italian";
        case L::Spanish: return "Spanish";
        case L::Greek: return "Greek";
        case L::Portugese: return "Portugese";
        case L::Hungarian: return "Hungarian";
        case L::Polish: return "Polish";
        case L::Russian: return "Russian";
    }
    return std::to_string(static_cast<int32_t>(language));
}

}  // namespace

LocalizationHelper& LocalizationHelper::Instance() {
    if (!Slot()) Slot().reset(new LocalizationHelper());
    return *Slot();
}

void LocalizationHelper::ResetInstance() { Slot().reset(); }

void LocalizationHelper::Setup() { SetSystemLanguage(AppLanguage()); }

void LocalizationHelper::SetSystemLanguage(Language language) {
    Log("LANGUAGE " + NameOf(language));
    std::unique_ptr<ITranslation> table;
    std::optional<int32_t> reportedCode;
    Language shown = language;
    switch (language) {
        case Language::Dutch:
            table = std::make_unique<TranslationsNL>();
            reportedCode = kSystemDutch;
            break;
        case Language::German:
            table = std::make_unique<TranslationsDE>();
            reportedCode = kSystemGerman;
            break;
        case Language::Greek:
            table = std::make_unique<TranslationsEL>();
            reportedCode = kSystemGreek;
            break;
        case Language::Portugese:
            table = std::make_unique<TranslationsPT>();
            reportedCode = kSystemPortuguese;
            break;
        case Language::Hungarian:
            table = std::make_unique<TranslationsHU>();
            reportedCode = kSystemHungarian;
            break;
        case Language::Polish:
            table = std::make_unique<TranslationsPL>();
            reportedCode = kSystemPolish;
            break;
        case Language::Russian:
            // No system-language code maps back to Russian (the store would turn any code into
            // English), and the Russian edition takes its language from the build configuration at
            // every start. So nothing is reported: "key_applanguage" keeps what it holds and only the
            // in-memory app language follows the table.
            table = std::make_unique<TranslationsRU>();
            break;
        default:
            // English, and French, Italian and Spanish, which have no table of their own, and any
            // value outside the enumeration.
            table = std::make_unique<TranslationsEN>();
            reportedCode = kSystemEnglish;
            shown = Language::English;
            break;
    }
    translation = std::move(table);
    tableLanguage = shown;
    auto& settings = SettingsHelper::Instance();
    if (reportedCode) {
        settings.ChangeSystemLanguage(*reportedCode);
    } else {
        settings.AppLanguage = Language::Russian;
    }
}

std::string LocalizationHelper::Translate(std::optional<std::string_view> key) const {
    if (!key) return {};
    if (!translation) return std::string(*key);
    const std::string lowered = LowerAscii(*key);
    Log("lowerkey : " + lowered);
    const auto& index = KeyIndex();
    const auto found = index.find(lowered);
    if (found == index.end()) return std::string(*key);
    return std::string((translation.get()->*(found->second))());
}

std::string LocalizationHelper::TranslateCount(std::string_view baseKey, int64_t count) const {
    static constexpr const char* kFormSuffix[] = {"one", "few", "many"};
    const PluralForm form = PluralFormFor(tableLanguage, count);
    std::string text = Translate(std::string(baseKey) + kFormSuffix[static_cast<int>(form)]);
    const std::string number = std::to_string(count);
    for (size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

std::string LocalizationHelper::UpperCase(std::string_view text) const {
    return UpperCaseFor(tableLanguage, text);
}

std::string LocalizationHelper::Translate(const char* key) const {
    if (!key) return Translate(std::nullopt);
    return Translate(std::optional<std::string_view>(key));
}

}  // namespace wordfill
