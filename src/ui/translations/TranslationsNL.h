#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Dutch interface texts.
class TranslationsNL final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
