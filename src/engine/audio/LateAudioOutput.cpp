#include "engine/audio/LateAudioOutput.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace wordfill {

LateAudioOutput::LateAudioOutput(Opener open) : opening_(std::async(std::launch::async, std::move(open))) {}

LateAudioOutput::~LateAudioOutput() {
    if (opening_.valid()) opening_.wait();
}

void LateAudioOutput::Take(std::unique_ptr<AudioOutput> output) {
    settled_ = true;
    output_ = std::move(output);
    std::vector<AudioCommand> waiting = std::move(waiting_);
    waiting_.clear();
    if (!output_) return;
    for (const AudioCommand& command : waiting) output_->Execute(command);
}

bool LateAudioOutput::Poll() {
    if (settled_) return true;
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Take(opening_.get());
    return true;
}

void LateAudioOutput::Wait() {
    if (settled_) return;
    Take(opening_.get());
}

void LateAudioOutput::Execute(const AudioCommand& command) {
    if (!Poll()) {
        if (waiting_.size() == kMaxWaiting) {
            // A late one-shot is no longer worth playing, but a source's main sound (the music at
            // its volume, or its stop) decides what is heard for the rest of the run.
            const auto oneShot = std::find_if(
                waiting_.begin(), waiting_.end(),
                [](const AudioCommand& waiting) { return waiting.kind == AudioCommand::Kind::PlayOneShot; });
            waiting_.erase(oneShot != waiting_.end() ? oneShot : waiting_.begin());
        }
        waiting_.push_back(command);
        return;
    }
    if (output_) output_->Execute(command);
}

}  // namespace wordfill
