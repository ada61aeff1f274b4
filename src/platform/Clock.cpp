/*
 * Gives wall-clock seconds with fractions; setting the clock back makes differences negative.
 */
#include "platform/Clock.h"

#include <chrono>

namespace wordfill {

double SystemClock::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace wordfill
