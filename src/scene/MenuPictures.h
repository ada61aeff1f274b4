#pragma once

#include "engine/Picture.h"

namespace wordfill {

// The pictures of the settings menu, the coin shop, the rewards overview and the how-to-play page.
struct MenuPictures {
    PicturePtr backdrop;       // MenuBackground: a soft full-screen sky behind a menu that hides the game
    PicturePtr panel;          // the card of the settings menu and the shop
    PicturePtr smallPanel;     // the accessibility page's card, drawn at its own height
    PicturePtr closeButton;    // a round button with a cross
    PicturePtr rowButton;      // a pressable row of the settings menu
    PicturePtr rowPlate;       // a flat row that is not pressable (the sound and music rows)
    PicturePtr toggleOn;       // the switch pictures of the sound and music rows
    PicturePtr toggleOff;
    PicturePtr soundIcon;
    PicturePtr musicIcon;
    PicturePtr howToPlayIcon;
    PicturePtr shopIcon;
    PicturePtr rewardsIcon;
    PicturePtr accessibilityIcon;    // a figure with open arms: the accessibility row and page
    PicturePtr tapIcon;              // a fingertip's ring: the tap-to-place row
    PicturePtr vibrationIcon;        // a phone between two waves: the vibration row
    PicturePtr shapesIcon;           // a star and a check: the shape cues row
    PicturePtr calmIcon;             // two slow waves: the calm motion row
    PicturePtr textSizeIcon;         // a small and a large A: the larger-text row
    PicturePtr videoButton;          // the shop's video offer
    PicturePtr videoButtonDisabled;  // the same while no video is ready
    PicturePtr videoIcon;            // the in-game video badge: a play triangle on a disc
    PicturePtr videoIconUnavailable; // the same while no video is ready
    PicturePtr priceRibbon;    // the plate under the hint price line
};

MenuPictures MakeMenuPictures();

// Where the card drawn in `panel` lies in its picture: 24 of its 920 units in from either side and
// 16 of its 1300 below the top, with corners of 64 units' radius.
constexpr float kPanelSideInset = 24.0f;
constexpr float kPanelTopInset = 16.0f;
constexpr float kPanelCornerRadius = 64.0f;
constexpr float kPanelPictureWidth = 920.0f;
constexpr float kPanelPictureHeight = 1300.0f;
// The accessibility page's seven rows; its card is drawn at this height so that its head band
// keeps the height it has on the other cards instead of growing with a stretched picture.
constexpr float kAccessibilityCardHeight = 1564.0f;

}  // namespace wordfill
