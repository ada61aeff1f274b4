// The site's figures, each beside its reference in the same run: its gzip size against the same
// site with the uncut fonts; navigation to the first frame on a first and a repeat visit (from the
// service worker's cache) against a bare WebGL 2 page; Lighthouse's accessibility, best-practices
// and SEO scores (mobile). They land in build-web/web-figures.json.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { after, before, describe, test } from "node:test";
import lighthouse from "lighthouse";
import { firstFrame, launchBrowser, openGame, saveFigures, serveSite, site } from "./support.mjs";

const figures = {};
// Medians of this many runs: a shared machine makes single runs swing by a factor of two.
const kRuns = 5;

// A page that makes a WebGL 2 context and draws one frame: the least a WebGL game can do.
const kBarePage = `<!doctype html><html><body><canvas id="c" width="720" height="1280"></canvas><script>
  const gl = document.getElementById("c").getContext("webgl2");
  requestAnimationFrame(() => {
    gl.clearColor(0.5, 0.7, 1, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    requestAnimationFrame(() => { window.firstFrame = performance.now(); });
  });
</script></body></html>`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipBytes = (bytes) => gzipSync(bytes, { level: 9 }).length;

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true }).map(String).filter((name) => statSync(join(folder, name)).isFile());
}

describe("the site's figures", { concurrency: false }, () => {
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

  test("site size, gzip-compressed, against the same site with the uncut fonts", () => {
    const files = filesUnder(site);
    const total = files.reduce((sum, name) => sum + gzipBytes(readFileSync(join(site, name))), 0);
    const data = files.find((name) => /^wordfill\.[0-9a-f]+\.data$/.test(name));
    const uncut = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"].map((name) => readFileSync(join("/usr/share/fonts/truetype/dejavu", name)));
    const withUncutFonts = total - gzipBytes(readFileSync(join(site, data))) + gzipBytes(Buffer.concat(uncut));
    figures.siteGzipKB = { site: Math.round(total / 1024), withUncutFonts: Math.round(withUncutFonts / 1024), files: files.length };
    assert.ok(total * 2 < withUncutFonts, `${total} bytes against ${withUncutFonts}`);
  });

  test("navigation to the first frame: first and repeat visit against a bare WebGL 2 page", async () => {
    const first = [], repeat = [], bare = [], fromCache = [], repeatUncached = [];
    for (let run = 0; run < kRuns; ++run) {
      const context = await browser.createBrowserContext();
      try {
        const visit = await openGame(browser, server.url, { context });
        first.push(await firstFrame(visit.page));
        await visit.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000, polling: 100 });
        // Let the worker finish its precache, then start again as from the home screen.
        await visit.page.waitForFunction(async () => (await caches.keys()).some((name) => name.includes("precache")), { polling: 100 });
        await new Promise((done) => setTimeout(done, 500));
        // And the start's pictures to be kept (picture-cache.js).
        await visit.page.waitForFunction(() => WordfillPage.pictureCache.prunedOver && WordfillPage.pictureCache.pending === 0,
          { timeout: 60000, polling: 100 });
        await visit.page.close();
        const again = await openGame(browser, server.url, { context });
        repeat.push(await firstFrame(again.page));
        fromCache.push(await again.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._wordfill_web_render_counts())).picturesFromCache));
        await again.page.close();
        // The same repeat visit with the page's IndexedDB refused: every picture drawn, as before
        // the picture cache.
        const uncached = await openGame(browser, server.url, {
          context,
          beforeLoad: () => { IDBFactory.prototype.open = () => { throw new DOMException("refused for the reference", "SecurityError"); }; },
        });
        repeatUncached.push(await firstFrame(uncached.page));
        await uncached.page.close();
        const { page } = await openGame(browser, server.url + "bare.html", {
          context,
          answer: (request) => {
            if (!request.url().endsWith("/bare.html")) return false;
            request.respond({ status: 200, contentType: "text/html", body: kBarePage });
            return true;
          },
        });
        await page.waitForFunction(() => window.firstFrame !== undefined, { polling: 20 });
        bare.push(await page.evaluate(() => window.firstFrame));
      } finally {
        await context.close();
      }
    }
    figures.navigationToFirstFrameMs = { firstVisit: Math.round(median(first)), repeatVisit: Math.round(median(repeat)),
                             bareWebGl2: Math.round(median(bare)), runs: kRuns,
                             repeatOverBare: Math.round((median(repeat) / median(bare)) * 100) / 100,
                             first: first.map(Math.round), repeat: repeat.map(Math.round), bare: bare.map(Math.round),
                             repeatVisitWithoutPictureCache: Math.round(median(repeatUncached)),
                             repeatWithoutPictureCache: repeatUncached.map(Math.round), repeatPicturesFromCache: fromCache };
    assert.ok(median(repeat) < median(first) * 2, "a repeat visit is not slower than a first one");
    assert.ok(fromCache.every((count) => count > 0), `the repeat visits read their pictures from the cache: ${fromCache}`);
  });

  test("Lighthouse (mobile): accessibility, best practices and SEO", async () => {
    const port = Number(new URL(browser.wsEndpoint()).port);
    const { lhr } = await lighthouse(server.url, {
      port, hostname: "127.0.0.1", output: "json", logLevel: "error", formFactor: "mobile",
      onlyCategories: ["accessibility", "best-practices", "seo"],
    });
    const scores = Object.fromEntries(Object.entries(lhr.categories).map(([name, category]) => [name, category.score]));
    figures.lighthouse = { version: lhr.lighthouseVersion, ...scores };
    const failing = Object.values(lhr.audits)
      .filter((audit) => audit.score !== null && audit.score < 1 && ["binary", "numeric"].includes(audit.scoreDisplayMode))
      .map((audit) => `${audit.id}: ${audit.title}`);
    assert.deepEqual(scores, { accessibility: 1, "best-practices": 1, seo: 1 }, failing.join("\n"));
  });
});
