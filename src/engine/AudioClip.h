#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wordfill {

// A sound clip synthesised by code: mono 16-bit PCM. A clip can be made before its samples exist:
// they are synthesised the first time anything asks for them (the sound backend when the clip is
// first played, or a background thread that prepares clips ahead), exactly once, whichever thread
// asks first; a second asker waits for the first. Clips that are never played are never made, so
// a run without sound output synthesises nothing.
class AudioClip {
  public:
    using Synthesis = std::function<std::vector<int16_t>()>;

    AudioClip() = default;
    // A clip whose samples are known already.
    AudioClip(std::string clipName, int clipSampleRate, std::vector<int16_t> clipSamples);
    // A clip of `sampleCount` samples that `synthesise` makes on first use; it must return exactly
    // that many (a shorter or longer result is cut or padded with silence).
    AudioClip(std::string clipName, int clipSampleRate, size_t sampleCount, Synthesis synthesise);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;
    int sampleRate = 44100;

    // The samples, synthesised now if they have not been yet. Safe from any thread.
    const std::vector<int16_t>& Samples() const;
    // Whether Samples() would return at once.
    bool IsSynthesised() const;
    size_t SampleCount() const { return synthesise_ ? sampleCount_ : samples_.size(); }
    // Known without synthesising.
    float DurationSeconds() const { return sampleRate > 0 ? float(SampleCount()) / float(sampleRate) : 0.0f; }

  private:
    size_t sampleCount_ = 0;
    Synthesis synthesise_;
    mutable std::once_flag synthesised_;
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> ready_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace wordfill
