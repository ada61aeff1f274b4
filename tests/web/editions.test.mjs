// The site with every edition side by side (scripts/build-web.sh --edition all): its first page
// sends a player to the edition of the browser's language, and the editions on one origin play at
// once, each in its language, each with a save the others never touch.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { launchBrowser, openGame, repository, serveSite, steadyMove, touchDrag, touchTap, waitForLevel, waitForState } from "./support.mjs";

const editionsSite = process.env.WORDFILL_EDITIONS_SITE || join(repository, "build-web/editions");

// The browser's languages as a player set them, before the page's scripts run.
const speaking = (languages) => `(() => {
  const languages = ${JSON.stringify(languages)};
  Object.defineProperty(navigator, "languages", { get: () => languages });
  Object.defineProperty(navigator, "language", { get: () => languages[0] || "" });
})()`;

async function storageOf(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage.getItem(key)])));
}

async function startScreen(page) {
  return waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the start screen", 40000);
}

describe("every edition on one site", { concurrency: false }, () => {
  let server, browser;

  before(async () => {
    server = await serveSite(editionsSite);
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test("the first page sends each browser language to its edition and offers the others", async () => {
    const cases = [
      { languages: ["nl-NL", "en"], lands: "nl/" },
      { languages: ["en-GB", "ru"], lands: "en/" },
      { languages: ["ru"], lands: "ru/" },
      { languages: ["de-DE", "fr", "nl"], lands: "nl/" },
    ];
    for (const { languages, lands } of cases) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(speaking(languages));
      await page.goto(server.url, { waitUntil: "load" });
      await page.waitForFunction((end) => location.pathname.endsWith(end), { timeout: 10000 }, "/" + lands);
      assert.equal(new URL(page.url()).pathname, "/" + lands, `languages ${languages}`);
      await context.close();
    }
    // A language without an edition stays on the first page, which links to all three; so does ?choose.
    for (const address of [server.url, server.url + "?choose"]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(speaking(address.includes("choose") ? ["nl"] : ["de-DE", "fr-FR"]));
      await page.goto(address, { waitUntil: "load" });
      await new Promise((done) => setTimeout(done, 300));
      assert.equal(new URL(page.url()).pathname, "/");
      const links = await page.$$eval("a[data-edition]", (all) => all.map((link) => link.getAttribute("href")).sort());
      assert.deepEqual(links, ["en/", "nl/", "ru/"]);
      // The choice made here is where the first page sends this browser from then on.
      await Promise.all([page.waitForNavigation(), page.click('a[data-edition="ru"]')]);
      await page.goto(server.url, { waitUntil: "load" });
      await page.waitForFunction(() => location.pathname === "/ru/", { timeout: 10000 });
      await context.close();
    }
  });

  test("two editions play side by side, each in its language, and their saves never meet", async () => {
    const context = await browser.createBrowserContext();
    const english = await openGame(browser, server.url + "en/", { context });
    assert.equal(await english.page.evaluate(() => document.documentElement.lang), "en");
    const manifest = await english.page.evaluate(() => fetch("manifest.webmanifest").then((r) => r.json()));
    assert.equal(manifest.lang, "en");
    const start = await startScreen(english.page);
    await touchTap(english.page, start.buttons.StartButton.at);
    await waitForLevel(english.page, 1, "English level 1", 20000);
    const move = await steadyMove(english.page);
    await touchDrag(english.page, move.move.from, move.move.to);
    await waitForState(english.page, (s) => s.ready && s.placed.length === 1, "the tile placed");
    const afterEnglish = await storageOf(english.page);
    assert.ok(afterEnglish["en:wordfill.store"], "the English edition saved under its own key");
    for (const key of Object.keys(afterEnglish)) {
      assert.ok(key.startsWith("en:") || !key.startsWith("wordfill."), `the English edition wrote ${key}`);
    }

    // The Russian edition in a second tab of the same origin, while the English one still plays:
    // no tab lock between them, and a save of its own.
    const russian = await openGame(browser, server.url + "ru/", { context });
    assert.equal(await russian.page.evaluate(() => document.documentElement.lang), "ru");
    await startScreen(russian.page);
    assert.equal(await russian.page.$("#wordfill-other-tab:not([hidden])"), null, "the Russian tab was not held back");
    await new Promise((done) => setTimeout(done, 500));
    const both = await storageOf(russian.page);
    assert.ok(both["wordfill.store"], "the Russian edition saved under its own key");
    assert.equal(both["en:wordfill.store"], afterEnglish["en:wordfill.store"], "the Russian edition left the English save alone");
    assert.equal(await english.page.$("#wordfill-other-tab:not([hidden])"), null, "the English tab was not taken over");

    // The English edition, opened again, resumes its own level 1 with the tile placed (in front:
    // a hidden tab's game is paused).
    await english.page.bringToFront();
    await english.page.reload({ waitUntil: "load" });
    const again = await startScreen(english.page);
    await touchTap(english.page, again.buttons.StartButton.at);
    const resumed = await waitForLevel(english.page, 1, "English level 1 again", 20000);
    assert.equal(resumed.placed.length, 1, "the tile placed before the reload is still placed");
    const stored = await storageOf(english.page);
    assert.equal(stored["wordfill.store"], both["wordfill.store"], "the English edition left the Russian save alone");
    await context.close();
  });
});
