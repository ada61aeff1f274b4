#include "engine/Coroutine.h"

#include "platform/Log.h"

namespace wordfill {

void Coroutine::promise_type::unhandled_exception() {
    // The routine ends here; the game goes on without it.
    Log("a timed sequence ended with an exception");
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

}  // namespace wordfill
