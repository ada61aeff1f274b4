#pragma once

#include "ui/translations/ITranslation.h"

namespace wordfill {

// The Dutch interface texts. The medal names stay English, as in every table but the
// Russian one.
class TranslationsNL final : public ITranslation {
public:
    WORDFILL_TRANSLATION_OVERRIDES
};

}  // namespace wordfill
