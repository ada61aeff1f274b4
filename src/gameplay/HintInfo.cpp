/*
 * Holds the letter and square of one hint tile and switches its object between hidden and
 * flickering. Setup prepares it hidden, PlaceHint shows it, and StopHint hides it again.
 */
#include "gameplay/HintInfo.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/TextComponent.h"
#include "platform/Utf8.h"
#include "progress/Configuration.h"

namespace wordfill {

void HintInfo::Setup(Vec3 _position, const std::string& _letter, int32_t _row, int32_t _column, bool _hintWasPlaced) {
    IsInCorrectWord = false;
    gameObject().SetActive(false);
    Position = _position;
    Letter = _letter;
    Row = _row;
    Column = _column;
    // Only recorded here: the object stays hidden even when this is true, until PlaceHint
    // activates it.
    hintPlaced = _hintWasPlaced;
    gameObject().localPosition = _position;
    if (GameObject* label = gameObject().Find("LetterText")) {
        if (auto* text = label->GetComponent<TextComponent>()) {
            text->text = Configuration::UseUpperCaseOnTiles ? Utf8ToUpper(_letter) : _letter;
        }
    }
}

void HintInfo::PlaceHint() {
    hintPlaced = true;
    gameObject().SetActive(true);
    if (auto* animator = gameObject().GetComponentInChildren<Animator>(true)) animator->SetTrigger("HintFlickerTrigger");
}

void HintInfo::ResetHintAnimationIfPlaying() {
    // A hint that was never placed, or whose word is solved, has no flicker to restart.
    if (IsInCorrectWord || !hintPlaced) return;
    if (auto* animator = gameObject().GetComponentInChildren<Animator>(true)) {
        animator->Rebind();
        animator->SetTrigger("HintFlickerTrigger");
    }
}

void HintInfo::StopHint(bool _InCorrectWord) {
    // hintPlaced stays set, so after a stop with false ResetHintAnimationIfPlaying still acts;
    // after true it does nothing until the flag is cleared.
    IsInCorrectWord = _InCorrectWord;
    gameObject().SetActive(false);
}

}  // namespace wordfill
