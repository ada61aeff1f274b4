#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wordfill {

// A sound clip synthesised by code: mono 16-bit PCM.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float DurationSeconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace wordfill
