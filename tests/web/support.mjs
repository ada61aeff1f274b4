// What the browser tests share: the site served on 127.0.0.1, Debian's chromium found on PATH and
// driven through puppeteer-core, and a page with the game's probe and touch helpers.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import puppeteer from "puppeteer-core";

export const repository = resolve(import.meta.dirname, "../..");
export const site = process.env.WORDFILL_WEB_SITE || join(repository, "build-web/site");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// A static server of the site folder (or `root`) on a free port of 127.0.0.1; `serveFrom` points it
// at another folder (a rebuilt site) from then on.
export async function serveSite(root = site) {
  if (!existsSync(join(root, "index.html"))) throw new Error(`no site in ${root}: run scripts/build-web.sh`);
  let folder = root;
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = normalize(join(folder, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(folder + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const sockets = new Set();
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    serveFrom: (other) => { folder = other; },
    // Stops at once: open connections (a browser's keep-alive) are cut, so nothing is served after.
    close: () => new Promise((done) => {
      server.close(done);
      for (const socket of sockets) socket.destroy();
    }),
  };
}

// The browser: WORDFILL_CHROMIUM, or chromium found on PATH (never a download of its own).
export function chromiumPath() {
  if (process.env.WORDFILL_CHROMIUM) return process.env.WORDFILL_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH: install Debian's chromium (scripts/install-web-deps.sh)");
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "wordfill-chromium-"));
  const args = [
    "--headless=new", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-quic", "--autoplay-policy=no-user-gesture-required", `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root without it; it turns off its protection, so only then.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A phone-sized page of the game with its console collected; `errors` holds every console error
// and uncaught exception. `beforeLoad` runs in the page before its own scripts; `answer`, given a
// request, may answer it itself (returning true) instead of the site.
export async function openGame(browser, url, { width = 360, height = 640, ratio = 2, touch = true, context, beforeLoad, answer, javaScript = true } = {}) {
  const page = await (context || browser).newPage();
  if (!javaScript) await page.setJavaScriptEnabled(false);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  if (answer) {
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (!answer(request)) request.continue();
    });
  }
  const log = [];
  const errors = [];
  // Every console line with its level ("debug", "log", "warn", "error", ...).
  const messages = [];
  page.on("console", (message) => {
    log.push(message.text());
    messages.push({ type: message.type(), text: message.text(), at: Date.now() });
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("requestfailed", (request) => errors.push(`request failed: ${request.url()}`));
  page.on("response", (response) => {
    if (response.status() >= 400) errors.push(`${response.status()} for ${response.url()}`);
  });
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
  await page.goto(url, { waitUntil: "load" });
  return { page, log, errors, messages };
}

// The game's own account of itself (see DescribeGameForTests); null before it runs.
export async function probe(page) {
  return page.evaluate(() => {
    // The page object is made by the game's main, after the runtime is up.
    if (!window.Module || !Module.wordfillPage) return null;
    const text = Module.UTF8ToString(Module._wordfill_web_probe());
    return text ? JSON.parse(text) : null;
  });
}

export async function waitForState(page, condition, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await probe(page);
    if (last && condition(last)) return last;
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

// The next drag a player would make, once the tile to drag holds still (tiles fly in before
// they take a finger).
// A first star level explains its bonus once over the board: closed as a player closes it.
export async function closeStarExplanationIfShown(page) {
  let state = await waitForState(page, (s) => s.ready || s.buttons.StarExplanationCloseButton,
                                 "the level or the star bonus card");
  // The card comes 0.3 s into a level, before its tiles; a level that has just begun may show it yet.
  if (!state.buttons.StarExplanationCloseButton) {
    await new Promise((done) => setTimeout(done, 800));
    state = await probe(page);
  }
  if (state?.buttons.StarExplanationCloseButton) {
    await touchTap(page, state.buttons.StarExplanationCloseButton.at);
    await waitForState(page, (s) => !s.buttons.StarExplanationCloseButton, "the star bonus card closed");
  }
}

// A level that is ready for play, with the one-time star bonus card closed first if the level
// opens with it (the random star pattern decides on which level that is).
export async function waitForLevel(page, level, what, timeout = 20000) {
  const state = await waitForState(page, (s) => s.level === level && (s.ready || s.buttons.StarExplanationCloseButton),
                                   what, timeout);
  if (state.buttons.StarExplanationCloseButton) {
    await touchTap(page, state.buttons.StarExplanationCloseButton.at);
  }
  return waitForState(page, (s) => s.level === level && s.ready && !s.buttons.StarExplanationCloseButton, what, timeout);
}

// How many frames the page has drawn (0 before the game runs; the record is cut by half now and
// then, so it can drop).
export async function frameCount(page) {
  return page.evaluate(() => window.Module?.wordfillPage?.frames.length ?? 0);
}

export async function steadyMove(page, condition = () => true, what = "a tile to drag") {
  for (let attempt = 0; attempt < 100; ++attempt) {
    const first = await waitForState(page, (s) => (s.ready && s.move && condition(s)) || s.buttons.StarExplanationCloseButton,
                                     what);
    // A first star level explains its bonus once, over the board: closed as a player closes it.
    if (first.buttons.StarExplanationCloseButton) {
      await touchTap(page, first.buttons.StarExplanationCloseButton.at);
      continue;
    }
    const framesBefore = await frameCount(page);
    await new Promise((done) => setTimeout(done, 120));
    // On a busy machine the page may draw no frame in those 120 ms, and a tile still flying in
    // then looks still: it must hold still across a few frames, not only across time.
    for (const end = Date.now() + 3000; Date.now() < end;) {
      const frames = await frameCount(page);
      if (frames < framesBefore || frames - framesBefore >= 4) break;
      await new Promise((done) => setTimeout(done, 30));
    }
    const second = await probe(page);
    const still = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]) < 1;
    if (second?.ready && second.move && still(first.move.from, second.move.from) && still(first.move.to, second.move.to)) {
      return second;
    }
  }
  throw new Error(`${what} never held still`);
}

// Drags loose tiles onto their squares until the level ends; returns how many were dragged.
export async function playLevel(page, drag) {
  let moves = 0;
  for (;;) {
    const state = await waitForState(page, (s) => s.completing || (s.ready && s.move) || s.buttons.GameOverNextButton?.interactable ||
                                     s.buttons.StarExplanationCloseButton, "a tile to drag or the level's end");
    // A first star level explains its bonus once: read, and closed as a player closes it.
    if (state.buttons.StarExplanationCloseButton) {
      await touchTap(page, state.buttons.StarExplanationCloseButton.at);
      continue;
    }
    if (!state.ready || !state.move) return moves;
    const steady = await steadyMove(page);
    await drag(steady.move.from, steady.move.to);
    ++moves;
    if (moves >= 40) throw new Error("a level should not need 40 drags");
  }
}

export async function pressPlay(page) {
  const state = await waitForState(page, (s) => s.waitingForPlay && s.buttons.StartButton?.interactable, "the play button");
  await touchTap(page, state.buttons.StartButton.at);
}

// Screen pixels of the game (canvas pixels) to the page's CSS pixels.
export async function toPage(page, [x, y]) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return [box.left + (x * box.width) / canvas.width, box.top + (y * box.height) / canvas.height];
  }, [x, y]);
}

