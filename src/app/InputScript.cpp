#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseFloat(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [pointer, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && pointer == end && std::isfinite(value);
}

// The event of one line, or a description of what is wrong with it.
bool ParseLine(std::string_view line, ScriptedEvent& out, std::string& problem) {
    const auto words = Words(line);
    if (!ParseFloat(words[0], out.timeSeconds) || out.timeSeconds < 0) {
        problem = "expected a time in seconds first, got \"" + std::string(words[0]) + "\"";
        return false;
    }
    if (words.size() < 2) {
        problem = "expected down, move, up or back after the time";
        return false;
    }
    const std::string_view kind = words[1];
    if (kind == "back") {
        if (words.size() != 2) {
            problem = "back takes no position";
            return false;
        }
        out.event = InputEvent::BackKey();
        return true;
    }
    InputEvent::Type type;
    if (kind == "down") {
        type = InputEvent::Type::PointerDown;
    } else if (kind == "move") {
        type = InputEvent::Type::PointerMove;
    } else if (kind == "up") {
        type = InputEvent::Type::PointerUp;
    } else {
        problem = "unknown event \"" + std::string(kind) + "\" (down, move, up or back)";
        return false;
    }
    double x = 0, y = 0;
    if (words.size() != 4 || !ParseFloat(words[2], x) || !ParseFloat(words[3], y)) {
        problem = std::string(kind) + " needs a position: X Y in screen pixels";
        return false;
    }
    out.event = {type, {float(x), float(y)}};
    return true;
}

}  // namespace

std::vector<ScriptedEvent> ParseInputScript(std::string_view text, std::string_view sourceName) {
    std::vector<ScriptedEvent> events;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        const auto words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptedEvent event;
        std::string problem;
        if (ParseLine(line, event, problem)) {
            events.push_back(event);
        } else {
            Log("input script " + std::string(sourceName) + " line " + std::to_string(lineNumber) + ": " +
                problem + "; line skipped");
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.timeSeconds < b.timeSeconds;
    });
    return events;
}

std::vector<ScriptedEvent> LoadInputScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log("input script " + path + " cannot be read; no events replayed");
        return {};
    }
    std::ostringstream content;
    content << file.rdbuf();
    return ParseInputScript(content.str(), path);
}

void InputScriptPlayer::QueueDue(Scene& scene, float deltaSeconds) {
    // A small tolerance: times written as 0.5 must land in the frame that ends at 0.5 even after
    // thirty additions of 1/60 in floating point.
    const double frameEnd = scene.time + double(deltaSeconds) + 1e-6;
    while (next_ < events_.size() && events_[next_].timeSeconds <= frameEnd) {
        scene.QueueInput(events_[next_].event);
        ++next_;
    }
}

}  // namespace wordfill
