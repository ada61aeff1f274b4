// The browser edition in a real browser: Debian's chromium, headless with SwiftShader's WebGL,
// against the site served on 127.0.0.1. The tests run in order on one browser profile, so the
// store a test leaves is the next test's.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { PNG } from "pngjs";
import {
  closeStarExplanationIfShown, frameCount, launchBrowser, openGame, playLevel, pressPlay, probe, repository, saveFigures, serveSite,
  steadyMove, toPage, touchDrag, touchTap, waitForLevel, waitForState,
} from "./support.mjs";

const kStoreKey = "wordfill.store";
const kDamagedKey = "wordfill.store.damaged";
const kAnalyticsKey = "wordfill.analytics";
const figures = {};

// Mean colours of a grid of cells over a PNG: the layout, not the pixels.
function cells(png, columns = 9, rows = 16) {
  const grid = [];
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column) {
      const x0 = Math.floor((column * png.width) / columns), x1 = Math.floor(((column + 1) * png.width) / columns);
      const y0 = Math.floor((row * png.height) / rows), y1 = Math.floor(((row + 1) * png.height) / rows);
      const sum = [0, 0, 0];
      for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
          const i = (y * png.width + x) * 4;
          for (let c = 0; c < 3; ++c) sum[c] += png.data[i + c];
        }
      }
      const n = Math.max(1, (x1 - x0) * (y1 - y0));
      grid.push(sum.map((s) => s / n));
    }
  }
  return grid;
}

