#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace wordfill {

class GameObject;
class Scene;
class gamecontroller;
struct MenuPictures;
struct GamePictures;

// The how-to-play screen's pages: drag a tile, a completed word locks, the hint, the star bonus,
// medals and coins. Each page has a picture drawn by code and a short text from the tables (the
// first page's text is the "howtoplaydescription" label). The back and next buttons
// ("HowToPlayBackButton", "HowToPlayNextButton") and a swipe across the card turn them; the screen
// opens on the first page every time.
class HowToPlayPages : public Cloneable<HowToPlayPages, Behaviour> {
  public:
    static constexpr int kPages = 5;
    // A swipe turns the page when the finger travels this share of the card's width sideways.
    static constexpr float kSwipeShare = 0.18f;

    std::array<GameObject*, kPages> pages{};
    std::array<GameObject*, kPages> texts{};  // texts[0] is the controller's TutorialMenuDescription
    std::array<GameObject*, kPages> dots{};
    std::array<GameObject*, kPages> pictures{};
    GameObject* backButton = nullptr;
    GameObject* nextButton = nullptr;
    GameObject* backText = nullptr;
    GameObject* nextText = nullptr;

    void OnActivated() override;
    void LateUpdate(float deltaSeconds) override;

    void ShowPage(int page);
    void Next() { ShowPage(page_ + 1); }
    void Back() { ShowPage(page_ - 1); }
    int Page() const { return page_; }

  private:
    // At a larger text size the pages' pictures give way to their texts: smaller, and gone at
    // 150 %, the text taking the room from under the title to the page dots.
    void FitPicturesToTextSize();

    int page_ = 0;
    float laidOutGrowth_ = 1.0f;
    bool swiping_ = false;
    Vec2 swipeStart_{};
};

// Fills the how-to-play card with its pages, buttons and page dots.
HowToPlayPages& BuildHowToPlayPages(Scene& scene, GameObject& card, GameObject& firstPageText,
                                    const MenuPictures& pictures);

}  // namespace wordfill
