/*
 * Reads a text script of timed input, one event per line, and replays it into a scene.
 * LoadInputScript checks the file's kind and size and hands the text to ParseInputScript, which
 * logs and skips bad lines, gives up on too many events and returns the rest in order of time.
 * QueueDue has to run before each scene step, as it queues what falls due by the end of the coming
 * frame. A tap stays a name until then and is spread over two calls, the press in one and the
 * release in the next.
 */
#include "app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "app/ScreenPoint.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace wordfill {
namespace {

constexpr double kMaxPositionPixels = 1e6;

// Carriage returns count as separators, so a script with Windows line endings reads the same. Runs
// of separators give no empty words. The words are views into the text of `line` and are valid
// only as long as that text lives.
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

// The whole word must be one finite number: "1.5s" fails because parsing stops before its end, and
// "inf" and "nan", which from_chars accepts, fail the last test.
bool ParseFloat(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [pointer, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && pointer == end && std::isfinite(value);
}

constexpr std::string_view kKeyNames = "Tab, ShiftTab, Left, Right, Up, Down, Return, Enter, Space, Escape";

// The event of a key's name; Escape is the back key.
std::optional<InputEvent> KeyNamed(std::string_view name) {
    if (name == "Escape") return InputEvent::BackKey();
    if (name == "Tab") return InputEvent::KeyDown(FocusKey::Tab);
    if (name == "ShiftTab") return InputEvent::KeyDown(FocusKey::Tab, true);
    if (name == "Left") return InputEvent::KeyDown(FocusKey::Left);
    if (name == "Right") return InputEvent::KeyDown(FocusKey::Right);
    if (name == "Up") return InputEvent::KeyDown(FocusKey::Up);
    if (name == "Down") return InputEvent::KeyDown(FocusKey::Down);
    if (name == "Return" || name == "Enter") return InputEvent::KeyDown(FocusKey::Enter);
    if (name == "Space") return InputEvent::KeyDown(FocusKey::Space);
    return std::nullopt;
}

// The event of one line, or a description of what is wrong with it.
bool ParseLine(std::string_view line, ScriptedEvent& out, std::string& problem) {
    const auto words = Words(line);
    // There must be at least one word here; ParseInputScript skips blank lines before it calls
    // this.
    if (!ParseFloat(words[0], out.timeSeconds) || out.timeSeconds < 0) {
        problem = "expected a time in seconds first, got \"" + std::string(words[0]) + "\"";
        return false;
    }
    if (words.size() < 2) {
        problem = "expected down, move, up, back, tap or key after the time";
        return false;
    }
    const std::string_view kind = words[1];
    if (kind == "tap") {
        if (words.size() != 3) {
            problem = "tap needs one object name";
            return false;
        }
        // The event keeps its default: a tapName that is not empty is what makes QueueDue treat
        // this entry as a tap.
        out.tapName = std::string(words[2]);
        return true;
    }
    if (kind == "key") {
        if (words.size() != 3) {
            problem = "key needs one key name (" + std::string(kKeyNames) + ")";
            return false;
        }
        const auto key = KeyNamed(words[2]);
        if (!key) {
            problem = "unknown key \"" + std::string(words[2]) + "\" (" + std::string(kKeyNames) + ")";
            return false;
        }
        out.event = *key;
        return true;
    }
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
        problem = "unknown event \"" + std::string(kind) + "\" (down, move, up, back, tap or key)";
        return false;
    }
    double x = 0, y = 0;
    if (words.size() != 4 || !ParseFloat(words[2], x) || !ParseFloat(words[3], y)) {
        problem = std::string(kind) + " needs a position: X Y in screen pixels";
        return false;
    }
    // Far off any screen, and beyond what a float holds once past it: a typo, not a drag.
    if (std::fabs(x) > kMaxPositionPixels || std::fabs(y) > kMaxPositionPixels) {
        problem = std::string(kind) + " position out of range (at most 1000000 pixels from the corner)";
        return false;
    }
    out.event = {type, {float(x), float(y)}, {}};
    return true;
}

}  // namespace

