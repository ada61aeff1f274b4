// One save, one writer: the game plays in one tab of the browser at a time. The playing tab holds
// a Web Lock for its whole life; another tab of the same site says that the game is open
// elsewhere and offers to play there. Pressing it asks the playing tab (over a BroadcastChannel)
// to save and stop, and the lock passes over only once that tab has let it go, so the new tab
// reads everything the old one stored. Without Web Locks, the storage event carries the same
// hand-over and a heartbeat in localStorage marks the playing tab.
(function () {
  "use strict";
  const page = window.WordfillPage;
  // Scoped to the site's folder, so that editions side by side on one host do not block each other.
  const scope = new URL(".", location.href).pathname;
  const lockName = "wordfill.play:" + scope;
  const ownerKey = "wordfill.tab.owner:" + scope;
  const takeKey = "wordfill.tab.take:" + scope;
  // Written by a tab that hands the game over, after its last save: the save travels to other
  // tabs on the same ordered path, so a tab that sees this sees the save.
  const handedKey = "wordfill.tab.handed:" + scope;
  const kHandOverWaitMs = 1000;
  const tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const kBeatMs = 1000;
  const kStaleMs = 3500;
  let playing = false;
  let stopped = false;
  let release = null;

  const stopHere = () => {
    if (stopped) return;
    stopped = true;
    playing = false;
    if (page.stopGame) page.stopGame();
    page.log("one tab: play continued in another tab; this one saved and stopped");
    page.showCard("wordfill-elsewhere", page.text("movedTitle"), page.text("movedText"),
                  { label: page.text("playHere"), onPress: () => location.reload() });
  };

  const askToPlayHere = (takeOver) => {
    page.log("one tab: the game is open in another tab");
    page.showCard("wordfill-other-tab", page.text("otherTabTitle"), page.text("otherTabText"),
                  { label: page.text("playHere"), onPress: takeOver });
  };

  const withLocks = (start) => {
    const channel = "BroadcastChannel" in window ? new BroadcastChannel(lockName) : null;
    const hold = () => {
      playing = true;
      page.hideCard("wordfill-other-tab");
      if (channel) {
        channel.onmessage = (event) => {
          if (!event.data || event.data.type !== "take" || event.data.tab === tab || !playing) return;
          stopHere();
          try { localStorage.setItem(handedKey, event.data.mark); } catch {}
          release();
        };
      }
      start();
      return new Promise((done) => { release = done; });
    };
    navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      askToPlayHere(() => {
        page.log("one tab: asked the other tab to hand the game over");
        const mark = tab + ":" + Date.now();
        if (channel) channel.postMessage({ type: "take", tab, mark });
        // Granted once the playing tab has saved and let go (or was closed meanwhile); its save is
        // read once its mark has come (a closed tab leaves none: then after a moment).
        navigator.locks.request(lockName, async () => {
          const until = performance.now() + kHandOverWaitMs;
          while (performance.now() < until) {
            let seen = null;
            try { seen = localStorage.getItem(handedKey); } catch {}
            if (seen === mark) break;
            await new Promise((done) => setTimeout(done, 20));
          }
          return hold();
        });
      });
      return undefined;
    });
  };

  const withStorageEvents = (start) => {
    const readOwner = () => {
      try { return JSON.parse(localStorage.getItem(ownerKey) || "null"); } catch { return null; }
    };
    const writeOwner = () => {
      try { localStorage.setItem(ownerKey, JSON.stringify({ tab, beat: Date.now() })); } catch {}
    };
    const claim = () => {
      playing = true;
      writeOwner();
      const beat = setInterval(() => (playing ? writeOwner() : clearInterval(beat)), kBeatMs);
      page.hideCard("wordfill-other-tab");
      start();
    };
    window.addEventListener("storage", (event) => {
      if (event.key === takeKey && playing && event.newValue) {
        stopHere();
        // The asking tab plays once this tab has saved: it sees itself named as the owner.
        try { localStorage.setItem(ownerKey, JSON.stringify({ tab: JSON.parse(event.newValue).tab, beat: Date.now() })); } catch {}
      } else if (event.key === ownerKey && !playing && !stopped && readOwner()?.tab === tab) {
        claim();
      }
    });
    window.addEventListener("pagehide", () => {
      if (playing && readOwner()?.tab === tab) try { localStorage.removeItem(ownerKey); } catch {}
    });
    const owner = readOwner();
    if (!owner || owner.tab === tab || Date.now() - owner.beat > kStaleMs) {
      claim();
      return;
    }
    askToPlayHere(() => {
      const current = readOwner();
      if (!current || Date.now() - current.beat > kStaleMs) {
        claim();
        return;
      }
      page.log("one tab: asked the other tab to hand the game over");
      try { localStorage.setItem(takeKey, JSON.stringify({ tab, at: Date.now() })); } catch {}
    });
  };

  // Calls `start` once this tab is the one that plays.
  page.whenSoleWriter = (start) => {
    if (navigator.locks && navigator.locks.request) {
      withLocks(start);
    } else {
      page.log("one tab: no Web Locks in this browser; the storage event hands the game over");
      withStorageEvents(start);
    }
  };
})();
