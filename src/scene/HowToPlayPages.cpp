/*
 * Builds the how-to-play card as five stacked layers, each with a code-drawn picture and a text,
 * and keeps one of them active. The buttons, a swipe and reopening the card all end in ShowPage,
 * the one place where the page number changes; it refreshes the texts, dots and buttons together.
 * Each frame LateUpdate first refits pictures and texts to the current text size, then reads the
 * swipe. The builder has to store all object pointers in the component before its first ShowPage
 * call, since null entries are silently skipped.
 */
#include "scene/HowToPlayPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UILabel.h"
#include "scene/MenuPictures.h"
#include "scene/PictureDrawing.h"
#include "scene/SceneBuilding.h"
#include "scene/ScenePalette.h"
#include "ui/LocalizationHelper.h"

namespace wordfill {

using namespace drawing;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr float kPictureWidth = 495.0f;
constexpr float kPictureHeight = 330.0f;
// Sheet units from the card's top: the picture's upper edge, and the text's box under it (a gap
// below the picture) down to its lower edge above the page dots.
constexpr float kPictureTop = -225.0f;
// Sheet positions are negative downwards from the card's top, so at normal size the text box runs
// from -225 - 330 - 15 = -570 down to kTextBottom at -1010, 440 units high.
constexpr float kTextGap = 15.0f;
constexpr float kTextBottom = -1010.0f;
constexpr float kTextWidth = 940.0f;
constexpr float kPageTextSize = 44.0f;
// The texts of pages 2 to 5; page 1 shows the "howtoplaydescription" label.
constexpr const char* kPageKeys[HowToPlayPages::kPages] = {nullptr, "howtoplaylocks", "howtoplayhint",
                                                           "starbonusexplanation", "howtoplaymedals"};

constexpr uint32_t kSquare = 0x3F4970;
constexpr uint32_t kTileTop = 0xFFD59A;
constexpr uint32_t kTileBottom = 0xF5A54A;
constexpr uint32_t kGreenTop = 0x7FD88F;
constexpr uint32_t kGreenBottom = 0x3FAE5B;
constexpr uint32_t kGold = 0xFFC629;

void Square(Painter& p, DrawRect r, uint32_t top, uint32_t bottom) {
    p.Fill(Path::RoundedRect(r, r.width * 0.18f), Vertical(r, Hex(top), Hex(bottom)));
}

// Drag a tile: a loose tile below, its way up to the empty square that wants it, a fingertip on it.
void DrawDrag(Painter& p, float, float) {
    for (int i = 0; i < 3; ++i) Square(p, {150.0f + 110.0f * float(i), 40.0f, 96.0f, 96.0f}, 0xDDE2EE, 0xC3CADC);
    // Adding 0x080808 lightens each colour channel by 8 (0x3F4970 becomes 0x475178) for a faint
    // gradient; no channel of kSquare overflows into its neighbour.
    Square(p, {150.0f + 330.0f, 40.0f, 96.0f, 96.0f}, kSquare + 0x080808, kSquare);
    // The dots run from inside the loose tile towards the empty square. t stops at 5/6, so the
    // last dot is near (453, 145), just under the square's lower edge at 136. The tile is drawn
    // afterwards and hides the first dot.
    for (int i = 0; i < 6; ++i) {
        const float t = float(i) / 6.0f;
        p.Fill(Path::Circle({170.0f + 340.0f * t, 270.0f - 150.0f * t}, 7.0f), Hex(0x8E97B8));
    }
    Square(p, {110.0f, 250.0f, 110.0f, 110.0f}, kTileTop, kTileBottom);
    p.Fill(Path::Circle({190.0f, 330.0f}, 34.0f), Hex(0xFFFFFF, 0.75f));
    p.Fill(Path::Ring({190.0f, 330.0f}, 34.0f, 28.0f), Hex(0x6B7392));
}

// A completed word: its row turns green and locks.
void DrawLocked(Painter& p, float, float) {
    for (int i = 0; i < 4; ++i) Square(p, {70.0f + 120.0f * float(i), 130.0f, 104.0f, 104.0f}, kGreenTop, kGreenBottom);
    // Drawn after the row so that the badge lies over the last square's upper right corner at
    // (534, 130).
    p.Fill(Path::Circle({520.0f, 120.0f}, 40.0f), Hex(0xFFFFFF));
    p.Fill(Path::Line({500.0f, 122.0f}, {514.0f, 136.0f}, 9.0f), Hex(0x2FA84F));
    p.Fill(Path::Line({514.0f, 136.0f}, {542.0f, 104.0f}, 9.0f), Hex(0x2FA84F));
}

// The hint: the lamp button, and an empty square showing its letter faintly.
void DrawHint(Painter& p, float, float) {
    p.Fill(Path::Circle({170.0f, 200.0f}, 96.0f), Hex(0xFFFFFF));
    // The gradient's box is the circle's bounding box: 170 - 84 = 86, 200 - 84 = 116, and 168
    // across. Change it along with the centre or radius. The white disc beneath leaves a rim 12
    // wide.
    p.Fill(Path::Circle({170.0f, 200.0f}, 84.0f), Vertical({86.0f, 116.0f, 168.0f, 168.0f}, Hex(0xA58BFF), Hex(0x6A4FE0)));
    p.Fill(Path::Circle({170.0f, 185.0f}, 34.0f), Hex(0xFFE066));
    p.Fill(Path::RoundedRect({152.0f, 218.0f, 36.0f, 26.0f}, 6.0f), Hex(0xD8DCE8));
    for (int i = 0; i < 5; ++i) {
        p.Fill(Path::Circle({290.0f + 24.0f * float(i), 200.0f}, 5.0f), Hex(0x8E97B8));
    }
    Square(p, {420.0f, 140.0f, 120.0f, 120.0f}, 0xCFC4FF, 0xB3A4F5);
}

// The star bonus: stars on the starred row, with the bar that empties under it.
void DrawStars(Painter& p, float w, float) {
    for (int i = 0; i < 4; ++i) {
        const DrawRect r{60.0f + 124.0f * float(i), 110.0f, 108.0f, 108.0f};
        Square(p, r, kSquare + 0x080808, kSquare);
        p.Fill(Path::Star({r.x + r.width / 2.0f, r.y + r.height / 2.0f}, 5, 38.0f, 16.0f), Hex(kGold));
    }
    // With w = 600 the bar spans 60 to 540, exactly the width of the four squares above (60 + 3 *
    // 124 + 108 = 540). The gold part covers 65 % of it, 312 units.
    p.Fill(Path::RoundedRect({60.0f, 246.0f, w - 120.0f, 18.0f}, 9.0f), Hex(0x3F4970, 0.25f));
    p.Fill(Path::RoundedRect({60.0f, 246.0f, (w - 120.0f) * 0.65f, 18.0f}, 9.0f), Hex(kGold));
}

// Medals and coins: a medal on its ribbon beside a small pile of coins.
void DrawMedals(Painter& p, float, float) {
    // Both ribbons come before the medal, whose disc covers their lower ends at y = 170.
    p.Fill(Path::Polygon({{150.0f, 60.0f}, {190.0f, 60.0f}, {225.0f, 170.0f}, {185.0f, 170.0f}}), Hex(0x3D6FD6));
    p.Fill(Path::Polygon({{290.0f, 60.0f}, {250.0f, 60.0f}, {215.0f, 170.0f}, {255.0f, 170.0f}}), Hex(0x2F58B0));
    p.Fill(Path::Circle({220.0f, 240.0f}, 88.0f), Vertical({132.0f, 152.0f, 176.0f, 176.0f}, Hex(0xE7A66B), Hex(0xB06A34)));
    p.Fill(Path::Star({220.0f, 240.0f}, 5, 44.0f, 19.0f), Hex(0xFFE2B0));
    // The coins are drawn from the bottom up, at (420, 300), (460, 246) and (420, 192), so each
    // overlaps the one below; i % 2 shifts the middle one sideways.
    for (int i = 0; i < 3; ++i) {
        const Point c{420.0f + 40.0f * float(i % 2), 300.0f - 54.0f * float(i)};
        p.Fill(Path::Circle(c, 50.0f), Vertical({c.x - 50.0f, c.y - 50.0f, 100.0f, 100.0f}, Hex(0xFFD54A), Hex(0xE8A317)));
        p.Fill(Path::Star(c, 5, 24.0f, 10.0f), Hex(0xFFF3C4));
    }
}

PicturePtr PagePicture(int page) {
    using Draw = void (*)(Painter&, float, float);
    // Indexed by page from 0, so the order must match kPageKeys. The page is not range-checked
    // here. The functions draw at fixed coordinates in a 600 by 400 space, which has the same 3:2
    // shape as the 495 by 330 picture.
    static constexpr Draw kDraw[HowToPlayPages::kPages] = {DrawDrag, DrawLocked, DrawHint, DrawStars, DrawMedals};
    return MakePicture("wf.howtoplay.page" + std::to_string(page + 1), kPictureWidth, kPictureHeight, 600.0f,
                       400.0f, kDraw[page]);
}

PicturePtr ButtonPicture(const char* key, uint32_t top, uint32_t bottom) {
    return MakePicture(key, 380.0f, 184.0f, 380.0f, 184.0f, [top, bottom](Painter& p, float w, float h) {
        // The body leaves 6 units free at the top and sides but 14 at the bottom, which is the
        // room for the shadow.
        const DrawRect body{6, 6, w - 12, h - 20};
        const Path shape = Path::RoundedRect(body, 64.0f);
        p.DropShadow(shape, {{0, 6}, 8, {0.2f, 0.2f, 0.4f, 0.3f}});
        p.Fill(shape, Vertical(body, Hex(top), Hex(bottom)));
    });
}

PicturePtr DotPicture() {
    // Drawn in white so that the colour ShowPage gives the image decides how the dot looks.
    return MakePicture("wf.howtoplay.dot", 26.0f, 26.0f, 26.0f, 26.0f,
                       [](Painter& p, float w, float h) { p.Fill(Path::Circle({w / 2, h / 2}, w / 2 - 1), Hex(0xFFFFFF)); });
}

void SetLabel(GameObject* object, const std::string& text) {
    if (auto* label = object ? object->GetComponent<UILabel>() : nullptr) label->text = text;
}

}  // namespace

