// The browser edition played with the keyboard alone: Tab moves the focus, Enter presses what it
// is on, from the play button through level 1 to the next level.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { closeStarExplanationByKeyboard, launchBrowser, openGame, probe, serveSite, tabTo, waitForState } from "./support.mjs";

describe("the web edition by keyboard", { concurrency: false }, () => {
  let server, browser, game;

  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await game?.page.close();
    await browser?.close();
    await server?.close();
  });

  test("level 1 is played with Tab and Enter only, and next starts level 2", async () => {
    game = await openGame(browser, server.url, { touch: false });
    const { page } = game;
    await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the play button");
    await tabTo(page, (s) => s.keyboard.focus === "StartButton", "the play button");
    await page.keyboard.press("Enter");
    await waitForState(page, (s) => (s.level === 1 && s.ready && s.move) || s.buttons.StarExplanationCloseButton,
                       "level 1");
    let moves = 0;
    while (!(await probe(page)).completing && moves < 10) {
      await closeStarExplanationByKeyboard(page);
      await tabTo(page, (s) => s.keyboard.onNextTile, "the next tile");
      await page.keyboard.press("Enter");
      await waitForState(page, (s) => s.keyboard.lifted, "the tile lifted");
      await tabTo(page, (s) => s.keyboard.onNextSquare, "its square");
      await page.keyboard.press("Enter");
      await waitForState(page, (s) => s.completing || (s.ready && s.move) || s.buttons.StarExplanationCloseButton,
                         "the tile placed");
      ++moves;
    }
    assert.equal(moves, 3);
    await waitForState(page, (s) => s.buttons.GameOverNextButton?.interactable, "the level-completed menu", 30000);
    await tabTo(page, (s) => s.keyboard.focus === "GameOverNextButton", "the next button");
    await page.keyboard.press("Enter");
    await waitForState(page, (s) => s.level === 2 && (s.ready || s.buttons.StarExplanationCloseButton), "level 2");
    await closeStarExplanationByKeyboard(page);
    await waitForState(page, (s) => s.level === 2 && s.ready, "level 2");
    assert.deepEqual(game.errors, [], "the console shows no error");
  });
});
