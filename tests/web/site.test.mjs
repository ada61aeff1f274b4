// The site as a phone's home-screen app: installable, playable with the network gone, a new
// version taken at the next start and not before, one tab playing at a time with nothing stored
// lost, and a "turn your phone" card on a phone held sideways.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { PNG } from "pngjs";
import {
  firstFrame, frameCount, launchBrowser, openGame, probe, repository, serveSite, site, steadyMove, touchDrag, touchTap, waitForLevel, waitForState,
} from "./support.mjs";

const parts = process.env.WORDFILL_WEB_PARTS || join(site, "..", "site-parts");
const kOtherTab = "#wordfill-other-tab";
const kElsewhere = "#wordfill-elsewhere";

async function pressPlay(page) {
  await page.bringToFront();
  const state = await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the play button");
  await touchTap(page, state.buttons.StartButton.at);
}

async function placeOneTile(page) {
  // A tab the player is not looking at gets no frames (and no touches).
  await page.bringToFront();
  const state = await steadyMove(page);
  await touchDrag(page, state.move.from, state.move.to);
  return waitForState(page, (s) => s.ready && s.placed.length === state.placed.length + 1, "the tile placed");
}

// The service worker has taken this page and holds every file.
async function untilOffline(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === "activated" && navigator.serviceWorker.controller !== null &&
      (await caches.keys()).length > 0 && (await caches.open("wordfill-remote-settings").then((c) => c.keys())).length > 0;
  }, { timeout: 30000, polling: 100 });
}

async function cardShown(page, selector) {
  return page.evaluate((selector) => {
    const card = document.querySelector(selector);
    return card && !card.hidden ? card.querySelector("h1").textContent : null;
  }, selector);
}

async function pressCardButton(page, selector) {
  await page.bringToFront();
  await page.waitForSelector(`${selector}:not([hidden]) button`, { visible: true, timeout: 20000 });
  await page.click(`${selector} button`);
}

// The placed tiles as a set: a resumed level lists them in the store's order, not in the order
// they were placed.
const tiles = (state) => [...state.placed].sort((a, b) => a.row - b.row || a.column - b.column);

// A copy of the build's site parts made into a site of its own, with `change` applied first.
function makeSite(change) {
  const folder = mkdtempSync(join(tmpdir(), "wordfill-site-"));
  cpSync(parts, join(folder, "parts"), { recursive: true });
  if (change) change(join(folder, "parts"));
  execFileSync("node", [join(repository, "scripts/site/make-site.mjs"), join(folder, "parts"), join(folder, "site")], { stdio: "pipe" });
  return { root: join(folder, "site"), remove: () => rmSync(folder, { recursive: true, force: true }) };
}

