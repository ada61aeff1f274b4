// The browser edition under a screen reader: the off-screen mirror of labelled buttons and the
// polite live region, checked with axe-core (no critical or serious violation on the start screen,
// in a level, in the settings), pressed as a screen reader presses them, and read while level 1 is
// played with the keyboard alone.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { AxePuppeteer } from "@axe-core/puppeteer";
import {
  closeStarExplanationByKeyboard, launchBrowser, openGame, probe, serveSite, tabTo, waitForLevel, waitForState,
} from "./support.mjs";

// The mirror's buttons as [id, label, aria-pressed].
async function mirror(page) {
  return page.$$eval("#wordfill-controls button", (buttons) =>
    buttons.map((b) => [b.dataset.id, b.textContent, b.getAttribute("aria-pressed")]));
}

async function waitForMirror(page, condition, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let last = [];
  while (Date.now() < end) {
    last = await mirror(page);
    if (condition(last)) return last;
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`timed out waiting for ${what}; the mirror: ${JSON.stringify(last)}`);
}

const has = (id) => (buttons) => buttons.some(([buttonId]) => buttonId === id);

// A screen reader's press: the button's click, as assistive technology sends it.
async function pressInMirror(page, id) {
  await waitForMirror(page, has(id), `the mirror's ${id}`);
  await page.$eval(`#wordfill-controls button[data-id="${id}"]`, (button) => button.click());
}

// Every text the live region took, in order (watched from the page itself).
async function watchLiveRegion(page) {
  await page.evaluate(() => {
    window.wordfillSaid = [];
    const region = document.getElementById("wordfill-announce");
    new MutationObserver(() => window.wordfillSaid.push(region.textContent.trim()))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}

const said = (page) => page.evaluate(() => window.wordfillSaid);

// The first text from the `from`th on that matches `pattern`.
async function waitForSaid(page, pattern, what, { from = 0, timeout = 20000 } = {}) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const texts = (await said(page)).slice(from);
    const found = texts.find((text) => pattern.test(text));
    if (found) return found;
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`the live region never said ${what}; it said: ${JSON.stringify(await said(page))}`);
}

