#pragma once

#include "platform/Haptics.h"

namespace wordfill {

// navigator.vibrate where the browser has it (phones); elsewhere it is not offered.
class BrowserHaptics final : public Haptics {
  public:
    bool IsAvailable() const override;
    void Vibrate(HapticEvent event) override;
};

}  // namespace wordfill
