// The star bonus: which level starts get it, its countdown and the star effects.
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/gamecontroller.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace wordfill {
namespace {
// Works out from a stored counter and a stored digit pattern whether a level start carries the
// star bonus, then runs that bonus down in time. The phase lives in currentLevel->MultiplierMode
// and moves from Active through Ending and EndingVerySoon to Over, while flickerCountDown holds
// the seconds left. The star objects the effects work on are in multipliers. GameIsCompleted
// shares the phase and the list: it sets Over itself when the starred row is filled in time, which
// stops the countdown here.
constexpr const char* kGameNumber = "gamenumber";
constexpr const char* kStarPattern = "starpattern";
}  // namespace

bool gamecontroller::ShowStarsThisGame() {
    auto& store = Platform::Store();
    if (!store.contains(kGameNumber)) {
        store.writeInt(kGameNumber, 0);
        store.flush();
    }
    const int32_t k = kSTARS_PER_X_GAMES;
    const int32_t g = store.readInt(kGameNumber);
    const std::string pattern = store.readText(kStarPattern);
    // Adding 10 * k before the second remainder keeps h between 0 and 10 * k - 1 even for a
    // negative counter. Each pattern character covers k starts and its digit names the one start
    // among them that gets stars: were k 5, a counter of 13 would give position 2 and offset 3, so
    // only a '3' as third character returns true.
    const int32_t h = ((g % (10 * k)) + 10 * k) % (10 * k);
    const int32_t position = h / k;
    if (position >= static_cast<int32_t>(pattern.size())) return false;
    const char character = pattern[static_cast<size_t>(position)];
    // A pattern character that is not a digit never matches, but the start still counts.
    const int32_t digit = (character >= '0' && character <= '9') ? character - '0' : -1;
    store.writeInt(kGameNumber, g + 1);
    store.flush();
    return digit == h % k;
}

void gamecontroller::StarCountdownStep(float deltaSeconds) {
    if (!currentLevel) return;
    // Reading what the bonus pays costs no bonus time.
    if (isShowingStarExplanation) return;
    switch (currentLevel->MultiplierMode) {
        case MultiplierMode::Active:
            flickerCountDown -= deltaSeconds;
            if (flickerCountDown < kSTARS_STARTS_FLICKERING_TIMELEFT) {
                MakeStarsFlicker();
                currentLevel->MultiplierMode = MultiplierMode::Ending;
            }
            break;
        case MultiplierMode::Ending:
            flickerCountDown -= deltaSeconds;
            // Tested before the fast flicker, so a long frame that uses up the remaining time ends
            // the bonus straight from Ending.
            if (flickerCountDown < 0.0f) {
                currentLevel->MultiplierMode = MultiplierMode::Over;
                EndStars();
            } else if (flickerCountDown < kSTARS_STARTS_FLICKERING_FAST_TIMELEFT) {
                MakeStarsFastFlicker();
                currentLevel->MultiplierMode = MultiplierMode::EndingVerySoon;
            }
            break;
        case MultiplierMode::EndingVerySoon:
            flickerCountDown -= deltaSeconds;
            if (flickerCountDown < 0.0f) {
                currentLevel->MultiplierMode = MultiplierMode::Over;
                EndStars();
            }
            break;
        case MultiplierMode::None:
        case MultiplierMode::Over: break;
    }
}

void gamecontroller::MakeStarsFlicker() {
    for (GameObject* star : multipliers) {
        if (auto* animator = star->GetComponent<Animator>()) {
            animator->enabled = true;
            animator->SetTrigger("FlickerTrigger");
        }
    }
}

void gamecontroller::MakeStarsFastFlicker() {
    for (GameObject* star : multipliers) {
        if (auto* animator = star->GetComponent<Animator>()) {
            animator->enabled = true;
            animator->SetTrigger("FlickerFastTrigger");
        }
    }
}

void gamecontroller::EndStars() {
    for (GameObject* star : multipliers) {
        Log("END STAR");
        auto* animator = star->GetComponent<Animator>();
        // A star without an animator is passed over whole: its colour stays and no particles play.
        if (!animator) continue;
        animator->enabled = false;
        if (auto* sprite = star->GetComponent<SpriteRenderer>()) sprite->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        if (GameObject* particles = star->Find("EndParticles")) {
            if (auto* system = particles->GetComponent<ParticleSystem>()) system->Play();
        }
    }
    PlayStarsEnded();
}

void gamecontroller::PlayStarsEnded() { PlayClip(starsEndedAudio, 0.8f); }

}  // namespace wordfill
