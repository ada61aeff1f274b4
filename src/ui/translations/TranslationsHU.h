#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Hungarian interface texts.
class TranslationsHU final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
