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
  // An XMLHttpRequest, for its progress events (a fetch read through its stream would do too, but
  // chromium then reports the request as aborted once the stream is read).
  const fetchWithProgress = (name) => new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", served(name));
    request.responseType = "arraybuffer";
    const file = (received[name] = { done: 0, total: 0 });
    request.onprogress = (event) => {
      // Bytes on the wire: fewer than the file's when the server compresses, so the share of
      // the total is what the bar shows.
      const share = event.lengthComputable && event.total ? event.loaded / event.total : 0;
      file.done = share * (files[name]?.bytes || event.total);
      file.total = event.lengthComputable ? event.total : 0;
      showProgress();
    };
    request.onload = () => {
      if (request.status !== 200) {
        reject(new Error(`${request.status} for ${served(name)}`));
        return;
      }
      file.done = request.response.byteLength;
      showProgress();
      resolve(new Uint8Array(request.response));
    };
    request.onerror = () => reject(new Error(`no answer for ${served(name)}`));
    request.send();
  });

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
  const wasm = fetchWithProgress("wordfill.wasm").then((bytes) => WebAssembly.compile(bytes)).then((compiled) => {
    at("wasm compiled");
    return compiled;
  });
  const data = fetchWithProgress("wordfill.data").then((bytes) => bytes.buffer);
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
      // The start's pictures kept from the last visit are read by then (picture-cache.js).
      preRun: [() => {
        if (!page.pictureCache) return;
        Module.addRunDependency("wordfill-picture-cache");
        page.pictureCache.ready.then(() => Module.removeRunDependency("wordfill-picture-cache"));
      }, () => {
        // The game reads the store only once this tab is the one that plays.
        if (soleWriter && !handedOver) return;
        Module.addRunDependency("wordfill-one-tab");
        releaseRun = () => Module.removeRunDependency("wordfill-one-tab");
      }],
      postRun: [() => remoteSettings.then(deliverRemoteSettings)],
      onRuntimeInitialized: () => at("runtime up"),
      onFirstFrame: () => {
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
