#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Greek interface texts.
class TranslationsEL final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
