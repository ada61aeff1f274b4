// Loads and starts the game: the wasm and the data file are fetched with a progress display of
// their bytes, the game starts once this tab is the one that plays (one-tab.js), and the remote
// settings are fetched beside it all and handed to the game whenever they come, so a slow or
// silent server never holds back the first frame.
(function () {
  "use strict";
  const page = window.WordfillPage;
  // The site's files by their plain names: the name they are served under (content-hashed by
  // the build) and their size, written into the page by the build.
  let files = {};
  try { files = JSON.parse(document.getElementById("wordfill-files")?.textContent || "{}"); } catch {}
  const served = (name) => (files[name] && files[name].name) || name;
  const statusText = document.getElementById("status-text");
  const progress = document.getElementById("status-progress");
  const kRemoteSettingsTimeoutMs = 10000;

  const say = (text) => { if (statusText) statusText.textContent = text; };
  const fail = (why) => {
    page.warn("page: the game did not load: " + why);
    say(page.text("failed"));
    if (progress) progress.hidden = true;
  };

  page.showUnsupported = () => {
    document.getElementById("status")?.remove();
    page.showCard("wordfill-unsupported", page.text("unsupportedTitle"), page.text("unsupportedText"));
  };

  // Bytes received of the wasm and the data file against their sizes.
  const received = {};
  const showProgress = () => {
    const total = ["wordfill.wasm", "wordfill.data"].reduce((sum, name) => sum + (files[name]?.bytes || received[name]?.total || 0), 0);
    if (Object.keys(received).length < 2 && !files["wordfill.wasm"]) return;
    const done = Object.values(received).reduce((sum, file) => sum + file.done, 0);
    if (!total) return;
    say(page.text("loadingBytes", { done: Math.round(done / 1024), total: Math.round(total / 1024) }));
    if (progress) {
      progress.hidden = false;
      progress.value = Math.min(1, done / total);
    }
  };
  // A file of the site fetched, its bytes counted into the loading line as they arrive. The
  // response is handed on whole (a copy of its stream is counted): the wasm compiled from the
  // response itself keeps the browser's code cache of it, so a repeat visit does not compile
  // the game again.
  const fetchCounted = async (name) => {
    const response = await fetch(served(name));
    if (!response.ok) throw new Error(`${response.status} for ${served(name)}`);
    const file = (received[name] = { done: 0, total: files[name]?.bytes || Number(response.headers.get("content-length")) || 0 });
    const copy = response.clone();
    if (copy.body && copy.body.getReader) {
      const reader = copy.body.getReader();
      (async () => {
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          file.done += value.length;
          showProgress();
        }
      })().catch(() => {});
    }
    return response;
  };
  // The game's code compiled while it downloads; a server that sends the wasm under another type
  // (or a browser without streaming compilation) gets it compiled from its bytes.
  const compileGame = async () => {
    if (WebAssembly.compileStreaming) {
      try {
        return await WebAssembly.compileStreaming(fetchCounted("wordfill.wasm"));
      } catch (error) {
        if (!(error instanceof TypeError)) throw error;
        page.log(`page: the wasm is compiled from its bytes (${error.message || error})`);
      }
    }
    const response = await fetchCounted("wordfill.wasm");
    return WebAssembly.compile(await response.arrayBuffer());
  };
  // The remote settings: their bytes, or why there are none.
  const remoteSettings = (async () => {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), kRemoteSettingsTimeoutMs);
    try {
      const response = await fetch(served("remote-settings.json"), { cache: "no-cache", signal: abort.signal });
      const bytes = response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
      return { status: response.status, bytes, reason: response.ok ? "" : `the server answered ${response.status}` };
    } catch (error) {
      const reason = abort.signal.aborted ? `no answer in ${kRemoteSettingsTimeoutMs / 1000} s` : `the request failed (${error.message || error})`;
      return { status: 0, bytes: null, reason };
    } finally {
      clearTimeout(timer);
    }
  })();
  const deliverRemoteSettings = (result) => {
    const length = result.bytes ? result.bytes.length : 0;
    const bytes = Module._malloc(length + 1);
    if (length) Module.HEAPU8.set(result.bytes, bytes);
    const reasonLength = Module.lengthBytesUTF8(result.reason) + 1;
    const reason = Module._malloc(reasonLength);
    Module.stringToUTF8(result.reason, reason, reasonLength);
    Module._wordfill_web_remote_settings(bytes, length, result.status, reason);
    Module._free(reason);
    Module._free(bytes);
  };

  if (typeof WebAssembly !== "object" || !window.fetch) {
    page.showUnsupported();
    return;
  }

  // The game's WebGL context is made now, while its code downloads and compiles: making one waits
  // long on the browser's GPU process, and the page has nothing else to do meanwhile. The game asks
  // for a context of the very same attributes (wordfill_web_main.cpp) and gets this one.
  try {
    document.getElementById("canvas")?.getContext("webgl2", {
      alpha: false, depth: true, stencil: false, antialias: false, premultipliedAlpha: false,
      preserveDrawingBuffer: true, powerPreference: "default", failIfMajorPerformanceCaveat: false,
    });
  } catch {}

  let soleWriter = false;
  let handedOver = false;
  let releaseRun = null;
  page.whenSoleWriter(() => {
    soleWriter = true;
    if (releaseRun && !handedOver) releaseRun();
  });
  page.stopGame = () => {
    // A game not started yet never starts here: the other tab plays.
    handedOver = true;
    if (page.pictureCache) page.pictureCache.stop();
    if (window.Module && Module._wordfill_web_hand_over && Module.calledRun) Module._wordfill_web_hand_over();
  };

  const at = (what) => page.log(`page: ${what} ${performance.now().toFixed(0)} ms after navigation`);
  const wasm = compileGame().then((compiled) => {
    at("wasm compiled");
    return compiled;
  });
  const data = fetchCounted("wordfill.data").then((response) => response.arrayBuffer());
  Promise.all([wasm, data]).then(([compiled, dataBuffer]) => {
    window.Module = {
      canvas: document.getElementById("canvas"),
      print: page.log,
      printErr: page.log,
      logLine: page.log,
      locateFile: (name) => served(name),
      getPreloadedPackage: () => dataBuffer,
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled), (error) => fail(String(error)));
        return {};
      },
      // The start's pictures kept from the last visit are still being read meanwhile
      // (picture-cache.js): the game's first frame waits for them, its start does not.
      preRun: [() => {
        // The game reads the store only once this tab is the one that plays.
        if (soleWriter && !handedOver) return;
        Module.addRunDependency("wordfill-one-tab");
        releaseRun = () => Module.removeRunDependency("wordfill-one-tab");
      }],
      postRun: [() => remoteSettings.then(deliverRemoteSettings)],
      onRuntimeInitialized: () => at("runtime up"),
      onFirstFrame: () => {
        if (page.pictureCache) page.pictureCache.firstFrameDrawn();
        document.getElementById("status")?.remove();
        document.body.classList.add("wordfill-playing");
        if (page.watchLandscape) page.watchLandscape();
        page.startOffline();
      },
      onAbort: (what) => fail(String(what)),
    };
    const script = document.createElement("script");
    script.src = served("wordfill.js");
    script.onerror = () => fail("no " + served("wordfill.js"));
    document.body.append(script);
  }, (error) => fail(String(error)));
  say(page.text("loading"));
})();
