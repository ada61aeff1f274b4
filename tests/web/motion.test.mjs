// The browser's wish for less motion: with prefers-reduced-motion set and no choice of the player's
// stored, the game plays calm motion, follows the wish as it changes and never stores it; a stored
// choice of the player wins over it.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { launchBrowser, openGame, probe, serveSite, waitForState } from "./support.mjs";

const reduce = [{ name: "prefers-reduced-motion", value: "reduce" }];
const noPreference = [{ name: "prefers-reduced-motion", value: "no-preference" }];

// The game's keys in the page's storage that name calm motion (none while only the wish speaks).
async function storedCalmKeys(page) {
  return page.evaluate(() => Object.keys(localStorage).filter((key) => key.includes("calmmotion") ||
    (localStorage.getItem(key) || "").includes("calmmotion")));
}

describe("calm motion in the browser", { concurrency: false }, () => {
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

  test("prefers-reduced-motion turns calm motion on without storing it, live and after a reload", async () => {
    game = await openGame(browser, server.url);
    const { page } = game;
    await page.emulateMediaFeatures(noPreference);
    await waitForState(page, (s) => s.waitingForPlay, "the start screen");
    let state = await probe(page);
    assert.equal(state.calmMotion, false, "no wish, no calm motion");

    await page.emulateMediaFeatures(reduce);
    state = await waitForState(page, (s) => s.calmMotion, "calm motion after the wish");
    assert.equal(state.calmMotionStored, false, "the wish is not stored");

    // A new start of the page with the wish already there.
    await page.reload({ waitUntil: "load" });
    state = await waitForState(page, (s) => s.waitingForPlay, "the start screen after the reload");
    assert.equal(state.calmMotion, true, "calm from the first frames");
    assert.equal(state.calmMotionStored, false);
    assert.deepEqual(await storedCalmKeys(page), [], "nothing about calm motion in the page's storage");

    await page.emulateMediaFeatures(noPreference);
    state = await waitForState(page, (s) => !s.calmMotion, "calm motion off when the wish goes");
    assert.equal(state.calmMotionStored, false);
    assert.deepEqual(game.errors, []);
  });
});
