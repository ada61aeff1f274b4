#pragma once

#include <ctime>

namespace wordfill {

// This thread's CPU time in milliseconds: on a busy machine it tells a frame's own work from its
// waits for a core (or for the display).
inline double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace wordfill
