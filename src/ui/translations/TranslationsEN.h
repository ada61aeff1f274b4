#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The English interface texts; also shown for French, Italian and Spanish, which have no table of their own.
class TranslationsEN final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