void HowToPlayPages::OnActivated() { ShowPage(0); }

void HowToPlayPages::ShowPage(int page) {
    // Out-of-range pages are ignored, not wrapped, so Next on the last page and Back on the first
    // change nothing and callers need no check of their own.
    if (page < 0 || page >= kPages) return;
    page_ = page;
    const auto& table = LocalizationHelper::Instance();
    for (int i = 0; i < kPages; ++i) {
        if (pages[size_t(i)]) pages[size_t(i)]->SetActive(i == page);
        // All pages' texts are looked up again on each call, so a changed language shows at the
        // next turn or reopening. Page 1 has a null key and its text is left alone.
        if (kPageKeys[i]) SetLabel(texts[size_t(i)], table.Translate(kPageKeys[i]));
        if (auto* dot = dots[size_t(i)] ? dots[size_t(i)]->GetComponent<UIImage>() : nullptr) {
            dot->color = i == page ? Color{0.96f, 0.58f, 0.12f, 1.0f} : Color{0.55f, 0.59f, 0.72f, 0.6f};
        }
    }
    SetLabel(backText, table.TranslateUpper("back"));
    SetLabel(nextText, table.TranslateUpper("next"));
    if (backButton) backButton->SetActive(page > 0);
    if (nextButton) nextButton->SetActive(page < kPages - 1);
}

