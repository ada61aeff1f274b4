#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace wordfill {

// What a track animates on its target object.
enum class AnimatedProperty {
    LocalPosition,     // xyz
    LocalScale,        // xyz
    Color,             // rgba of the first of SpriteRenderer, UIImage, UILabel, TextComponent
    Alpha,             // x: alpha of that colour only
    GroupAlpha,        // x: CanvasGroup alpha
    Active,            // x >= 0.5: shown (held, never blended)
    AnchoredPosition,  // xy of the RectTransform
    SizeDelta,         // xy of the RectTransform
    RotationZ,         // x: localEulerDegrees.z
};

// One key: the value at a time; `ease` shapes the way from this key to the next.
struct Keyframe {
    float timeSeconds = 0.0f;
    Color value;  // r, g, b, a used as x, y, z, w
    Ease ease = Ease::Linear;

    static Keyframe At(float timeSeconds, Vec3 v, Ease ease = Ease::Linear) {
        return {timeSeconds, Color(v.x, v.y, v.z, 0.0f), ease};
    }
    static Keyframe At(float timeSeconds, Vec2 v, Ease ease = Ease::Linear) {
        return {timeSeconds, Color(v.x, v.y, 0.0f, 0.0f), ease};
    }
    static Keyframe At(float timeSeconds, float v, Ease ease = Ease::Linear) {
        return {timeSeconds, Color(v, 0.0f, 0.0f, 0.0f), ease};
    }
    static Keyframe AtColor(float timeSeconds, Color c, Ease ease = Ease::Linear) {
        return {timeSeconds, c, ease};
    }
};

// The keys of one property of one target. The target is `targetPath` below the object that plays
// the clip ("" = that object itself, "Tile", "A/B"), unless `target` names an object directly.
struct AnimationTrack {
    std::string targetPath;
    ObjectRef target;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in time order

    // The value at a time: the first key's before it, the last key's after it.
    Color Sample(float timeSeconds) const;
};

// A call at a point of the clip; it gets the object that plays the clip.
struct AnimationEvent {
    float timeSeconds = 0.0f;
    std::function<void(GameObject& player)> call;
};

// A timeline of tracks and events. Duration: the latest key or event, unless set longer.
struct AnimationClip {
    std::string name;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    float lengthSeconds = 0.0f;  // 0: from the keys

    float DurationSeconds() const;

    // Builders for authored content.
    AnimationTrack& AddTrack(std::string targetPath, AnimatedProperty property, std::vector<Keyframe> keys);
    AnimationTrack& AddTrack(GameObject& target, AnimatedProperty property, std::vector<Keyframe> keys);
    void AddEvent(float timeSeconds, std::function<void(GameObject& player)> call);
};

// The resolved targets of a clip on one player object. Copies start unbound (an instantiated
// player binds to its own children).
class ClipBinding {
  public:
    ClipBinding() = default;
    ClipBinding(const ClipBinding&) {}
    ClipBinding& operator=(const ClipBinding&) {
        Clear();
        return *this;
    }

    // Finds the targets of every track (missing ones are logged once and skipped).
    void Bind(const AnimationClip& clip, GameObject& player);
    bool IsBoundTo(const AnimationClip& clip) const { return boundClip_ == &clip && !targets_.empty(); }
    void Clear();

    // Writes every track's value at `timeSeconds` to its target.
    void Apply(const AnimationClip& clip, float timeSeconds) const;
    // Reads the current value of a track's property from its target (for restoring later).
    Color Read(size_t trackIndex, AnimatedProperty property) const;
    void Write(size_t trackIndex, AnimatedProperty property, Color value) const;
    size_t TrackCount() const { return targets_.size(); }

  private:
    const AnimationClip* boundClip_ = nullptr;
    std::vector<ObjectRef> targets_;
};

// The object a track animates when played by `player`; nullptr when it cannot be found.
GameObject* ResolveTrackTarget(const AnimationTrack& track, GameObject& player);
// Reads and writes an animated property (a missing component reads as the default and is not
// written).
Color ReadAnimatedProperty(const GameObject& target, AnimatedProperty property);
void WriteAnimatedProperty(GameObject& target, AnimatedProperty property, Color value);

// Calls the events of `clip` with fromSeconds < time <= toSeconds (both inclusive when
// includeStart, used when a clip starts at 0).
void FireClipEvents(const AnimationClip& clip, float fromSeconds, float toSeconds, bool includeStart,
                    GameObject& player);

}  // namespace wordfill
