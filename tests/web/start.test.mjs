// How the page starts: nothing waits for the remote settings, the console stays quiet, and a
// browser that cannot run the game (no WebGL 2, no JavaScript) gets a page that says what to do.
// Every case plays in a fresh browser context: a first visit with an empty store.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { firstFrame, launchBrowser, openGame, probe, saveFigures, serveSite, waitForState } from "./support.mjs";

const figures = {};
const kHeldBackMs = 5000;

describe("the page's start", { concurrency: false }, () => {
  let server, browser;

  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
    saveFigures(figures);
  });

  // A fresh context's game; `remote` answers the remote-settings request (or never does).
  async function fresh(options = {}, body) {
    const context = await browser.createBrowserContext();
    try {
      return await body(await openGame(browser, server.url, { context, ...options }));
    } finally {
      await context.close();
    }
  }

  test("remote settings held back or never answered do not delay the first frame, and apply when they come", async () => {
    const remoteSettings = (request) => request.url().endsWith("/remote-settings.json");
    // The reference: the same start with the site's own (empty) settings.
    const reference = await fresh({}, async ({ page }) => firstFrame(page));

    const held = await fresh({
      answer: (request) => {
        if (!remoteSettings(request)) return false;
        setTimeout(() => request.respond({ status: 200, contentType: "application/json", body: '{"RateMode":"11"}' })
          .catch(() => {}), kHeldBackMs);
        return true;
      },
    }, async ({ page, log, errors }) => {
      const at = await firstFrame(page);
      const before = await probe(page);
      // Taken through the game's update handler once they arrive, in the running game.
      const after = await waitForState(page, (s) => s.rateMode === "11", "the remote RateMode taken", 15000);
      assert.equal(before.rateMode, "00");
      assert.equal(after.rateMode, "11");
      assert.ok(log.some((line) => line.startsWith("remote settings: read")), log.join("\n"));
      assert.deepEqual(errors, []);
      return at;
    });

    const silent = await fresh({
      // Never answered: the request stays open for the whole test.
      answer: (request) => remoteSettings(request),
    }, async ({ page, errors }) => {
      const at = await firstFrame(page);
      await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the start screen");
      assert.equal((await probe(page)).rateMode, "00");
      assert.deepEqual(errors, []);
      return at;
    });

    figures.firstFrameRemoteSettingsMs = {
      reference: Math.round(reference), heldBack5s: Math.round(held), neverAnswered: Math.round(silent),
    };
    for (const [what, at] of [["held back 5 s", held], ["never answered", silent]]) {
      assert.ok(at < kHeldBackMs, `${what}: first frame at ${at.toFixed(0)} ms`);
      // As fast as without them: within half the reference again, and a second at most, for a busy machine.
      assert.ok(at < reference * 1.5 + 1000, `${what}: first frame at ${at.toFixed(0)} ms against ${reference.toFixed(0)} ms`);
    }
  });

  test("remote settings taken in one start are stored for the next", async () => {
    const context = await browser.createBrowserContext();
    try {
      const answerWith = (body, status = 200) => (request) => {
        if (!request.url().endsWith("/remote-settings.json")) return false;
        request.respond({ status, contentType: "application/json", body });
        return true;
      };
      const first = await openGame(browser, server.url, { context, answer: answerWith('{"RateMode":"11"}') });
      await waitForState(first.page, (s) => s.rateMode === "11", "the remote RateMode taken");
      await first.page.close();
      const second = await openGame(browser, server.url, { context, answer: answerWith("", 404) });
      const state = await waitForState(second.page, (s) => s.waitingForPlay, "the start screen");
      assert.equal(state.rateMode, "11");
    } finally {
      await context.close();
    }
  });

  test("the console shows nothing above debug level for 10 s; ?log=1 shows the game's log", async () => {
    const count = (messages, since) => {
      const window = messages.filter((m) => m.at - since <= 10000);
      return { debug: window.filter((m) => m.type === "debug").length, aboveDebug: window.filter((m) => m.type !== "debug") };
    };
    const quiet = await fresh({}, async ({ page, messages }) => {
      const since = Date.now();
      await waitForState(page, (s) => s.waitingForPlay, "the start screen");
      await new Promise((done) => setTimeout(done, 10000 - (Date.now() - since)));
      return count(messages, since);
    });
    const verbose = await fresh({}, async ({ page, messages }) => {
      await page.goto(server.url + "?log=1", { waitUntil: "load" });
      const since = Date.now();
      await waitForState(page, (s) => s.waitingForPlay, "the start screen");
      await new Promise((done) => setTimeout(done, 3000));
      return count(messages.filter((m) => m.at >= since), since);
    });
    figures.consoleFirst10s = { debugLines: quiet.debug, aboveDebug: quiet.aboveDebug.length,
                                withLogParameterLogLines: verbose.aboveDebug.filter((m) => m.type === "log").length };
    assert.deepEqual(quiet.aboveDebug.map((m) => `${m.type}: ${m.text}`), []);
    assert.ok(quiet.debug > 0, "the game's log is there at debug level");
    assert.ok(verbose.aboveDebug.some((m) => m.type === "log" && m.text.startsWith("store: opened from")),
              "?log=1 shows the game's lines as log lines");
  });

  test("without WebGL 2 the page says the game cannot run and what to do", async () => {
    await fresh({
      beforeLoad: () => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
        };
      },
    }, async ({ page, errors }) => {
      await page.waitForSelector("#wordfill-unsupported", { visible: true, timeout: 20000 });
      const shown = await page.evaluate(() => ({
        card: document.getElementById("wordfill-unsupported").innerText,
        loading: document.getElementById("status") !== null,
      }));
      assert.match(shown.card, /WebGL 2/);
      assert.match(shown.card, /Chrome, Firefox, Safari/);
      assert.equal(shown.loading, false, "the loading line is gone");
      assert.deepEqual(errors, []);
    });
  });

  test("with JavaScript off the page says it needs JavaScript instead of loading for ever", async () => {
    await fresh({ javaScript: false }, async ({ page }) => {
      const tree = await page.accessibility.snapshot();
      const texts = [];
      const walk = (node) => {
        if (node.name) texts.push(node.name);
        for (const child of node.children || []) walk(child);
      };
      walk(tree);
      const all = texts.join(" ");
      assert.match(all, /JavaScript/);
      assert.doesNotMatch(all, /Загрузка/);
    });
  });

  test("while the game downloads, the loading line counts its bytes", async () => {
    await fresh({
      // The data file is held back a moment, so that the line is seen between the two downloads.
      answer: (request) => {
        if (!/wordfill\.[0-9a-f]+\.data$/.test(request.url())) return false;
        setTimeout(() => request.continue().catch(() => {}), 1500);
        return true;
      },
    }, async ({ page }) => {
      const line = await page.waitForFunction(() => {
        const text = document.getElementById("status-text")?.textContent || "";
        return /\d+ из \d+ КБ/.test(text) && text;
      }, { timeout: 20000, polling: 20 });
      const [, done, total] = (await line.jsonValue()).match(/(\d+) из (\d+) КБ/).map(Number);
      assert.ok(total > 100 && done <= total, `${done} of ${total} KB`);
      await firstFrame(page);
    });
  });
});
