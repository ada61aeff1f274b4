#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace wordfill {

// A timed sequence: a routine that waits game time between its steps, written as a C++20
// coroutine and started on the scene's scheduler.
//
//   Coroutine gamecontroller::StartAnimationCompleted(float delaySeconds) {
//       co_await WaitForSeconds(delaySeconds);
//       ...
//   }
//   StartCoroutine(StartAnimationCompleted(2.5f));
//
// Starting runs the routine at once up to its first wait. A wait is over in the first frame after
// the one it began in whose game time has reached the wait's end; the routine then resumes in the
// timed-sequence step of that frame (see Scene::Step). Take parameters by value: a coroutine lambda
// with captures, or a reference parameter, dangles after the first wait.
class Coroutine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine is waiting for when it is suspended.
    struct Wait {
        enum class Kind : uint8_t { None, Seconds, NextFrame };
        Kind kind = Kind::None;
        float seconds = 0.0f;
    };

    struct promise_type {
        Wait wait;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    // A routine that was never started is simply dropped.
    ~Coroutine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the frame over (the scheduler owns it afterwards).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// co_await WaitForSeconds(1.5f): waits that many seconds of game time (at least to the next frame).
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const noexcept {
        handle.promise().wait = {Coroutine::Wait::Kind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the timed-sequence step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const noexcept {
        handle.promise().wait = {Coroutine::Wait::Kind::NextFrame, 0.0f};
    }
    void await_resume() const noexcept {}
};

}  // namespace wordfill
