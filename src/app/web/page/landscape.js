// A phone held sideways: the game's portrait box would be too small to take a finger, so the game
// pauses under a "turn your phone" card until the phone is upright again. Desktop windows (a
// mouse) and large tablets keep the box.
(function () {
  "use strict";
  const page = window.WordfillPage;
  // Loose tiles smaller than this (CSS pixels) are too small for a fingertip.
  const kSmallestTileCss = 44;
  let covered = false;

  const tooSmallForFingers = () => {
    if (!window.matchMedia || !window.matchMedia("(pointer: coarse)").matches) return false;
    const w = window.innerWidth, h = window.innerHeight;
    if (w <= h) return false;
    const boxWidth = Module._wordfill_web_portrait_width(w, h);
    return boxWidth * Module._wordfill_web_loose_tile_share() < kSmallestTileCss;
  };
  const check = () => {
    const cover = tooSmallForFingers();
    if (cover === covered) return;
    covered = cover;
    Module._wordfill_web_set_covered(cover ? 1 : 0);
    if (cover) {
      page.log("page: a phone held sideways; the game pauses until it is upright");
      page.showCard("wordfill-turn", page.text("turnTitle"), page.text("turnText"));
    } else {
      page.hideCard("wordfill-turn");
    }
  };
  // Called once the game draws.
  page.watchLandscape = () => {
    check();
    window.addEventListener("resize", check);
    window.addEventListener("orientationchange", check);
  };
})();
