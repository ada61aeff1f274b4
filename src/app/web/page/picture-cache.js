// The start screen's pictures kept between visits: the game draws them one after another on the
// page's one thread, which is most of a repeat visit's wait. Every entry of this site's IndexedDB
// store is read here, beside the game's download, before the game's main runs; the game checks
// each entry (this build, this picture and size, its checksum) and draws anew what fails. New
// pictures are written in the background by the tab that plays (one-tab.js): a full quota or a
// browser without IndexedDB only costs the next visit its speed, told in one debug line.
(function () {
  "use strict";
  const page = window.WordfillPage;
  let files = {};
  try { files = JSON.parse(document.getElementById("wordfill-files")?.textContent || "{}"); } catch {}
  const wasm = files["wordfill.wasm"];
  // The build: the content-hashed name of the game's code and its size. A page without hashed
  // names (the build's unfinished site parts) keeps no pictures.
  const build = wasm && wasm.name && wasm.name !== "wordfill.wasm" ? `${wasm.name} ${wasm.bytes}` : "";
  const databaseName = "wordfill-pictures:" + new URL(".", location.href).pathname;
  const kStore = "pictures";
  // A browser whose storage does not answer in this time starts without the cache.
  const kReadWaitMs = 1500;

  const entries = new Map();
  const used = new Set();
  let database = null;
  let writing = Boolean(build);
  let told = false;
  const tell = (what) => {
    if (told) return;
    told = true;
    page.log("picture cache: " + what + "; the pictures are drawn at each start");
  };

  const cache = {
    build,
    stored: 0,    // entries found at the start
    written: 0,   // entries written since
    pending: 0,   // writes on their way
    prunedOver: false,
    taken: [],    // names of the entries handed to the game, in order
    // The entry of that name (bytes, or whatever the store holds), handed over once.
    take(name) {
      used.add(name);
      const entry = entries.get(name);
      entries.delete(name);
      if (entry === undefined) return null;
      cache.taken.push(name);
      return entry instanceof Uint8Array ? entry : entry instanceof ArrayBuffer ? new Uint8Array(entry) : new Uint8Array(0);
    },
    put(name, bytes) {
      used.add(name);
      if (!database || !writing) return;
      let transaction;
      try {
        transaction = database.transaction(kStore, "readwrite");
        transaction.objectStore(kStore).put(bytes, name);
      } catch (error) {
        writing = false;
        tell(`could not write (${error.name || error})`);
        return;
      }
      ++cache.pending;
      transaction.oncomplete = () => { --cache.pending; ++cache.written; };
      // A full quota aborts the transaction: nothing more is written this visit.
      transaction.onabort = () => {
        --cache.pending;
        writing = false;
        tell(`could not write (${transaction.error ? transaction.error.name : "aborted"})`);
      };
    },
    // The start is over: entries it neither read nor wrote (other sizes, an older build's) go.
    startOver() {
      entries.clear();
      if (!database || !writing) { cache.prunedOver = true; return; }
      try {
        const transaction = database.transaction(kStore, "readwrite");
        const store = transaction.objectStore(kStore);
        const keys = store.getAllKeys();
        keys.onsuccess = () => { for (const key of keys.result) if (!used.has(key)) store.delete(key); };
        transaction.oncomplete = transaction.onabort = () => { cache.prunedOver = true; };
      } catch (error) {
        cache.prunedOver = true;
      }
    },
    // Play went on in another tab: this one writes nothing more.
    stop() { writing = false; },
  };

  cache.ready = new Promise((resolve) => {
    if (!build) return resolve();
    const timer = setTimeout(() => { tell(`no answer from the storage in ${kReadWaitMs} ms`); entries.clear(); resolve(); }, kReadWaitMs);
    const done = () => { clearTimeout(timer); resolve(); };
    const fail = (why) => { writing = false; tell(why); entries.clear(); done(); };
    let opening;
    try {
      opening = indexedDB.open(databaseName, 1);
    } catch (error) {
      return fail(`no IndexedDB (${error.name || error})`);
    }
    opening.onupgradeneeded = () => opening.result.createObjectStore(kStore);
    opening.onerror = () => fail(`could not open (${opening.error ? opening.error.name : "error"})`);
    opening.onblocked = () => fail("the store is blocked");
    opening.onsuccess = () => {
      database = opening.result;
      // Another version of the site wants the store: let it.
      database.onversionchange = () => { database.close(); database = null; };
      try {
        const transaction = database.transaction(kStore, "readonly");
        const store = transaction.objectStore(kStore);
        const keys = store.getAllKeys();
        const values = store.getAll();
        transaction.oncomplete = () => {
          keys.result.forEach((key, i) => entries.set(key, values.result[i]));
          cache.stored = entries.size;
          page.log(`picture cache: ${entries.size} pictures read ${performance.now().toFixed(0)} ms after navigation`);
          done();
        };
        transaction.onabort = () => fail(`could not read (${transaction.error ? transaction.error.name : "aborted"})`);
      } catch (error) {
        fail(`could not read (${error.name || error})`);
      }
    };
  });
  page.pictureCache = cache;
})();
