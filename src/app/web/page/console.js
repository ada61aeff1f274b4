// Where the game's log lines go: its diagnostic lines are console.debug (hidden by default) in a
// player's page, and console.log with "?log=1" in the address; warnings and errors stay visible.
(function () {
  "use strict";
  const page = window.WordfillPage;
  const verbose = new URLSearchParams(location.search).get("log") === "1";
  page.verboseLog = verbose;
  page.log = verbose ? (line) => console.log(line) : (line) => console.debug(line);
  page.warn = (line) => console.warn(line);
})();
