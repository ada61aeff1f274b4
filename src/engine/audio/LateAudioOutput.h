#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/AudioOutput.h"

namespace wordfill {

// An audio output whose device is opened on a thread of its own, so that the first frame does not
// wait for the sound system (its libraries, the sound server, the device). Commands given while it
// opens are kept, in order, and played once it is open; without a device they are dropped, as a
// silent game drops every sound.
class LateAudioOutput final : public AudioOutput {
  public:
    // At most this many commands wait for the device; past it the oldest one-shot is dropped (a cue
    // that late is no longer worth playing, and a device that takes for ever must not grow memory),
    // the oldest command only when all are main sounds.
    static constexpr size_t kMaxWaiting = 64;

    using Opener = std::function<std::unique_ptr<AudioOutput>()>;
    // Starts `open` on a thread of its own; it returns the device's output, or nullptr for none.
    explicit LateAudioOutput(Opener open);
    // Waits for the opening to end (the device is closed with this).
    ~LateAudioOutput() override;
    LateAudioOutput(const LateAudioOutput&) = delete;
    LateAudioOutput& operator=(const LateAudioOutput&) = delete;

    void Execute(const AudioCommand& command) override;
    // Plays the waiting commands when the device has opened meanwhile; true once it is known
    // whether there is one (call it every frame until then).
    bool Poll();
    // Whether the device is open (false while opening and when there is none).
    bool IsOpen() const { return output_ != nullptr; }
    // Waits until it is known whether there is a device, then plays the waiting commands.
    void Wait();
    size_t WaitingCount() const { return waiting_.size(); }

  private:
    void Take(std::unique_ptr<AudioOutput> output);

    std::future<std::unique_ptr<AudioOutput>> opening_;
    std::unique_ptr<AudioOutput> output_;
    bool settled_ = false;
    std::vector<AudioCommand> waiting_;
};

}  // namespace wordfill
