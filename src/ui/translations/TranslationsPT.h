#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Portuguese interface texts.
class TranslationsPT final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