void HowToPlayPages::FitPicturesToTextSize() {
    // The first page's label is the measure for every page: its font size over the normal size
    // gives the growth.
    const auto* label = texts[0] ? texts[0]->GetComponent<UILabel>() : nullptr;
    if (!label) return;
    const float growth = label->fontSize / (kPageTextSize * build::kSheetToCanvas);
    // At normal size the builder's layout already fits, so nothing is done. The remembered growth
    // lets one more pass through when the text returns to normal, which restores the full
    // pictures.
    if (growth == 1.0f && laidOutGrowth_ == 1.0f) return;
    laidOutGrowth_ = growth;
    // The picture loses twice the share that the text gains. At growth 1.25 the share is 0.5: the
    // picture is 165 high, the text starts at -405 and gets 605 units. At 1.5 the share is 0, the
    // picture is hidden and the text gets 770. Text below normal size clamps to a full picture.
    const float share = std::clamp(1.0f - (growth - 1.0f) * 2.0f, 0.0f, 1.0f);
    const float pictureHeight = kPictureHeight * share;
    const float textTop = kPictureTop - pictureHeight - kTextGap;
    for (int i = 0; i < kPages; ++i) {
        if (GameObject* picture = pictures[size_t(i)]) {
            if (auto* rect = picture->GetComponent<RectTransform>()) {
                rect->sizeDelta = build::Sheet({kPictureWidth * share, pictureHeight});
                rect->anchoredPosition = build::Sheet({0.0f, kPictureTop - pictureHeight / 2.0f});
            }
            picture->SetActive(share > 0.0f);
        }
        if (auto* rect = texts[size_t(i)] ? texts[size_t(i)]->GetComponent<RectTransform>() : nullptr) {
            rect->sizeDelta = build::Sheet({kTextWidth, textTop - kTextBottom});
            rect->anchoredPosition = build::Sheet({0.0f, (textTop + kTextBottom) / 2.0f});
        }
    }
}

