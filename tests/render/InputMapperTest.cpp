/*
 * SDL events built by hand go through an SdlInputMapper, and the tests check the type, position
 * and key of what comes out, with no window opened. An event the game has no use for gives an
 * empty optional. Each test keeps one mapper throughout, and the mapper remembers the pointer that
 * is down, so the order of the Map calls matters: a release counts only after its press.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlInputMapper.h"

namespace wordfill {
namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// Unlike mouse positions, which are in window points, SDL gives finger positions as fractions of
// the window from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class InputMapperTest : public ::testing::Test {
  protected:
    // The scale factors must agree with the viewport: 800 / 400 and 1200 / 600 are both 2 drawable
    // pixels per window point. The window size is needed to turn finger fractions into points.
    std::optional<InputEvent> Map(const SDL_Event& e) {
        return mapper.Map(e, viewport, 2.0f, 2.0f, 400, 600);
    }

    SdlInputMapper mapper;
    // A 1080 × 1920 screen shown at 0.625 in an 800 × 1200 drawable (a HiDPI 400 × 600 window),
    // with 62.5-pixel bars left and right.
    Viewport viewport = Viewport::Fit(1080, 1920, 800, 1200);
};

TEST_F(InputMapperTest, MouseMapsFromWindowPointsToScreenPixels) {
    const auto down = Map(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 300));
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    // Window point (200, 300) is drawable pixel (400, 600): the middle of the shown screen.
    EXPECT_NEAR(down->position.x, 540.0f, 0.01f);
    // The side bar comes off before the scale is undone: (400 - 62.5) / 0.625 = 540 across. There
    // is no bar above, so 600 / 0.625 = 960 down.
    EXPECT_NEAR(down->position.y, 960.0f, 0.01f);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 210;
    move.motion.y = 300;
    // The same motion can be mapped repeatedly, since a move does not end the press that the
    // release below relies on.
    ASSERT_TRUE(Map(move).has_value());
    EXPECT_EQ(Map(move)->type, InputEvent::Type::PointerMove);
    EXPECT_EQ(Map(MouseButton(SDL_MOUSEBUTTONUP, 210, 300))->type, InputEvent::Type::PointerUp);
}

TEST_F(InputMapperTest, OtherButtonsTouchMadeMiceAndDoubleReleasesAreIgnored) {
    EXPECT_FALSE(Map(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)).has_value());
    // SDL can also report a touch as a mouse event under this id; accepting it would count one
    // touch twice.
    EXPECT_FALSE(
        Map(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).has_value());
    EXPECT_FALSE(Map(MouseButton(SDL_MOUSEBUTTONUP, 10, 10)).has_value());  // never went down
}

TEST_F(InputMapperTest, FirstFingerIsThePointerAndOthersAreIgnored) {
    const auto down = Map(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    EXPECT_NEAR(down->position.x, 540.0f, 0.01f);  // the middle of the window is the middle of the screen
    EXPECT_NEAR(down->position.y, 960.0f, 0.01f);
    // Finger 5 is still down here. Finger 6 must neither take over the pointer nor, by lifting,
    // end finger 5's press, which the next move and release confirm.
    EXPECT_FALSE(Map(Finger(SDL_FINGERDOWN, 6, 0.2f, 0.2f)).has_value());
    EXPECT_FALSE(Map(Finger(SDL_FINGERMOTION, 6, 0.3f, 0.2f)).has_value());
    EXPECT_FALSE(Map(Finger(SDL_FINGERUP, 6, 0.3f, 0.2f)).has_value());
    EXPECT_EQ(Map(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.6f))->type, InputEvent::Type::PointerMove);
    EXPECT_EQ(Map(Finger(SDL_FINGERUP, 5, 0.5f, 0.6f))->type, InputEvent::Type::PointerUp);
    // A finger can press again after the first one lifted.
    EXPECT_EQ(Map(Finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f))->type, InputEvent::Type::PointerDown);
}

TEST_F(InputMapperTest, EscapeAndAndroidBackAreTheBackKey) {
    EXPECT_EQ(Map(Key(SDLK_ESCAPE))->type, InputEvent::Type::Back);
    EXPECT_EQ(Map(Key(SDLK_AC_BACK))->type, InputEvent::Type::Back);
    EXPECT_FALSE(Map(Key(SDLK_ESCAPE, 1)).has_value());  // a held key repeats: one back only
    EXPECT_EQ(Map(Key(SDLK_SPACE))->type, InputEvent::Type::KeyDown)
        << "space presses the focus, it is no back key";
    EXPECT_FALSE(Map(Key(SDLK_a)).has_value());
}

TEST_F(InputMapperTest, TheFocusKeysAreReportedOncePerPress) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        FocusKey expected;
        bool shift;
    };
    // Tab comes twice with no key release between, so a fresh press is told from a held one by the
    // event's repeat field, not by remembered keys. Shift changes only the flag, and both Enter
    // keys give the same focus key.
    for (const Case& c :
         {Case{SDLK_TAB, KMOD_NONE, FocusKey::Tab, false}, Case{SDLK_TAB, KMOD_LSHIFT, FocusKey::Tab, true},
          Case{SDLK_LEFT, KMOD_NONE, FocusKey::Left, false},
          Case{SDLK_RIGHT, KMOD_NONE, FocusKey::Right, false}, Case{SDLK_UP, KMOD_NONE, FocusKey::Up, false},
          Case{SDLK_DOWN, KMOD_NONE, FocusKey::Down, false},
          Case{SDLK_RETURN, KMOD_NONE, FocusKey::Enter, false},
          Case{SDLK_KP_ENTER, KMOD_NONE, FocusKey::Enter, false},
          Case{SDLK_SPACE, KMOD_NONE, FocusKey::Space, false}}) {
        SDL_Event e = Key(c.key);
        e.key.keysym.mod = c.mod;
        const auto mapped = Map(e);
        ASSERT_TRUE(mapped.has_value()) << c.key;
        EXPECT_EQ(mapped->type, InputEvent::Type::KeyDown) << c.key;
        EXPECT_EQ(mapped->key.key, c.expected) << c.key;
        EXPECT_EQ(mapped->key.shift, c.shift) << c.key;
        EXPECT_FALSE(Map(Key(c.key, 1)).has_value())
            << c.key << ": a held key's repeats are not more presses";
    }
}

}  // namespace
}  // namespace wordfill
