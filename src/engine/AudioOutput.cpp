/*
 * Records audio commands in two forms: a trimmed list of recent ones, and totals that trimming
 * leaves untouched.
 */
#include "engine/AudioOutput.h"

namespace wordfill {

void RecordingAudioOutput::Execute(const AudioCommand& command) {
    // Trimmed in steps of kKeptCommands, so that keeping the window costs O(1) per command.
    if (commands.size() >= 2 * kKeptCommands) {
        // At 8192 entries the oldest 4096 go, and the push below makes 4097.
        commands.erase(commands.begin(),
                       commands.begin() + static_cast<std::ptrdiff_t>(commands.size() - kKeptCommands));
    }
    commands.push_back(command);
    ++executed_;
    // Counted here rather than from the window, so PlayCount still includes dropped plays.
    if (command.kind == AudioCommand::Kind::PlayOneShot && command.clip) ++oneShotCounts_[command.clip->name];
}

size_t RecordingAudioOutput::PlayCount(const std::string& clipName) const {
    // A lookup with find adds no entry for an unknown name.
    const auto it = oneShotCounts_.find(clipName);
    return it == oneShotCounts_.end() ? 0 : it->second;
}

void RecordingAudioOutput::Clear() {
    commands.clear();
    oneShotCounts_.clear();
    executed_ = 0;
}

// Can return fewer plays than PlayCount reports once old commands are trimmed.
std::vector<AudioCommand> RecordingAudioOutput::PlaysOf(const std::string& clipName) const {
    std::vector<AudioCommand> plays;
    for (const AudioCommand& c : commands) {
        if (c.kind == AudioCommand::Kind::PlayOneShot && c.clip && c.clip->name == clipName)
            plays.push_back(c);
    }
    return plays;
}

std::vector<std::string> RecordingAudioOutput::PlayedClipNames() const {
    std::vector<std::string> names;
    for (const AudioCommand& c : commands) {
        // Commands without a clip have no name to list and are skipped.
        if (c.kind != AudioCommand::Kind::Stop && c.clip) names.push_back(c.clip->name);
    }
    return names;
}

}  // namespace wordfill
