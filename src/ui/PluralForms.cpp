/*
 * Picks the plural form from a count's last digits for Russian and Polish, and from a plain
 * singular test otherwise, ignoring the sign.
 */
#include "ui/PluralForms.h"

namespace wordfill {

PluralForm PluralFormFor(SettingsHelper::Language language, int64_t count) {
    using L = SettingsHelper::Language;
    const int64_t n = count < 0 ? -count : count;
    const int64_t lastDigit = n % 10;
    const int64_t lastTwo = n % 100;
    switch (language) {
        case L::Russian:
            // 21 gives One and 22 gives Few, but 11 to 14 give Many, hence the check on the last
            // two digits.
            if (lastDigit == 1 && lastTwo != 11) return PluralForm::One;
            if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
            return PluralForm::Many;
        case L::Polish:
            // Unlike in Russian, 21 is Many here.
            if (n == 1) return PluralForm::One;
            if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
            return PluralForm::Many;
        case L::Portugese:
            // Brazilian Portuguese counts 0 and 1 as singular.
            return n <= 1 ? PluralForm::One : PluralForm::Many;
        default: return n == 1 ? PluralForm::One : PluralForm::Many;
    }
}

}  // namespace wordfill
