#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordfill {

// The hint tile on an empty board square: hidden until a hint reveals the square's letter.
class HintInfo : public Cloneable<HintInfo> {
public:
    Vec3 Position;
    std::string Letter;
    bool hintPlaced = false;
    int32_t Row = 0;
    int32_t Column = 0;
    bool IsInCorrectWord = false;

    bool HintPlaced() const { return hintPlaced; }
    void SetHintPlaced(bool placed) { hintPlaced = placed; }

    void Setup(Vec3 _position, const std::string& _letter, int32_t _row, int32_t _column, bool _hintWasPlaced);
    void PlaceHint();
    void ResetHintAnimationIfPlaying();
    void StopHint(bool _InCorrectWord);
};

}  // namespace wordfill
