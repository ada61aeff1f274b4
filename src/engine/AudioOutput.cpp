/*
 * Filters the recorded commands by clip and returns copies in recording order, so results outlive
 * Clear().
 */
#include "engine/AudioOutput.h"

namespace wordfill {

std::vector<AudioCommand> RecordingAudioOutput::PlaysOf(const std::string& clipName) const {
    std::vector<AudioCommand> plays;
    for (const AudioCommand& c : commands) {
        // The clip is tested before its name is read, because a command may carry none, as
        // AudioSource::Stop() shows.
        if (c.kind == AudioCommand::Kind::PlayOneShot && c.clip && c.clip->name == clipName)
            plays.push_back(c);
    }
    return plays;
}

std::vector<std::string> RecordingAudioOutput::PlayedClipNames() const {
    std::vector<std::string> names;
    for (const AudioCommand& c : commands) {
        if (c.kind != AudioCommand::Kind::Stop && c.clip) names.push_back(c.clip->name);
    }
    return names;
}

}  // namespace wordfill
