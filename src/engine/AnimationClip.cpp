/*
 * Samples keyframe tracks at a given time, writes the results to scene objects and calls timed
 * events. Each property, even a single float or an on/off flag, travels as a Color whose channels
 * carry up to four numbers, so one sampling path serves them all. ClipBinding::Bind resolves the
 * tracks to objects and keeps weak references; Apply then samples each track and writes through
 * them. Targets and tracks are matched by index, so Bind has to come before Apply, and again after
 * the clip's track list changes.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextComponent.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "platform/Log.h"

namespace wordfill {

namespace {

// The first component found in this order decides, so a sprite hides a label on the same object.
// The pointer is writable although the object is const, which lets reading and writing share this
// lookup.
Color* ColorOf(const GameObject& target) {
    if (auto* sprite = target.GetComponent<SpriteRenderer>()) return &sprite->color;
    if (auto* image = target.GetComponent<UIImage>()) return &image->color;
    if (auto* label = target.GetComponent<UILabel>()) return &label->color;
    if (auto* text = target.GetComponent<TextComponent>()) return &text->color;
    return nullptr;
}

}  // namespace

// Relies on the keys being in time order. The two end checks also ensure that the search below
// finds a key with another before it, so both neighbours exist. Without keys the result is a
// default Color.
Color AnimationTrack::Sample(float timeSeconds) const {
    if (keys.empty()) return {};
    if (timeSeconds <= keys.front().timeSeconds) return keys.front().value;
    if (timeSeconds >= keys.back().timeSeconds) return keys.back().value;
    // The segment [keys[i], keys[i + 1]] that holds the time.
    auto next = std::upper_bound(keys.begin(), keys.end(), timeSeconds,
                                 [](float t, const Keyframe& k) { return t < k.timeSeconds; });
    // With keys at 0, 2 and 4 s and a time of 3 s, the search stops at the key at 4, so a is the
    // key at 2, the span is 2 and t is 0.5 before easing.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.timeSeconds - a.timeSeconds;
    const float t = span > 0.0f ? (timeSeconds - a.timeSeconds) / span : 1.0f;
    return Lerp(a.value, b.value, ApplyEase(a.ease, t));
}

// lengthSeconds can only extend the clip: with a length of 0.5, a last key at 0.3 and an event at
// 0.8, the duration is 0.8. Reading just the last key of a track depends on the time order that
// AddTrack sets up.
float AnimationClip::DurationSeconds() const {
    float end = lengthSeconds;
    for (const auto& track : tracks) {
        if (!track.keys.empty()) end = std::max(end, track.keys.back().timeSeconds);
    }
    for (const auto& event : events) end = std::max(end, event.timeSeconds);
    return end;
}

AnimationTrack& AnimationClip::AddTrack(std::string targetPath, AnimatedProperty property,
                                        std::vector<Keyframe> keys) {
    // Stable, so keys given for the same time keep their authored order, and a value can jump
    // there: Sample blends towards the first of them and continues from the last.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.timeSeconds < b.timeSeconds; });
    tracks.push_back({std::move(targetPath), {}, property, std::move(keys)});
    return tracks.back();
}

// The empty path is only a filler, because a set weak reference takes precedence in
// ResolveTrackTarget. The returned reference points into the tracks vector, so adding another
// track can invalidate it.
AnimationTrack& AnimationClip::AddTrack(GameObject& target, AnimatedProperty property,
                                        std::vector<Keyframe> keys) {
    AnimationTrack& track = AddTrack(std::string{}, property, std::move(keys));
    track.target = target.weak_from_this();
    return track;
}

void AnimationClip::AddEvent(float timeSeconds, std::function<void(GameObject& player)> call) {
    events.push_back({timeSeconds, std::move(call)});
}

GameObject* ResolveTrackTarget(const AnimationTrack& track, GameObject& player) {
    // A weak reference that was never set shares ownership with nothing.
    const bool hasDirectTarget =
        track.target.owner_before(ObjectRef{}) || ObjectRef{}.owner_before(track.target);
    // A direct target that has been destroyed gives nullptr here. Testing lock() alone would
    // confuse it with a track that has no direct target, and the clip would then animate the
    // player itself.
    if (hasDirectTarget) return track.target.lock().get();
    if (track.targetPath.empty()) return &player;
    return player.Find(track.targetPath);
}

// The unused channels are filled with 0. A missing colour or group reads as alpha 1, fully opaque,
// while a missing RectTransform reads as zeros.
Color ReadAnimatedProperty(const GameObject& target, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return {target.localPosition.x, target.localPosition.y, target.localPosition.z, 0.0f};
        case AnimatedProperty::LocalScale:
            return {target.localScale.x, target.localScale.y, target.localScale.z, 0.0f};
        case AnimatedProperty::Color:
            if (const Color* c = ColorOf(target)) return *c;
            return {};
        case AnimatedProperty::Alpha:
            if (const Color* c = ColorOf(target)) return {c->a, 0, 0, 0};
            return {1, 0, 0, 0};
        case AnimatedProperty::GroupAlpha:
            if (const auto* group = target.GetComponent<CanvasGroup>()) return {group->alpha, 0, 0, 0};
            return {1, 0, 0, 0};
        case AnimatedProperty::Active:
            return {target.IsActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
        case AnimatedProperty::AnchoredPosition:
            if (const auto* rect = target.GetComponent<RectTransform>()) {
                return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0, 0};
            }
            return {0, 0, 0, 0};
        case AnimatedProperty::SizeDelta:
            if (const auto* rect = target.GetComponent<RectTransform>())
                return {rect->sizeDelta.x, rect->sizeDelta.y, 0, 0};
            return {0, 0, 0, 0};
        case AnimatedProperty::RotationZ:
            return {target.localEulerDegrees.z, 0, 0, 0};
    }
    return {};
}

void WriteAnimatedProperty(GameObject& target, AnimatedProperty property, Color value) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            target.localPosition = {value.r, value.g, value.b};
            return;
        case AnimatedProperty::LocalScale:
            target.localScale = {value.r, value.g, value.b};
            return;
        case AnimatedProperty::Color:
            if (Color* c = ColorOf(target)) *c = value;
            return;
        case AnimatedProperty::Alpha:
            if (Color* c = ColorOf(target)) c->a = value.r;
            return;
        case AnimatedProperty::GroupAlpha:
            if (auto* group = target.GetComponent<CanvasGroup>()) group->alpha = value.r;
            return;
        case AnimatedProperty::Active:
            // The sampled float becomes a flag at this threshold: 0.49 hides the object, 0.5 shows
            // it.
            target.SetActive(value.r >= 0.5f);
            return;
        case AnimatedProperty::AnchoredPosition:
            if (auto* rect = target.GetComponent<RectTransform>())
                rect->anchoredPosition = {value.r, value.g};
            return;
        case AnimatedProperty::SizeDelta:
            if (auto* rect = target.GetComponent<RectTransform>()) rect->sizeDelta = {value.r, value.g};
            return;
        case AnimatedProperty::RotationZ:
            target.localEulerDegrees.z = value.r;
            return;
    }
}

void ClipBinding::Clear() {
    boundClip_ = nullptr;
    targets_.clear();
}

void ClipBinding::Bind(const AnimationClip& clip, GameObject& player) {
    // Only the address is kept, for IsBoundTo to compare; the binding does not keep the clip
    // alive.
    boundClip_ = &clip;
    targets_.clear();
    targets_.reserve(clip.tracks.size());
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* target = ResolveTrackTarget(track, player);
        if (target == nullptr) {
            Log("animation " + clip.name + " on " + player.name + ": no target \"" + track.targetPath + "\"");
        }
        // A missing target still takes a slot, otherwise all later tracks would write to the wrong
        // objects.
        targets_.push_back(RefTo(target));
    }
}

void ClipBinding::Apply(const AnimationClip& clip, float timeSeconds) const {
    // The smaller count keeps the index within both lists if the clip has gained or lost tracks
    // since Bind.
    const size_t count = std::min(clip.tracks.size(), targets_.size());
    for (size_t i = 0; i < count; ++i) {
        // The lock keeps the object alive during the write, and a target destroyed since Bind is
        // skipped. Tracks are written in order, so the later one wins when two share a property.
        std::shared_ptr<GameObject> target = targets_[i].lock();
        if (!target) continue;
        const AnimationTrack& track = clip.tracks[i];
        if (track.keys.empty()) continue;
        WriteAnimatedProperty(*target, track.property, track.Sample(timeSeconds));
    }
}

Color ClipBinding::Read(size_t trackIndex, AnimatedProperty property) const {
    if (trackIndex >= targets_.size()) return {};
    std::shared_ptr<GameObject> target = targets_[trackIndex].lock();
    return target ? ReadAnimatedProperty(*target, property) : Color{};
}

void ClipBinding::Write(size_t trackIndex, AnimatedProperty property, Color value) const {
    if (trackIndex >= targets_.size()) return;
    if (std::shared_ptr<GameObject> target = targets_[trackIndex].lock())
        WriteAnimatedProperty(*target, property, value);
}

// The start is left out so that consecutive steps do not repeat an event: with steps 0 to 0.1 and
// 0.1 to 0.2, an event at 0.1 fires in the first only. includeStart is for entering at 0, where no
// earlier step could have fired an event at 0.
void FireClipEvents(const AnimationClip& clip, float fromSeconds, float toSeconds, bool includeStart,
                    GameObject& player) {
    if (clip.events.empty()) return;
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& event : clip.events) {
        const bool afterStart =
            includeStart ? event.timeSeconds >= fromSeconds : event.timeSeconds > fromSeconds;
        if (afterStart && event.timeSeconds <= toSeconds && event.call) due.push_back(&event);
    }
    // Events may have been added in any order; they are called by time, and those at the same time
    // in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const AnimationEvent* a, const AnimationEvent* b) {
        return a->timeSeconds < b->timeSeconds;
    });
    // Copies: a call may change the clip's owner.
    std::vector<std::function<void(GameObject&)>> calls;
    calls.reserve(due.size());
    for (const AnimationEvent* event : due) calls.push_back(event->call);
    for (auto& call : calls) call(player);
}

}  // namespace wordfill
