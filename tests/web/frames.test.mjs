// The frames a player sees while dragging, each figure beside a bare WebGL 2 page dragged the same
// way in the same run: animation frames that came later than 17.5 ms after the one before, the
// largest gaps, and the work done inside each frame. The renderer's own counts are checked: after
// a level's first frames no picture is rasterised inside a frame, a frame in which nothing changed
// draws nothing, and a frame drawn in part (only what changed) shows what the whole frame shows.
// The figures land in build-web/web-figures.json.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  closeStarExplanationIfShown, launchBrowser, openGame, playLevel, pressPlay, saveFigures, serveSite, touchDrag,
  waitForLevel, waitForState,
} from "./support.mjs";

const figures = {};
const kLate = 17.5;

// Every animation frame's time and how long the page's own frame took, recorded from the start.
function recordFrames() {
  window.frameTimes = [];
  const tick = (now) => {
    window.frameTimes.push(now);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// A WebGL 2 page that clears its canvas every animation frame and draws one quad where the finger
// is: the least a WebGL page that follows a drag does.
const kBarePage = `<!doctype html><html><body style="margin:0"><canvas id="canvas" width="720" height="1280"
  style="width:360px;height:640px;touch-action:none"></canvas><script>
  const canvas = document.getElementById("canvas");
  const gl = canvas.getContext("webgl2", { alpha: false, antialias: false });
  const program = gl.createProgram();
  const shader = (kind, source) => { const s = gl.createShader(kind); gl.shaderSource(s, source); gl.compileShader(s); gl.attachShader(program, s); };
  shader(gl.VERTEX_SHADER, "#version 300 es\\nin vec2 p; uniform vec4 r; void main() { gl_Position = vec4((r.xy + p * r.zw) / vec2(360.0, -640.0) * 2.0 - vec2(1.0, -1.0), 0.0, 1.0); }");
  shader(gl.FRAGMENT_SHADER, "#version 300 es\\nprecision mediump float; out vec4 o; void main() { o = vec4(0.2, 0.3, 0.9, 1.0); }");
  gl.bindAttribLocation(program, 0, "p");
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  const r = gl.getUniformLocation(program, "r");
  let finger = [180, 320];
  canvas.addEventListener("touchmove", (e) => { finger = [e.touches[0].clientX, e.touches[0].clientY]; e.preventDefault(); });
  window.work = [];
  const frame = () => {
    const start = performance.now();
    gl.clearColor(0.5, 0.7, 1, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.uniform4f(r, finger[0] - 20, finger[1] - 20, 40, 40);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    window.work.push(performance.now() - start);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
</script></body></html>`;

const counts = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._wordfill_web_render_counts())));

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
const round = (value) => Number(value.toFixed(2));

// The gaps between the animation frames recorded while `drag` ran, in ms.
async function gapsDuring(page, drag) {
  const start = await page.evaluate(() => window.frameTimes.length);
  await drag();
  const times = await page.evaluate((start) => window.frameTimes.slice(Math.max(0, start - 1)), start);
  return times.slice(1).map((time, i) => time - times[i]);
}

function describeGaps(gaps) {
  const sorted = [...gaps].sort((a, b) => a - b);
  return { frames: gaps.length, late: gaps.filter((gap) => gap > kLate).length, p99GapMs: round(percentile(sorted, 99)),
           maxGapMs: round(sorted.at(-1)) };
}

function describeWork(work) {
  const sorted = [...work].sort((a, b) => a - b);
  return { frames: work.length, p50Ms: round(percentile(sorted, 50)), p99Ms: round(percentile(sorted, 99)) };
}

