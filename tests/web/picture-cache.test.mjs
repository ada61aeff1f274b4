// The start screen's pictures kept in the browser between visits: a repeat visit uploads them
// instead of drawing them; damaged or foreign entries are told in one line each, drawn anew and
// written again with the very pixels the first visit drew; a full quota costs only the speed.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { firstFrame, launchBrowser, openGame, serveSite } from "./support.mjs";

async function renderCounts(page) {
  return page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._wordfill_web_render_counts())));
}

// Once the start is over and what it drew is written (or given up on).
async function startWritten(page) {
  await firstFrame(page);
  await page.waitForFunction(() => window.WordfillPage.pictureCache.prunedOver && window.WordfillPage.pictureCache.pending === 0,
    { timeout: 60000, polling: 100 });
}

// Every stored entry: its name, length and SHA-256 (the bytes stay in the page).
async function storedDigests(page) {
  return page.evaluate(async () => {
    const database = await new Promise((resolve, reject) => {
      const opening = indexedDB.open("wordfill-pictures:" + new URL(".", location.href).pathname, 1);
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
    const [keys, values] = await new Promise((resolve) => {
      const store = database.transaction("pictures").objectStore("pictures");
      const keys = store.getAllKeys();
      const values = store.getAll();
      store.transaction.oncomplete = () => resolve([keys.result, values.result]);
    });
    database.close();
    const digests = {};
    for (let i = 0; i < keys.length; ++i) {
      const bytes = values[i] instanceof Uint8Array ? values[i] : new Uint8Array(0);
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      digests[keys[i]] = `${bytes.length}:${[...digest].map((b) => b.toString(16).padStart(2, "0")).join("")}`;
    }
    return digests;
  });
}

describe("the start's picture cache", { concurrency: false }, () => {
  let server, browser;

  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  test("a repeat visit draws none of the first frame's pictures and rewrites nothing", async () => {
    const context = await browser.createBrowserContext();
    try {
      const visit = await openGame(browser, server.url, { context });
      await firstFrame(visit.page);
      const drawnFirst = await renderCounts(visit.page);
      await startWritten(visit.page);
      const drawn = await renderCounts(visit.page);
      assert.equal(drawn.picturesFromCache, 0, "an empty cache gives nothing");
      assert.ok(drawn.picturesInFrame > 0 && drawn.picturesCacheSaved >= drawn.picturesInFrame, JSON.stringify(drawn));
      const stored = await storedDigests(visit.page);
      assert.equal(Object.keys(stored).length, drawn.picturesCacheSaved, "one entry a picture drawn");
      await visit.page.close();

      const again = await openGame(browser, server.url, { context });
      await firstFrame(again.page);
      const atFirstFrame = await renderCounts(again.page);
      assert.equal(atFirstFrame.picturesInFrame, 0, `every picture of the first frame from the cache: ${JSON.stringify(atFirstFrame)}`);
      assert.ok(atFirstFrame.picturesFromCache >= drawnFirst.picturesInFrame && drawnFirst.picturesInFrame > 0,
        `${JSON.stringify(atFirstFrame)} against ${JSON.stringify(drawnFirst)}`);
      assert.equal(atFirstFrame.picturesCacheRefused, 0);
      await startWritten(again.page);
      const later = await renderCounts(again.page);
      assert.equal(later.picturesCacheRefused, 0);
      // What was read was not drawn, so not written again: the same entries, byte for byte. (The
      // pictures prepared in idle time depend on the moment; those are not compared.)
      const read = await again.page.evaluate(() => window.WordfillPage.pictureCache.taken);
      assert.ok(read.length >= atFirstFrame.picturesFromCache);
      const storedAgain = await storedDigests(again.page);
      for (const name of read) assert.equal(storedAgain[name], stored[name], name);
      assert.deepEqual(again.errors, []);
    } finally {
      await context.close();
    }
  });

  // The page reads the kept pictures in a worker; a browser without workers reads them itself, as
  // a worker that fails does.
  test("without a worker, or with one that cannot read, the page reads the kept pictures itself", async () => {
    const context = await browser.createBrowserContext();
    try {
      const visit = await openGame(browser, server.url, { context });
      await startWritten(visit.page);
      await visit.page.close();
      const ways = [
        ["no workers", () => { delete window.Worker; }],
        ["a worker that fails", () => {
          window.Worker = class extends EventTarget {
            postMessage() { setTimeout(() => this.onmessage({ data: { failed: "refused for the test" } }), 5); }
            terminate() {}
          };
        }],
      ];
      for (const [way, beforeLoad] of ways) {
        const again = await openGame(browser, server.url, { context, beforeLoad });
        await firstFrame(again.page);
        const counts = await renderCounts(again.page);
        await startWritten(again.page);
        assert.equal(counts.picturesInFrame, 0, `${way}: ${JSON.stringify(counts)}`);
        assert.ok(counts.picturesFromCache > 0 && counts.picturesCacheRefused === 0, `${way}: ${JSON.stringify(counts)}`);
        const line = again.log.find((text) => text.startsWith("picture cache: ") && text.includes(" pictures read "));
        assert.ok(line && line.includes(" read here "), `${way}: ${line}`);
        assert.deepEqual(again.errors, [], way);
        await again.page.close();
      }
    } finally {
      await context.close();
    }
  });

  test("damaged and foreign entries are refused in one line each and drawn anew with the same pixels", async () => {
    const context = await browser.createBrowserContext();
    try {
      const visit = await openGame(browser, server.url, { context });
      await startWritten(visit.page);
      const stored = await storedDigests(visit.page);
      await visit.page.close();
      // The entries a repeat visit's first frame reads, six of them each damaged another way; the
      // last an opaque one (kept as RGB).
      const clean = await openGame(browser, server.url, { context });
      await firstFrame(clean.page);
      const taken = await clean.page.evaluate(() => window.WordfillPage.pictureCache.taken);
      await startWritten(clean.page);
      const damages = [
        ["one pixel changed", "fails its checksum"],
        ["cut short", "has a damaged header or length"],
        ["another picture under its name", "holds another picture"],
        ["another build, checksum made good", "is of another build"],
        ["not bytes at all", "is not a picture of this cache"],
        ["an RGB entry with an RGBA length, checksum made good", "has a damaged header or length"],
      ];
      const names = await clean.page.evaluate(async (taken) => {
        const crc32 = (bytes) => {
          let crc = ~0;
          for (const byte of bytes) {
            crc ^= byte;
            for (let k = 0; k < 8; ++k) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
          }
          return ~crc >>> 0;
        };
        const database = await new Promise((resolve) => {
          const opening = indexedDB.open("wordfill-pictures:" + new URL(".", location.href).pathname, 1);
          opening.onsuccess = () => resolve(opening.result);
        });
        const get = (name) => new Promise((resolve) => {
          const request = database.transaction("pictures").objectStore("pictures").get(name);
          request.onsuccess = () => resolve(request.result);
        });
        const all = await Promise.all(taken.map(get));
        // The fields after the mark: build length, key length, width, height, opaque, pixel bytes.
        const field = (entry, i) => new DataView(entry.buffer, entry.byteOffset).getUint32(8 + 4 * i, true);
        const opaque = all.findIndex((entry) => field(entry, 4) === 1);
        if (opaque < 0) return [];
        const chosen = [...taken.keys()].filter((i) => i !== opaque).slice(0, 5).concat([opaque]);
        const names = chosen.map((i) => taken[i]);
        const entries = chosen.map((i) => all[i]);
        const changed = entries.map((entry) => entry.slice());
        changed[0][changed[0].length - 100] ^= 0x01;
        changed[1] = changed[1].slice(0, changed[1].length - 10);
        changed[2] = entries[3].slice();
        // The build's first character (after the mark and six fields), then a sound checksum.
        const other = changed[3];
        other[8 + 24] ^= 0x01;
        new DataView(other.buffer).setUint32(other.length - 4, crc32(other.subarray(8, other.length - 4)), true);
        changed[4] = "garbage";
        // Its pixels as four bytes each: the length and the field agree, but not with an opaque
        // entry's width and height.
        const rgb = entries[5];
        const pixelsEnd = rgb.length - 4;
        const pixelBytes = field(rgb, 5);
        const widened = new Uint8Array(pixelsEnd + pixelBytes / 3 + 4);
        widened.set(rgb.subarray(0, pixelsEnd));
        new DataView(widened.buffer).setUint32(8 + 20, pixelBytes / 3 * 4, true);
        new DataView(widened.buffer).setUint32(widened.length - 4, crc32(widened.subarray(8, widened.length - 4)), true);
        changed[5] = widened;
        await new Promise((resolve) => {
          const transaction = database.transaction("pictures", "readwrite");
          names.forEach((name, i) => transaction.objectStore("pictures").put(changed[i], name));
          transaction.oncomplete = resolve;
        });
        database.close();
        return names;
      }, taken);
      assert.equal(names.length, damages.length, `the first frame's entries, one of them opaque: ${taken}`);
      await clean.page.close();

      const again = await openGame(browser, server.url, { context });
      await startWritten(again.page);
      const counts = await renderCounts(again.page);
      assert.equal(counts.picturesCacheRefused, damages.length, JSON.stringify(counts));
      names.forEach((name, i) => {
        const lines = again.log.filter((line) => line.startsWith(`picture cache: ${name} `));
        assert.equal(lines.length, 1, `${damages[i][0]}: ${JSON.stringify(lines)}`);
        assert.ok(lines[0].includes(damages[i][1]), `${damages[i][0]}: ${lines[0]}`);
        assert.ok(lines[0].endsWith(" anew"), lines[0]);
      });
      // Drawn anew and written again: the very bytes the first visit wrote.
      const storedAgain = await storedDigests(again.page);
      for (const name of names) assert.equal(storedAgain[name], stored[name], name);
      assert.deepEqual(again.errors, []);
    } finally {
      await context.close();
    }
  });

  test("a storage that refuses writes (a full quota) is told in one debug line and the game plays on", async () => {
    const context = await browser.createBrowserContext();
    try {
      const visit = await openGame(browser, server.url, {
        context,
        // Every write of the page's IndexedDB aborts as a full quota does.
        beforeLoad: () => {
          const put = IDBObjectStore.prototype.put;
          IDBObjectStore.prototype.put = function (...args) {
            const request = put.apply(this, args);
            this.transaction.abort();
            return request;
          };
        },
      });
      await startWritten(visit.page);
      const told = visit.messages.filter((message) => message.text.startsWith("picture cache: could not write"));
      assert.equal(told.length, 1, JSON.stringify(told));
      assert.equal(told[0].type, "debug");
      assert.deepEqual(visit.errors, []);
      const state = await visit.page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._wordfill_web_probe())));
      assert.ok(state && state.buttons.StartButton, JSON.stringify(state));
    } finally {
      await context.close();
    }
  });
});