async function seriousViolations(page) {
  const results = await new AxePuppeteer(page).analyze();
  return results.violations
    .filter((v) => v.impact === "critical" || v.impact === "serious")
    .map((v) => `${v.id} (${v.impact}): ${v.help} at ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

describe("the web edition with a screen reader", { concurrency: false }, () => {
  let server, browser;

  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test("axe finds nothing critical or serious on the start screen, in a level and in the settings", async () => {
    const game = await openGame(browser, server.url);
    const { page } = game;
    try {
      await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the play button");
      const start = await waitForMirror(page, has("StartButton"), "the play button in the mirror");
      assert.deepEqual(start.find(([id]) => id === "StartButton"), ["StartButton", "играть", null]);
      assert.equal(await page.$eval("#wordfill-reader", (e) => e.lang), "ru");
      assert.deepEqual(await seriousViolations(page), [], "the start screen");

      // Nothing changes on a still screen: the mirror's DOM is left alone.
      const mutations = await page.evaluate(() => new Promise((done) => {
        let count = 0;
        const observer = new MutationObserver((records) => { count += records.length; });
        observer.observe(document.getElementById("wordfill-reader"), { subtree: true, childList: true, characterData: true, attributes: true });
        setTimeout(() => { observer.disconnect(); done(count); }, 1500);
      }));
      assert.equal(mutations, 0, "a still start screen writes nothing into the mirror");

      await pressInMirror(page, "StartButton");
      await waitForLevel(page, 1, "level 1 started by the mirror's play button", 30000);
      // The one-time star bonus card may come 0.3 s into the level: its button alone is offered
      // then, and the mirror's press closes it.
      const inLevel = (b) => b.some(([id]) => id.startsWith("tile-")) && has("SettingsButton")(b);
      for (let look = 0; look < 2; ++look) {
        const shown = await waitForMirror(page, (b) => inLevel(b) || has("StarExplanationCloseButton")(b),
                                          "the level's tiles and buttons in the mirror");
        if (has("StarExplanationCloseButton")(shown)) {
          // In the frame the card comes up the level's controls may still be listed beside it;
          // from then on the card's button is offered alone.
          const alone = await waitForMirror(page, (b) => b.length === 1 && has("StarExplanationCloseButton")(b),
                                            "the star bonus card's button alone in the mirror");
          assert.deepEqual(alone, [["StarExplanationCloseButton", "Понятно", null]]);
          await pressInMirror(page, "StarExplanationCloseButton");
        }
        await new Promise((done) => setTimeout(done, 800));
      }
      await waitForMirror(page, inLevel, "the level's tiles and buttons in the mirror");
      assert.deepEqual(await seriousViolations(page), [], "a level");

      await pressInMirror(page, "SettingsButton");
      const settings = await waitForMirror(page, has("SwitchSound2Button"), "the settings' switches");
      assert.deepEqual(settings.find(([id]) => id === "SwitchSound2Button"), ["SwitchSound2Button", "звук", "true"]);
      assert.ok(settings.some(([id, label]) => id === "SettingsMenuCloseButton" && label === "закрыть"));
      assert.ok(!settings.some(([id]) => id.startsWith("tile-")), "only the menu on top is offered");
      assert.deepEqual(await seriousViolations(page), [], "the settings");

      await pressInMirror(page, "SwitchSound2Button");
      await waitForMirror(page, (b) => b.some(([id, , pressed]) => id === "SwitchSound2Button" && pressed === "false"),
                          "the sound switched off");
      assert.deepEqual(game.errors, [], "the console shows no error");
    } finally {
      await page.close();
    }
  });

  test("level 1 played with the keyboard only is told in the live region", async () => {
    const game = await openGame(browser, server.url, { touch: false });
    const { page } = game;
    try {
      await watchLiveRegion(page);
      await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the play button");
      await tabTo(page, (s) => s.keyboard.focus === "StartButton", "the play button");
      await page.keyboard.press("Enter");
      await waitForState(page, (s) => (s.level === 1 && s.ready && s.move) || s.buttons.StarExplanationCloseButton,
                         "level 1", 30000);
      await closeStarExplanationByKeyboard(page);
      const level = await waitForSaid(page, /^Уровень 1\. Ряд 1: /, "the level");
      assert.match(level, /пусто/, "the hidden letters are told as blanks");
      assert.equal(level.match(/Ряд \d+:/g).length, 3, "level 1 has three rows");

      let moves = 0;
      while (!(await probe(page)).completing && moves < 10) {
        await closeStarExplanationByKeyboard(page);
        await tabTo(page, (s) => s.keyboard.onNextTile, "the next tile");
        const before = (await said(page)).length;
        await page.keyboard.press("Enter");
        await waitForState(page, (s) => s.keyboard.lifted, "the tile lifted");
        const picked = await waitForSaid(page, /^Взята буква \S+\.$/, "the tile picked up", { from: before });
        const letter = picked.match(/^Взята буква (\S+)\.$/)[1];
        await tabTo(page, (s) => s.keyboard.onNextSquare, "its square");
        await page.keyboard.press("Enter");
        await waitForState(page, (s) => s.completing || (s.ready && s.move) || s.buttons.StarExplanationCloseButton,
                           "the tile placed");
        const end = Date.now() + 20000;
        let texts = [];
        while (Date.now() < end) {
          texts = (await said(page)).slice(before).join(" ");
          if (texts.includes(`${letter}: ряд `) && /Слово \S+ собрано\./.test(texts)) break;
          await new Promise((done) => setTimeout(done, 50));
        }
        assert.match(texts, new RegExp(`${letter}: ряд \\d+, клетка \\d+\\.`), "where the tile went");
        assert.match(texts, /Слово \S+ собрано\./, "each of level 1's drops completes a word");
        ++moves;
      }
      assert.equal(moves, 3);
      await waitForSaid(page, /уровень пройден!/, "the level completed", { timeout: 30000 });
      assert.deepEqual(game.errors, [], "the console shows no error");
    } finally {
      await page.close();
    }
  });
});