void HowToPlayPages::LateUpdate(float) {
    FitPicturesToTextSize();
    // The card takes the press as a UI element, so the swipe is read from the raw pointer.
    const PointerInput& pointer = scene().Input().rawPointer;
    const Rect card = ScreenRectOf(gameObject());
    if (pointer.wentDown) {
        // Only a press that begins on the card can become a swipe; the release may happen
        // anywhere.
        swiping_ = card.Contains(pointer.position);
        swipeStart_ = pointer.position;
    }
    if (!pointer.wentUp || !swiping_) return;
    swiping_ = false;
    const float dx = pointer.position.x - swipeStart_.x;
    const float dy = pointer.position.y - swipeStart_.y;
    // The travel must be long enough and at least as much sideways as up or down. On a card 1000
    // wide, 180 is the least that turns a page. A finger moving left brings the next page.
    if (std::fabs(dx) < kSwipeShare * card.width || std::fabs(dx) < std::fabs(dy)) return;
    if (dx < 0.0f) {
        Next();
    } else {
        Back();
    }
}

HowToPlayPages& BuildHowToPlayPages(Scene& scene, GameObject& card, GameObject& firstPageText, const MenuPictures&) {
    auto& pagesComponent = card.AddComponent<HowToPlayPages>();
    for (int i = 0; i < HowToPlayPages::kPages; ++i) {
        GameObject& page = build::Stretch(scene, card, "HowToPlayPage" + std::to_string(i + 1));
        GameObject& picture = build::Element(scene, page, "HowToPlayPicture" + std::to_string(i + 1), kTop,
                                             {0.0f, kPictureTop - kPictureHeight / 2.0f},
                                             {kPictureWidth, kPictureHeight});
        pagesComponent.pictures[size_t(i)] = &picture;
        build::Image(picture, PagePicture(i)).preserveAspect = true;
        GameObject* text = &firstPageText;
        if (i == 0) {
            firstPageText.SetParent(&page, false);
        } else {
            // The same box as FitPicturesToTextSize computes at growth 1, centred at -790. The two
            // must agree, because that method leaves the normal size untouched.
            text = &build::Element(scene, page, "HowToPlayText" + std::to_string(i + 1), kTop,
                                   {0.0f, (kTextBottom + kPictureTop - kPictureHeight - kTextGap) / 2.0f},
                                   {kTextWidth, kPictureTop - kPictureHeight - kTextGap - kTextBottom});
            build::Label(*text, "", kPageTextSize, palette::kInk, false).lineSpacing = 1.1f;
        }
        pagesComponent.pages[size_t(i)] = &page;
        pagesComponent.texts[size_t(i)] = text;
        // Dots belong to the card, not to a page, so they stay visible when pages change. i - 2
        // centres five of them, from -80 to 80; another page count needs another middle.
        GameObject& dot = build::Element(scene, card, "HowToPlayDot" + std::to_string(i + 1), kBottom,
                                         {40.0f * float(i - 2), 272.0f}, {26.0f, 26.0f});
        build::Image(dot, DotPicture());
        pagesComponent.dots[size_t(i)] = &dot;
    }
    // The button callbacks keep this pointer, so the component has to live as long as the buttons.
    HowToPlayPages* pages = &pagesComponent;
    GameObject& back = build::Element(scene, card, "HowToPlayBackButton", kBottom, {-230.0f, 135.0f}, {380.0f, 184.0f});
    build::Image(back, ButtonPicture("wf.howtoplay.back", 0xB9BED0, 0x9298B0), Color::White(), true);
    back.AddComponent<UIButton>([pages] { pages->Back(); });
    GameObject& backText = build::Element(scene, back, "HowToPlayBackButtonText", {0.5f, 0.5f}, {0.0f, 6.0f},
                                          {340.0f, 110.0f});
    build::Label(backText, "", 50.0f, palette::kOnButton, true).wrap = false;
    GameObject& next = build::Element(scene, card, "HowToPlayNextButton", kBottom, {230.0f, 135.0f}, {380.0f, 184.0f});
    build::Image(next, ButtonPicture("wf.howtoplay.next", 0xFFB347, 0xF28A12), Color::White(), true);
    next.AddComponent<UIButton>([pages] { pages->Next(); });
    GameObject& nextText = build::Element(scene, next, "HowToPlayNextButtonText", {0.5f, 0.5f}, {0.0f, 6.0f},
                                          {340.0f, 110.0f});
    build::Label(nextText, "", 50.0f, palette::kOnButton, true).wrap = false;
    pagesComponent.backButton = &back;
    pagesComponent.nextButton = &next;
    pagesComponent.backText = &backText;
    pagesComponent.nextText = &nextText;
    // Runs last because it needs the stored pointers: it fills the labels created empty, hides the
    // other four pages and the back button.
    pagesComponent.ShowPage(0);
    return pagesComponent;
}

}  // namespace wordfill
