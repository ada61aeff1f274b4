#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The German interface texts.
class TranslationsDE final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
