// Offline play: the service worker (made at build time, next to the page) keeps every file of the
// site; a new version it finds is fetched in the background and taken at the next start, never
// during play. The save is asked to be kept even when the browser runs short of space.
(function () {
  "use strict";
  const page = window.WordfillPage;
  page.startOffline = () => {
    if ("serviceWorker" in navigator && window.isSecureContext) {
      navigator.serviceWorker.register("service-worker.js").then(
        (registration) => page.log("offline: service worker registered for " + registration.scope),
        (error) => page.warn("offline: the service worker could not be registered: " + error));
      // This start's remote settings came before the worker: a copy goes into the worker's cache
      // for them (see make-site.mjs), so that a start without network has the last ones too.
      navigator.serviceWorker.ready.then(async () => {
        const address = new URL("remote-settings.json", location.href).href;
        const cache = await caches.open("wordfill-remote-settings");
        if (!(await cache.match(address))) await cache.add(address);
      }).catch((error) => page.log("offline: the remote settings were not kept for offline starts: " + error));
    } else {
      page.log("offline: this browser keeps no service worker here; the game needs the network to start");
    }
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted()
        .then((already) => (already ? true : navigator.storage.persist()))
        .then((kept) => page.log("storage: persistent storage " + (kept ? "granted" : "not granted (the browser may evict the save when short of space)")),
              (error) => page.log("storage: persistent storage could not be asked for: " + error));
    } else {
      page.log("storage: this browser cannot be asked to keep the save");
    }
  };
})();
