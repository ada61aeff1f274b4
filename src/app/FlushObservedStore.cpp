#include "app/FlushObservedStore.h"

namespace wordfill {

void FlushObservedStore::flush() {
    // A watcher that flushes from inside its own announcement is not announced twice.
    if (beforeFlush && !announcing_) {
        announcing_ = true;
        beforeFlush();
        announcing_ = false;
    }
    inner_.flush();
}

}  // namespace wordfill
