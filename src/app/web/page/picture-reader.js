// A worker that reads the start's kept pictures (picture-cache.js) off the page's thread: a large
// IndexedDB entry arrives in pieces, each a task of the thread that reads it, and the page's thread
// is busy starting the game meanwhile. The names the last start's first frame looked up are read
// and sent first, the rest after; the bytes are handed over, not copied.
"use strict";
self.onmessage = ({ data }) => {
  const { databaseName, storeName, first } = data;
  const send = (entries, last) => {
    const transfer = [];
    for (const [, value] of entries) {
      const buffer = ArrayBuffer.isView(value) ? value.buffer : value instanceof ArrayBuffer ? value : null;
      if (buffer && !transfer.includes(buffer)) transfer.push(buffer);
    }
    self.postMessage({ entries, last }, transfer);
  };
  const fail = (why) => self.postMessage({ failed: String((why && why.name) || why) });
  let opening;
  try {
    opening = indexedDB.open(databaseName, 1);
  } catch (error) {
    fail(error);
    return;
  }
  opening.onupgradeneeded = () => opening.result.createObjectStore(storeName);
  opening.onerror = () => fail(opening.error || "error");
  opening.onblocked = () => fail("blocked");
  opening.onsuccess = () => {
    const database = opening.result;
    database.onversionchange = () => database.close();
    // The given names, or every entry when there are none; then `then` with what was read.
    const read = (names, then) => {
      try {
        const transaction = database.transaction(storeName, "readonly");
        const store = transaction.objectStore(storeName);
        const found = [];
        if (names) {
          for (const name of names) {
            const request = store.get(name);
            request.onsuccess = () => { if (request.result !== undefined) found.push([name, request.result]); };
          }
        } else {
          const keys = store.getAllKeys();
          const values = store.getAll();
          values.onsuccess = () => keys.result.forEach((key, i) => found.push([key, values.result[i]]));
        }
        transaction.oncomplete = () => then(found);
        transaction.onabort = () => fail(transaction.error || "aborted");
      } catch (error) {
        fail(error);
      }
    };
    const finish = () => database.close();
    if (!first.length) {
      read(null, (all) => { send(all, true); finish(); });
      return;
    }
    read(first, (found) => {
      send(found, false);
      try {
        const keys = database.transaction(storeName, "readonly").objectStore(storeName).getAllKeys();
        keys.onsuccess = () => {
          const rest = keys.result.filter((key) => !first.includes(key));
          read(rest, (more) => { send(more, true); finish(); });
        };
        keys.onerror = () => fail(keys.error || "error");
      } catch (error) {
        fail(error);
      }
    });
  };
};
