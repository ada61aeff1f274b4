/*
 * Builds a clip from ready samples or from a callback run on demand; Samples() is const but fills
 * the mutable buffer, with call_once serialising first use.
 */
#include "engine/AudioClip.h"

#include <utility>

namespace wordfill {

AudioClip::AudioClip(std::string clipName, int clipSampleRate, std::vector<int16_t> clipSamples)
    : name(std::move(clipName)), sampleRate(clipSampleRate), samples_(std::move(clipSamples)) {}

AudioClip::AudioClip(std::string clipName, int clipSampleRate, size_t sampleCount, Synthesis synthesise)
    : name(std::move(clipName)),
      sampleRate(clipSampleRate),
      sampleCount_(sampleCount),
      synthesise_(std::move(synthesise)) {}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!synthesise_) return samples_;
    std::call_once(synthesised_, [this] {
        samples_ = synthesise_();
        // The length was promised when the clip was made (durations are read before synthesis).
        samples_.resize(sampleCount_, 0);
        // Stored last, with release order, so a thread whose acquire load in IsSynthesised() sees
        // true also sees the filled, resized samples.
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

bool AudioClip::IsSynthesised() const {
    return !synthesise_ || ready_.load(std::memory_order_acquire);
}

}  // namespace wordfill