// A finger's tap and drag, as touch events through the DevTools protocol.
export async function touchTap(page, screenPoint) {
  const [x, y] = await toPage(page, screenPoint);
  await page.touchscreen.tap(x, y);
}

export async function touchDrag(page, from, to, steps = 8) {
  const [x0, y0] = await toPage(page, from);
  const [x1, y1] = await toPage(page, to);
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    await new Promise((done) => setTimeout(done, 16));
  }
  await page.touchscreen.touchEnd();
}

// Adds `figures` to build-web/web-figures.json (beside the site), keeping what other test files
// wrote there in this run.
export function saveFigures(figures) {
  const file = join(site, "..", "web-figures.json");
  let all = {};
  try { all = JSON.parse(readFileSync(file, "utf8")); } catch {}
  Object.assign(all, figures);
  writeFileSync(file, JSON.stringify(all, null, 2) + "\n");
  console.log("figures: " + JSON.stringify(figures));
}

// When the game drew its first frame, in ms after the navigation began (null until it has).
export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.Module?.wordfillPage?.firstFrame != null, { timeout, polling: 20 });
  return page.evaluate(() => Module.wordfillPage.firstFrame);
}

// Keyboard play: Tab until `onTarget` holds for the game's state (at most `limit` presses).
export async function tabTo(page, onTarget, what, limit = 40) {
  for (let i = 0; i < limit; ++i) {
    const state = await probe(page);
    if (state?.keyboard && onTarget(state)) return state;
    await page.keyboard.press("Tab");
    await new Promise((done) => setTimeout(done, 40));
  }
  throw new Error(`the focus never reached ${what}; last state: ${JSON.stringify(await probe(page))}`);
}

// A first star level explains its bonus once: its close button takes the focus alone.
export async function closeStarExplanationByKeyboard(page) {
  await new Promise((done) => setTimeout(done, 400));  // the card comes 0.3 s into a level
  if (!(await probe(page)).buttons.StarExplanationCloseButton) return;
  await tabTo(page, (s) => s.keyboard.focus === "StarExplanationCloseButton", "the star card's close button");
  await page.keyboard.press("Enter");
  await waitForState(page, (s) => !s.buttons.StarExplanationCloseButton && s.ready && s.move, "the star card closed");
}
