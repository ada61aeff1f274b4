/*
 * Turns the first SIGINT or SIGTERM into an atomic flag that StopRequested reads.
 */
#include "app/StopRequest.h"

#include <signal.h>

#include <atomic>

namespace wordfill {
namespace {

std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void OnSignal(int signalNumber) {
    // The flag is set and its old value read in one step; both signals share it, so SIGINT and
    // then SIGTERM counts as twice.
    if (stopRequested.exchange(true)) {
        // Asked twice: the default action (the process ends now).
        ::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
    }
}

}  // namespace

void StopOnInterrupt() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested() {
    return stopRequested.load();
}

}  // namespace wordfill