describe("frames during a drag", { concurrency: false }, () => {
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

  test("level 1 dragged by touch, beside a bare WebGL 2 page dragged the same way", async () => {
    const game = await openGame(browser, server.url, { beforeLoad: recordFrames });
    const gameGaps = [], gameWork = [], inFrame = [];
    let drags = 0;
    try {
      const { page } = game;
      await pressPlay(page);
      await closeStarExplanationIfShown(page);
      await waitForLevel(page, 1, "level 1");
      // A frame drawn in part is read back and compared with it drawn whole (a stall of its own, so
      // outside the drags measured): twice while the level's tiles settle and its clouds drift.
      const checkPartialFrame = async () => {
        const before = (await counts(page)).partialFramesChecked;
        await page.evaluate(() => Module._wordfill_web_check_partial_frame());
        await page.waitForFunction((before) => JSON.parse(Module.UTF8ToString(Module._wordfill_web_render_counts())).partialFramesChecked > before,
                                   { timeout: 30000, polling: 50 }, before);
      };
      await checkPartialFrame();
      await checkPartialFrame();
      const atStart = await counts(page);
      drags = await playLevel(page, async (from, to) => {
        const before = await page.evaluate(() => Module.wordfillPage.frames.length);
        const countsBefore = await counts(page);
        gameGaps.push(...(await gapsDuring(page, () => touchDrag(page, from, to))));
        const countsAfter = await counts(page);
        gameWork.push(...(await page.evaluate((before) => Module.wordfillPage.frames.slice(before), before)));
        inFrame.push({ pictures: countsAfter.picturesInFrame - countsBefore.picturesInFrame,
                       particles: countsAfter.particlesInFrame - countsBefore.particlesInFrame,
                       texts: countsAfter.textsInFrame - countsBefore.textsInFrame });
      });
      const afterDrags = await counts(page);
      await waitForState(page, (s) => s.buttons.GameOverNextButton?.interactable, "the level-completed menu", 30000);
      // The level-completed menu, once it has come in: what a frame draws while the player reads it.
      await new Promise((done) => setTimeout(done, 1500));
      const atMenu = await counts(page);
      await new Promise((done) => setTimeout(done, 1000));
      const menuSecond = await counts(page);
      figures.renderCounts = { atLevelStart: atStart, afterDrags, inFrameDuringDrags: inFrame,
                               menuSecond: { drawn: menuSecond.framesDrawn - atMenu.framesDrawn,
                                             unchanged: menuSecond.framesUnchanged - atMenu.framesUnchanged },
                               partialFrames: { checked: atStart.partialFramesChecked,
                                                pixelsDiffering: atStart.partialFramePixelsDiffering } };
      assert.deepEqual(game.errors, [], "the console shows no error");
    } finally {
      await game.page.close();
    }
    assert.ok(drags > 0 && gameGaps.length > 0);
    // The level's pictures were ready before the drags needed them: none was rasterised inside a
    // frame (a particle's picture is rasterised once, when first shown; a text whose words change
    // is rendered in the frame that shows it). Frames in which nothing moved drew nothing.
    const { atLevelStart, afterDrags, inFrameDuringDrags } = figures.renderCounts;
    assert.deepEqual(inFrameDuringDrags.map((drag) => drag.pictures), inFrameDuringDrags.map(() => 0));
    assert.ok(atLevelStart.picturesAhead > 0 && atLevelStart.textsAhead > 0, "pictures and texts are prepared in idle time");
    assert.ok(afterDrags.framesUnchanged > atLevelStart.framesUnchanged, "a frame without change draws nothing");
    // What a frame drawn in part shows is what the whole frame shows, pixel for pixel.
    assert.equal(figures.renderCounts.partialFrames.checked, 2);
    assert.equal(figures.renderCounts.partialFrames.pixelsDiffering, 0);

    const bare = await openGame(browser, server.url + "bare.html", {
      beforeLoad: recordFrames,
      answer: (request) => {
        if (!request.url().endsWith("/bare.html")) return false;
        request.respond({ status: 200, contentType: "text/html", body: kBarePage });
        return true;
      },
    });
    const bareGaps = [];
    try {
      const { page } = bare;
      await page.waitForFunction(() => window.work.length > 30, { timeout: 30000, polling: 50 });
      const to = (i) => [(80 + 40 * (i % 6)) * 2, (200 + 50 * (i % 7)) * 2];
      for (let i = 0; i < drags; ++i) {
        bareGaps.push(...(await gapsDuring(page, () => touchDrag(page, [200, 1000], to(i)))));
        await new Promise((done) => setTimeout(done, 120));
      }
      figures.dragFrames = { game: describeGaps(gameGaps), bareWebGl2: describeGaps(bareGaps), drags, lateMs: kLate };
      figures.workPerDragFrame = { game: describeWork(gameWork), bareWebGl2: describeWork(await page.evaluate(() => window.work.slice(30))) };
    } finally {
      await bare.page.close();
    }
  });
});
