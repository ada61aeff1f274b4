#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Russian interface texts, the ones this edition shows.
class TranslationsRU final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