// A bad line costs only itself, but too many events void the whole script. The message for that
// goes to `error` when given and to the log otherwise, and the result is empty either way, just as
// it is for a script that holds only comments.
std::vector<ScriptedEvent> ParseInputScript(std::string_view text, std::string_view sourceName,
                                            std::string* error) {
    std::vector<ScriptedEvent> events;
    size_t lineNumber = 0;
    size_t start = 0;
    // For "a\nb" `start` goes 0, 2, 4 and the loop ends past the size of 3. After a final newline
    // `start` equals the size, and the empty rest passes through once as a blank line.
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
            // Tested only when one more good event turns up, so a script with exactly the limit
            // passes and skipped lines do not count.
            if (events.size() == kMaxInputScriptEvents) {
                const std::string tooMany = "input script " + std::string(sourceName) + " has more than " +
                                            std::to_string(kMaxInputScriptEvents) + " events";
                if (error) {
                    *error = tooMany;
                } else {
                    Log(tooMany + "; no events replayed");
                }
                return {};
            }
            events.push_back(std::move(event));
        } else {
            Log("input script " + std::string(sourceName) + " line " + std::to_string(lineNumber) + ": " +
                problem + "; line skipped");
        }
    }
    // Stable, so that events with equal times, such as a down and a move both at 0.5, keep their
    // order in the script. QueueDue needs the sorting because it stops at the first event that is
    // not yet due.
    std::stable_sort(events.begin(), events.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.timeSeconds < b.timeSeconds;
    });
    return events;
}

std::optional<std::vector<ScriptedEvent>> LoadInputScript(const std::string& path, std::string& error) {
    const std::string name = "input script " + path;
    // Not blocking, so that a named pipe is refused instead of waiting for a writer.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        error = name + " cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    std::string text;
    bool readFailed = false;
    // Asked of the open file rather than of the path, so the file that is checked is the one that
    // is read.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        error = name + " is not a regular file";
        return std::nullopt;
    }
    // One byte past the limit tells a file that is too large, whatever its size said when opened.
    char buffer[65536];
    // The text can pass the limit by at most one buffer before the loop stops, which bounds the
    // memory used even if the file keeps growing.
    while (text.size() <= kMaxInputScriptBytes) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        // A read interrupted by a signal is tried again; a real error is marked and leaves the
        // loop, as the end of the file does unmarked.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) readFailed = true;
        if (got <= 0) break;
        text.append(buffer, size_t(got));
    }
    // Kept before the file is closed, since closing may change errno.
    const int readError = errno;
    ::close(file);
    if (readFailed) {
        error = name + " cannot be read: " + std::strerror(readError);
        return std::nullopt;
    }
    if (text.size() > kMaxInputScriptBytes) {
        error = name + " is larger than " + std::to_string(kMaxInputScriptBytes) + " bytes";
        return std::nullopt;
    }
    // Passing a place for the message lets this tell a script with too many events, which fails to
    // load, from one without events, which loads as an empty list.
    std::string tooMany;
    auto events = ParseInputScript(text, path, &tooMany);
    if (!tooMany.empty()) {
        error = tooMany;
        return std::nullopt;
    }
    return events;
}

void InputScriptPlayer::QueueDue(Scene& scene, float deltaSeconds) {
    // A small tolerance: times written as 0.5 must land in the frame that ends at 0.5 even after
    // thirty additions of 1/60 in floating point.
    const double frameEnd = scene.time + double(deltaSeconds) + 1e-6;
    // The release goes ahead of everything due now, so that no scripted event comes between a
    // tap's press and its release.
    if (pendingRelease_) {
        scene.QueueInput(InputEvent::Up(pendingRelease_->x, pendingRelease_->y));
        pendingRelease_.reset();
    }
    while (next_ < events_.size() && events_[next_].timeSeconds <= frameEnd) {
        // The position moves on before the object is looked up, so a tap that is skipped is not
        // tried again in the next frame.
        const ScriptedEvent& scripted = events_[next_++];
        if (scripted.tapName.empty()) {
            scene.QueueInput(scripted.event);
            continue;
        }
        // Looked up now, not when the script was read: the object may have moved or appeared.
        const GameObject* target = FindActiveObject(scene, scripted.tapName);
        const auto at = target ? ScreenPointOfObject(scene, *target) : std::nullopt;
        if (!target) {
            Log("tap: no active object named \"" + scripted.tapName + "\"; tap skipped");
            continue;
        }
        if (!at) {
            Log("tap: \"" + scripted.tapName + "\" has no place on screen (no camera); tap skipped");
            continue;
        }
        scene.QueueInput(InputEvent::Down(at->x, at->y));
        // The release goes where the press went, even if the object moves in between.
        pendingRelease_ = at;
        // Whatever else is due waits for the next call, behind the release. Two taps at 1.0 thus
        // take three calls: the first press, then the first release with the second press, then
        // the second release.
        return;
    }
}

}  // namespace wordfill