describe("the site as an app", { concurrency: false }, () => {
  let server, browser;

  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  async function inContext(body) {
    const context = await browser.createBrowserContext();
    try {
      return await body(context);
    } finally {
      await context.close();
    }
  }

  test("the site is installable: the browser finds no installability error and the manifest parses cleanly", async () => {
    // The browser's own profile: other contexts are incognito, where nothing installs.
    {
      const { page, errors } = await openGame(browser, server.url);
      await firstFrame(page);
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
      const manifest = await session.send("Page.getAppManifest");
      assert.deepEqual(manifest.errors, []);
      const data = JSON.parse(manifest.data);
      assert.equal(data.display, "standalone");
      assert.equal(data.orientation, "portrait");
      assert.equal(new URL(data.start_url, manifest.url).href, server.url);
      assert.equal(new URL(data.scope, manifest.url).href, server.url);
      assert.equal(data.theme_color, data.background_color);
      // Every icon is served as the PNG its size says, the large one maskable.
      const icons = [...data.icons.map((icon) => ({ src: icon.src, size: Number(icon.sizes.split("x")[0]) }))];
      const head = await page.evaluate(() => ({
        apple: document.querySelector('link[rel="apple-touch-icon"]').getAttribute("href"),
        favicon: document.querySelector('link[rel="icon"]').getAttribute("href"),
        theme: document.querySelector('meta[name="theme-color"]').content,
        viewport: document.querySelector('meta[name="viewport"]').content,
        description: document.querySelector('meta[name="description"]')?.content,
      }));
      icons.push({ src: head.apple, size: 180 }, { src: head.favicon, size: 48 });
      for (const icon of icons) {
        const response = await fetch(new URL(icon.src, server.url));
        assert.equal(response.status, 200, icon.src);
        const png = PNG.sync.read(Buffer.from(await response.arrayBuffer()));
        assert.deepEqual([png.width, png.height], [icon.size, icon.size], icon.src);
      }
      assert.ok(data.icons.some((icon) => icon.purpose.split(" ").includes("maskable") && icon.sizes === "512x512"));
      assert.equal(head.theme, data.theme_color);
      assert.doesNotMatch(head.viewport, /user-scalable|maximum-scale/);
      assert.ok(head.description?.length > 20);
      assert.deepEqual(errors, []);
      await page.close();
    }
  });

  test("after one visit, a start with no network plays and resumes the stored level", async () => {
    const own = await serveSite();
    let closed = false;
    try {
      await inContext(async (context) => {
        const visit = await openGame(browser, own.url, { context });
        await pressPlay(visit.page);
        await waitForLevel(visit.page, 1, "level 1");
        const placed = await placeOneTile(visit.page);
        await untilOffline(visit.page);
        await own.close();
        closed = true;
        const started = Date.now();
        await visit.page.reload({ waitUntil: "load" });
        await firstFrame(visit.page);
        await pressPlay(visit.page);
        const resumed = await waitForLevel(visit.page, 1, "level 1 resumed offline");
        assert.deepEqual(tiles(resumed), tiles(placed));
        assert.ok(Date.now() - started < 20000);
        // The remote settings came from the worker's copy; the console saw no failed request.
        assert.ok(visit.log.some((line) => line.startsWith("remote settings: read")));
        assert.deepEqual(visit.errors, []);
      });
    } finally {
      if (!closed) await own.close();
    }
  });

  test("a rebuilt site is taken at the next start, not before", async () => {
    const first = makeSite();
    const second = makeSite((folder) => appendFileSync(join(folder, "page/texts.js"), '\nwindow.WordfillSiteMark = "rebuilt";\n'));
    const own = await serveSite(first.root);
    try {
      await inContext(async (context) => {
        const { page, errors } = await openGame(browser, own.url, { context });
        await firstFrame(page);
        await untilOffline(page);
        own.serveFrom(second.root);
        // A reload finds the new version; it is fetched beside the running game, which stays old.
        await page.reload({ waitUntil: "load" });
        await firstFrame(page);
        await page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting),
                                   { timeout: 30000, polling: 100 });
        await pressPlay(page);
        await waitForLevel(page, 1, "level 1");
        assert.equal(await page.evaluate(() => window.WordfillSiteMark ?? null), null, "the old version plays on");
        await page.close();
        // The next start: the new version.
        const next = await openGame(browser, own.url, { context });
        await firstFrame(next.page);
        assert.equal(await next.page.evaluate(() => window.WordfillSiteMark ?? null), "rebuilt");
        assert.deepEqual([...errors, ...next.errors], []);
      });
    } finally {
      await own.close();
      first.remove();
      second.remove();
    }
  });

  for (const { what, beforeLoad } of [
    { what: "with Web Locks", beforeLoad: undefined },
    {
      what: "without Web Locks (the storage event)",
      beforeLoad: () => Object.defineProperty(Navigator.prototype, "locks", { configurable: true, get: () => undefined }),
    },
  ]) {
    test(`two tabs ${what}: one plays, the other hands over on request, nothing stored is lost`, async () => {
      await inContext(async (context) => {
        const a = await openGame(browser, server.url, { context, beforeLoad });
        await pressPlay(a.page);
        await waitForLevel(a.page, 1, "level 1 in tab A");
        const afterA = await placeOneTile(a.page);

        // Tab B: the notice, and no game reading or writing the store.
        const b = await openGame(browser, server.url, { context, beforeLoad });
        await b.page.waitForSelector(`${kOtherTab}:not([hidden])`, { timeout: 20000 });
        assert.equal(await cardShown(b.page, kOtherTab), "Игра открыта в другой вкладке");
        assert.equal(await probe(b.page), null, "tab B's game has not started");
        // A moves on while B waits.
        const afterA2 = await placeOneTile(a.page);

        // B takes over: A saves, stops and says so; B resumes A's level with both tiles.
        await pressCardButton(b.page, kOtherTab);
        await a.page.waitForSelector(`${kElsewhere}:not([hidden])`, { timeout: 20000 });
        assert.equal(await cardShown(a.page, kElsewhere), "Игра продолжается в другой вкладке");
        await pressPlay(b.page);
        const inB = await waitForLevel(b.page, 1, "level 1 in tab B");
        assert.deepEqual(tiles(inB), tiles(afterA2));
        assert.ok(afterA2.placed.length === afterA.placed.length + 1);
        const stoppedAt = await frameCount(a.page);
        // B finishes level 1 (its last tile), goes on to level 2 and places a tile there.
        await b.page.bringToFront();
        const last1 = await steadyMove(b.page);
        await touchDrag(b.page, last1.move.from, last1.move.to);
        const menu = await waitForState(b.page, (s) => s.buttons.GameOverNextButton?.interactable, "level 1 completed in tab B", 30000);
        await touchTap(b.page, menu.buttons.GameOverNextButton.at);
        await waitForLevel(b.page, 2, "level 2 in tab B");
        const afterB = await placeOneTile(b.page);
        assert.equal(await frameCount(a.page), stoppedAt, "tab A neither steps nor draws");

        // A takes the game back: B's tile is there; B stops.
        await pressCardButton(a.page, kElsewhere);
        await a.page.waitForSelector(`${kOtherTab}:not([hidden])`, { timeout: 20000 });
        await pressCardButton(a.page, kOtherTab);
        await b.page.waitForSelector(`${kElsewhere}:not([hidden])`, { timeout: 20000 });
        await pressPlay(a.page);
        const back = await waitForLevel(a.page, 2, "B's level 2 in tab A");
        assert.deepEqual(tiles(back), tiles(afterB));
        // B, stopped, leaving the page writes nothing over A's progress.
        await b.page.close({ runBeforeUnload: true });
        const last = await placeOneTile(a.page);
        await a.page.reload({ waitUntil: "load" });
        await pressPlay(a.page);
        const reloaded = await waitForLevel(a.page, 2, "level 2 after a reload");
        assert.deepEqual(tiles(reloaded), tiles(last));
        assert.deepEqual([...a.errors, ...b.errors], []);
      });
    });
  }

  test("a phone held sideways gets the turn-your-phone card over a paused game; a desktop window keeps its box", async () => {
    await inContext(async (context) => {
      const phone = await openGame(browser, server.url, { context, width: 640, height: 360, ratio: 2, touch: true });
      await firstFrame(phone.page);
      await phone.page.waitForSelector("#wordfill-turn:not([hidden])", { timeout: 20000 });
      assert.equal(await cardShown(phone.page, "#wordfill-turn"), "Поверните телефон");
      const pausedAt = await frameCount(phone.page);
      await new Promise((done) => setTimeout(done, 400));
      assert.equal(await frameCount(phone.page), pausedAt, "the game is paused under the card");
      // Upright again: the card goes and the game goes on.
      await phone.page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await phone.page.waitForSelector("#wordfill-turn", { hidden: true, timeout: 20000 });
      await new Promise((done) => setTimeout(done, 400));
      assert.ok((await frameCount(phone.page)) > pausedAt);
      assert.deepEqual(phone.errors, []);
      await phone.page.close();
    });
    await inContext(async (context) => {
      const desktop = await openGame(browser, server.url, { context, width: 1440, height: 900, ratio: 1, touch: false });
      await firstFrame(desktop.page);
      await new Promise((done) => setTimeout(done, 500));
      assert.equal(await cardShown(desktop.page, "#wordfill-turn"), null);
      assert.ok((await desktop.page.evaluate(() => canvas.getBoundingClientRect().height)) === 900);
      assert.deepEqual(desktop.errors, []);
    });
  });
});
