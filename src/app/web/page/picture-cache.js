// The start screen's pictures kept between visits: the game draws them one after another on the
// page's one thread, which is most of a repeat visit's wait. Every entry of this site's IndexedDB
// store is read here, beside the game's download and start, before its first frame; the game checks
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

  // Beside the game's save, in the page's own key (not the game's "wordfill." ones): the names the
  // last start's first frame looked up.
  const firstFrameKey = "wordfill-pictures.first-frame:" + new URL(".", location.href).pathname;
  let firstFrameNames = [];
  try {
    const names = JSON.parse(localStorage.getItem(firstFrameKey) || "[]");
    if (Array.isArray(names) && names.every((name) => typeof name === "string")) firstFrameNames = names;
  } catch {}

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
    allRead: false, // every entry is read (or none can be): until then the start's later lookups wait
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

  // Read (or given up): the game's first frame waits for this.
  cache.isReady = false;
  cache.ready = new Promise((resolve) => {
    if (!build) { cache.allRead = true; return resolve(); }
    const timer = setTimeout(() => {
      tell(`no answer from the storage in ${kReadWaitMs} ms`);
      entries.clear();
      cache.allRead = true;
      resolve();
    }, kReadWaitMs);
    const done = () => { clearTimeout(timer); resolve(); };
    const fail = (why) => { writing = false; tell(why); entries.clear(); cache.allRead = true; done(); };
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
      // The entries the last start's first frame looked up come first, the rest (pictures of
      // later frames, a background's next size) right after this start's first frame has them.
      const first = firstFrameNames.length ? firstFrameNames : null;
      try {
        const transaction = database.transaction(kStore, "readonly");
        const store = transaction.objectStore(kStore);
        const keys = first ? null : store.getAllKeys();
        const values = first ? first.map((name) => store.get(name)) : [store.getAll()];
        transaction.oncomplete = () => {
          if (first) {
            first.forEach((name, i) => { if (values[i].result !== undefined) entries.set(name, values[i].result); });
          } else {
            keys.result.forEach((key, i) => entries.set(key, values[0].result[i]));
          }
          cache.stored = entries.size;
          page.log(`picture cache: ${entries.size} pictures read ${performance.now().toFixed(0)} ms after navigation`);
          done();
          if (first) readTheRest(); else cache.allRead = true;
        };
        transaction.onabort = () => fail(`could not read (${transaction.error ? transaction.error.name : "aborted"})`);
      } catch (error) {
        fail(`could not read (${error.name || error})`);
      }
    };
  });
  // The entries the first read left, for the start's later frames; one that the game looked up
  // meanwhile was drawn anew instead and is left alone.
  const readTheRest = () => {
    const finish = () => { cache.allRead = true; };
    try {
      const transaction = database.transaction(kStore, "readonly");
      const store = transaction.objectStore(kStore);
      const keys = store.getAllKeys();
      const values = new Map();
      keys.onsuccess = () => {
        for (const key of keys.result) if (!entries.has(key) && !used.has(key)) values.set(key, store.get(key));
      };
      transaction.oncomplete = () => {
        for (const [key, request] of values) {
          if (used.has(key) || request.result === undefined) continue;
          entries.set(key, request.result);
          ++cache.stored;
        }
        finish();
      };
      transaction.onabort = finish;
    } catch (error) {
      finish();
    }
  };
  // The start's first frame is drawn: the names it looked up are read first next time.
  cache.firstFrameDrawn = () => {
    if (!writing) return;
    const names = JSON.stringify([...used]);
    try {
      if (localStorage.getItem(firstFrameKey) !== names) localStorage.setItem(firstFrameKey, names);
    } catch {}
  };
  cache.ready.then(() => { cache.isReady = true; });
  page.pictureCache = cache;
})();