function desktopBinary() {
  for (const candidate of [process.env.WORDFILL_DESKTOP_BINARY, join(repository, "build-test/src/app/wordfill"),
                           join(repository, "build/src/app/wordfill")]) {
    if (candidate && existsSync(candidate)) return candidate;
  }
  throw new Error("no desktop wordfill binary to compare with (build build-test first)");
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function framesSince(page, start) {
  return page.evaluate((start) => Module.wordfillPage.frames.slice(start), start);
}

function assertNoErrors(errors) {
  assert.deepEqual(errors, [], "the console shows no error");
}

describe("the web edition", { concurrency: false }, () => {
  let server, browser, game;

  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await game?.page.close();
    await browser?.close();
    await server?.close();
    saveFigures(figures);
  });

  test("the start screen renders with the desktop edition's layout", async () => {
    game = await openGame(browser, server.url);
    const { page } = game;
    await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the start screen");
    figures.firstFrameMs = Math.round(await page.evaluate(() => Module.wordfillPage.firstFrame));
    assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [720, 1280]);
    // The start screen's entrance is over by then on both.
    await new Promise((done) => setTimeout(done, 2500));
    const browserShot = PNG.sync.read(await page.screenshot({ type: "png" }));
    const folder = mkdtempSync(join(tmpdir(), "wordfill-desktop-"));
    try {
      const file = join(folder, "start.png");
      execFileSync(desktopBinary(), ["--screenshot", file, "--at", "3", "--device", "720x1280@320:android",
                                     "--data-dir", join(folder, "data"), "--seed", "1"], { stdio: "pipe" });
      const desktopShot = PNG.sync.read(readFileSync(file));
      assert.equal(desktopShot.width, browserShot.width);
      assert.equal(desktopShot.height, browserShot.height);
      const a = cells(browserShot), b = cells(desktopShot);
      const differences = a.map((cell, i) => Math.max(...cell.map((v, c) => Math.abs(v - b[i][c]))));
      const mean = differences.reduce((s, d) => s + d, 0) / differences.length;
      figures.startScreenCellDifference = { mean: Number(mean.toFixed(1)), max: Number(Math.max(...differences).toFixed(1)) };
      // Same places for the same things: the play button, logo, banner and top bar fall in the
      // same cells; particles and the sun's glow may differ a little.
      assert.ok(mean < 12, `mean cell difference ${mean.toFixed(1)} of 255`);
      assert.ok(Math.max(...differences) < 70, `largest cell difference ${Math.max(...differences).toFixed(1)} of 255`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    assertNoErrors(game.errors);
  });

  test("level 1 is played by touch to the level-completed menu and next starts level 2", async () => {
    const { page } = game;
    await pressPlay(page);
    await closeStarExplanationIfShown(page);
    await waitForLevel(page, 1, "level 1");
    const start = await frameCount(page);
    const frames = [];
    const moves = await playLevel(page, async (from, to) => {
      const before = await frameCount(page);
      await touchDrag(page, from, to);
      frames.push(...(await framesSince(page, before)));
    });
    assert.ok(moves > 0);
    assert.ok((await frameCount(page)) > start);
    const sorted = frames.sort((x, y) => x - y);
    figures.dragFrameMs = { frames: sorted.length, median: Number(percentile(sorted, 50).toFixed(2)),
                            p99: Number(percentile(sorted, 99).toFixed(2)) };
    const menu = await waitForState(page, (s) => s.buttons.GameOverNextButton?.interactable, "the level-completed menu", 30000);
    assert.equal(menu.level, 1);
    await touchTap(page, menu.buttons.GameOverNextButton.at);
    await closeStarExplanationIfShown(page);
    await waitForLevel(page, 2, "level 2");
    assertNoErrors(game.errors);
  });

  test("a reload in the middle of level 2 resumes it with the placed tile", async () => {
    const { page } = game;
    const state = await steadyMove(page, (s) => s.level === 2, "a tile of level 2");
    await touchDrag(page, state.move.from, state.move.to);
    const placed = await waitForState(page, (s) => s.ready && s.placed.length === state.placed.length + 1, "the tile placed");
    await page.reload({ waitUntil: "load" });
    await pressPlay(page);
    const resumed = await waitForLevel(page, 2, "level 2 resumed");
    assert.deepEqual(resumed.placed, placed.placed);
    assertNoErrors(game.errors);
  });

  test("a damaged store is set aside and the game starts from the last good copy", async () => {
    const { page } = game;
    await page.evaluate((key) => localStorage.setItem(key, "WFPS\u0001 torn by something"), kStoreKey);
    await page.reload({ waitUntil: "load" });
    await pressPlay(page);
    const state = await waitForLevel(page, 2, "level 2 from the copy");
    assert.equal(state.placed.length, 1);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), kDamagedKey), "WFPS\u0001 torn by something");
    // The next save writes a good store over the damaged one.
    const next = await steadyMove(page, (s) => s.level === 2);
    await touchDrag(page, next.move.from, next.move.to);
    await waitForState(page, (s) => s.ready && s.placed.length === 2, "a second tile placed");
    assert.match(await page.evaluate((key) => localStorage.getItem(key).slice(0, 4), kStoreKey), /^WFPS$/);
    assert.ok(game.log.some((line) => line.includes("starting from the last good copy")));
    assertNoErrors(game.errors);
  });

  test("with a mouse in a landscape window: a portrait box with bars, and tiles drag", async () => {
    // The game plays in one tab at a time: the phone-sized page makes way.
    await game.page.close();
    game = null;
    const { page, log, errors } = await openGame(browser, server.url, { width: 1280, height: 720, ratio: 1, touch: false });
    try {
      const start = await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the start screen");
      const box = await page.evaluate(() => {
        const r = canvas.getBoundingClientRect();
        return [r.left, r.width, r.height, canvas.width, canvas.height];
      });
      assert.deepEqual(box, [438, 405, 720, 405, 720]);
      const [x, y] = await toPage(page, start.buttons.StartButton.at);
      await page.mouse.click(x, y);
      const state = await steadyMove(page, (s) => s.level === 2, "a tile of level 2");
      const from = await toPage(page, state.move.from), to = await toPage(page, state.move.to);
      await page.mouse.move(...from);
      await page.mouse.down();
      for (let i = 1; i <= 8; ++i) {
        await page.mouse.move(from[0] + ((to[0] - from[0]) * i) / 8, from[1] + ((to[1] - from[1]) * i) / 8);
        await new Promise((done) => setTimeout(done, 16));
      }
      await page.mouse.up();
      await waitForState(page, (s) => s.ready && s.placed.length === state.placed.length + 1, "the tile placed by mouse");
      // Escape is the back key; during a level the game asks to go to the background, which a
      // page cannot do: it is logged and the level stays.
      await page.keyboard.press("Escape");
      await waitForState(page, () => log.some((line) => line.startsWith("app shell: send to background")), "the back key");
      assert.equal((await probe(page)).level, 2);
      // A hidden page (another tab, the home screen) pauses the game: no steps, no drawing.
      const setHidden = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
        document.dispatchEvent(new Event("visibilitychange"));
      }, hidden);
      await setHidden(true);
      const hiddenAt = await frameCount(page);
      await new Promise((done) => setTimeout(done, 400));
      assert.equal(await frameCount(page), hiddenAt);
      await setHidden(false);
      await new Promise((done) => setTimeout(done, 400));
      assert.ok((await frameCount(page)) > hiddenAt);
      assertNoErrors(errors);
    } finally {
      await page.close();
    }
  });

  test("in a very narrow window: a 21:9 box in the middle, laid out for its shape", async () => {
    const { page, errors } = await openGame(browser, server.url, { width: 300, height: 900, ratio: 1 });
    try {
      const start = await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the start screen");
      const box = await page.evaluate(() => {
        const r = canvas.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height, canvas.width, canvas.height];
      });
      assert.deepEqual(box, [0, 100, 300, 700, 300, 700]);
      const [, y] = await toPage(page, start.buttons.StartButton.at);
      assert.ok(y > 100 && y < 800, `the play button at ${y} lies in the box`);
      assertNoErrors(errors);
    } finally {
      await page.close();
    }
  });

  test("a browser that refuses to save tells the player once and plays on", async () => {
    const context = await browser.createBrowserContext();
    try {
      const { page: gamePage, log, errors } = await openGame(browser, server.url, {
        context,
        beforeLoad: () => {
          Storage.prototype.setItem = function () {
            throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
          };
        },
      });
      await pressPlay(gamePage);
      for (let i = 0; i < 2; ++i) {
        const state = await steadyMove(gamePage, (s) => s.level === 1, "a tile of level 1");
        await touchDrag(gamePage, state.move.from, state.move.to);
        await waitForState(gamePage, (s) => s.ready && s.placed.length === state.placed.length + 1, "the tile placed");
      }
      const notice = await gamePage.evaluate(() => {
        const box = document.getElementById("wordfill-notice");
        return box && !box.hidden ? box.querySelector("h2").textContent : null;
      });
      assert.equal(notice, "Прогресс не сохранится");
      assert.equal(log.filter((line) => line.startsWith("app shell: message")).length, 1);
      assertNoErrors(errors);
      // The browser's back gesture is the back key: in a level the game asks to go to the
      // background, and the next back gesture leaves the page.
      const address = gamePage.url();
      await gamePage.evaluate(() => history.back());
      await waitForState(gamePage, () => log.some((line) => line.startsWith("app shell: send to background")), "the back gesture");
      assert.equal(gamePage.url(), address);
      assert.equal((await probe(gamePage)).level, 1);
      await new Promise((done) => setTimeout(done, 300));
      await Promise.all([gamePage.waitForNavigation(), gamePage.evaluate(() => history.back())]);
      assert.notEqual(gamePage.url(), address);
    } finally {
      await context.close();
    }
  });

  test("the shop's video plays the simulated video, pays 15 coins and analytics lines land in the ring", async () => {
    const context = await browser.createBrowserContext();
    try {
      const { page, log, errors } = await openGame(browser, server.url, { context });
      await pressPlay(page);
      await closeStarExplanationIfShown(page);
      const inGame = await waitForState(page, (s) => s.level === 1 && s.shopOpens && s.buttons.OverlayShopButton?.interactable,
                                     "the shop button");
      await touchTap(page, inGame.buttons.OverlayShopButton.at);
      const videoButton = (s) => s.buttons.ShopVideoOverlayButtonAndroid ?? s.buttons.ShopVideoOverlayButton;
      // The simulated service has a video ready after a moment; the shop asks every 2 s.
      const shop = await waitForState(page, (s) => videoButton(s)?.interactable, "the shop's video button");
      await touchTap(page, videoButton(shop).at);
      await waitForState(page, (s) => s.videoShowing, "the simulated video");
      const paid = await waitForState(page, (s) => !s.videoShowing && s.coins === shop.coins + 15, "the video's 15 coins");
      assert.equal(paid.coins, shop.coins + 15);
      const ring = (await page.evaluate((key) => localStorage.getItem(key), kAnalyticsKey)).trim().split("\n").map((l) => JSON.parse(l));
      assert.ok(ring.length > 0);
      assert.deepEqual(ring.map((line) => line.seq), ring.map((_, i) => i + 1));
      for (const line of ring) assert.ok(log.includes("analytics: " + JSON.stringify(line)), `shown on the console: ${JSON.stringify(line)}`);
      // The site's remote settings were fetched and taken.
      assert.ok(log.some((line) => line.startsWith("remote settings: read")));
      assertNoErrors(errors);
    } finally {
      await context.close();
    }
  });

  test("remote settings the page cannot take leave the defaults and the game starts", async () => {
    const cases = [
      { what: "not an object", status: 200, body: Buffer.from("[1, 2]"), line: "the top level is not a JSON object" },
      { what: "not UTF-8", status: 200, body: Buffer.from([0x7b, 0x22, 0x61, 0x22, 0x3a, 0x22, 0xff, 0x22, 0x7d]),
        line: "not valid JSON (or not valid UTF-8)" },
      { what: "missing", status: 404, body: Buffer.from(""), line: "the site has no remote-settings.json" },
    ];
    for (const c of cases) {
      const context = await browser.createBrowserContext();
      try {
        const { page, log, errors } = await openGame(browser, server.url, {
          context,
          answer: (request) => {
            if (!request.url().endsWith("/remote-settings.json")) return false;
            request.respond({ status: c.status, contentType: "application/json", body: c.body });
            return true;
          },
        });
        await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, `the start screen (${c.what})`);
        assert.ok(log.some((line) => line.startsWith("remote settings: ") && line.includes(c.line)), `${c.what}: ${log.join("\n")}`);
        assert.ok(!log.some((line) => line.startsWith("remote settings: read")), c.what);
        // The browser itself reports the missing file; the game adds no error of its own.
        const missingFile = (error) => c.status === 404 && (error.includes("remote-settings.json") || error.includes("status of 404"));
        assertNoErrors(errors.filter((error) => !missingFile(error)));
      } finally {
        await context.close();
      }
    }
  });
});
