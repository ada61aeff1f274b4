#include "engine/web/BrowserHaptics.h"

#include <emscripten.h>

namespace wordfill {
namespace {

EM_JS(int, wordfill_can_vibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

// Milliseconds of vibration; a pattern alternates vibration and pause.
EM_JS(void, wordfill_vibrate, (int first, int pause, int second), {
    try {
        navigator.vibrate(second > 0 ? [ first, pause, second ] : first);
    } catch (error) {
        // A page that may not vibrate (no user gesture yet) plays on without it.
    }
});

}  // namespace

bool BrowserHaptics::IsAvailable() const { return wordfill_can_vibrate() != 0; }

void BrowserHaptics::Vibrate(HapticEvent event) {
    if (!IsAvailable()) return;
    switch (event) {
        case HapticEvent::Drop: wordfill_vibrate(12, 0, 0); break;
        case HapticEvent::WordCompleted: wordfill_vibrate(30, 0, 0); break;
        case HapticEvent::LevelFinished: wordfill_vibrate(40, 60, 40); break;
    }
}

}  // namespace wordfill
