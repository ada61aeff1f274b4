#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Polish interface texts.
class TranslationsPL final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
