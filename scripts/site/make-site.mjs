// Turns the browser build's output (FROM: the page, its scripts, wordfill.js/.wasm/.data, the
// icons) into the site in TO: every file that may be cached for long gets its content hash in
// its name, the page learns those names and sizes, and a web app manifest and a Workbox service
// worker (precaching every file with its revision) are written beside them.
//   node make-site.mjs FROM TO
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join, relative, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { generateSW } from "workbox-build";

// The colour of the game's sky behind the page, the splash screen and the phone's status bar.
const kSky = "#7cc6ff";
// Served under their own names and revalidated on every visit: what points to everything else.
const kUnhashed = new Set(["index.html", "remote-settings.json", "manifest.webmanifest", "service-worker.js"]);
const kHashLength = 10;

function usage(message) {
  if (message) console.error(`make-site.mjs: ${message}`);
  console.error("usage: node make-site.mjs FROM TO   (FROM: the build's site parts; TO: the site folder, made anew)");
  process.exit(message ? 2 : 0);
}

const args = process.argv.slice(2);
if (args.includes("--help") || args.includes("-h")) usage();
if (args.length !== 2) usage("two folders expected");
const [from, to] = args.map((folder) => resolve(folder));
if (!statSync(join(from, "index.html"), { throwIfNoEntry: false })?.isFile()) usage(`no index.html in ${from}`);
if (to === from || from.startsWith(to + "/")) usage("TO must not hold FROM");

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => String(name))
    .filter((name) => statSync(join(folder, name)).isFile())
    .sort();
}

function hashedName(name, bytes) {
  const hash = createHash("sha256").update(bytes).digest("hex").slice(0, kHashLength);
  const extension = extname(name);
  return join(dirname(name), `${basename(name, extension)}.${hash}${extension}`).replace(/^\.\//, "");
}

rmSync(to, { recursive: true, force: true });
mkdirSync(to, { recursive: true });

// name in the build -> { name: served name, bytes }
const files = {};
for (const name of filesUnder(from)) {
  const bytes = readFileSync(join(from, name));
  const served = kUnhashed.has(name) ? name : hashedName(name, bytes);
  mkdirSync(dirname(join(to, served)), { recursive: true });
  cpSync(join(from, name), join(to, served));
  files[name] = { name: served, bytes: bytes.length };
}

const servedName = (name) => {
  if (!files[name]) throw new Error(`the page names ${name}, which the build did not make`);
  return files[name].name;
};

const icons = [
  { src: "icons/icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
  { src: "icons/icon-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
  { src: "icons/icon-maskable-512.png", sizes: "512x512", type: "image/png", purpose: "maskable" },
];
const manifest = {
  id: "./",
  name: "Wordfill",
  short_name: "Wordfill",
  description: "Перетаскивайте буквы на свои места и собирайте слова.",
  lang: "ru",
  start_url: "./",
  scope: "./",
  display: "standalone",
  orientation: "portrait",
  background_color: kSky,
  theme_color: kSky,
  icons: icons.map((icon) => ({ ...icon, src: servedName(icon.src) })),
};
writeFileSync(join(to, "manifest.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");

// The page: every local src and href to its served name, and the names and sizes for its loader.
let page = readFileSync(join(from, "index.html"), "utf8");
page = page.replace(/(src|href)="([^":]+)"/g, (whole, attribute, name) =>
  kUnhashed.has(name) ? whole : `${attribute}="${servedName(name)}"`);
const forLoader = Object.fromEntries(Object.entries(files).map(([name, file]) => [name, file]));
const filesElement = /<script id="wordfill-files" type="application\/json">[^<]*<\/script>/;
if (!filesElement.test(page)) throw new Error("the page has no wordfill-files element");
page = page.replace(filesElement, `<script id="wordfill-files" type="application/json">${JSON.stringify(forLoader)}</script>`);
writeFileSync(join(to, "index.html"), page);

const hashedPattern = new RegExp(`\\.[0-9a-f]{${kHashLength}}\\.`);
const { count, size, warnings } = await generateSW({
  globDirectory: to,
  globPatterns: ["**/*"],
  // Fetched network-first below, so that a new value reaches a running game.
  globIgnores: ["remote-settings.json", "service-worker.js"],
  swDest: join(to, "service-worker.js"),
  mode: "production",
  inlineWorkboxRuntime: true,
  sourcemap: false,
  // Hashed names are their own revision.
  dontCacheBustURLsMatching: hashedPattern,
  maximumFileSizeToCacheInBytes: 16 * 1024 * 1024,
  // A new version waits for the next start: never a swap in the middle of a level.
  skipWaiting: false,
  // The first visit's page is served from the worker's cache from then on (for its remote settings).
  clientsClaim: true,
  cleanupOutdatedCaches: true,
  directoryIndex: "index.html",
  ignoreURLParametersMatching: [/^log$/, /^utm_/],
  runtimeCaching: [{
    urlPattern: ({ url }) => url.pathname.endsWith("/remote-settings.json"),
    handler: "NetworkFirst",
    options: { cacheName: "wordfill-remote-settings", networkTimeoutSeconds: 5, expiration: { maxEntries: 1 } },
  }],
});
for (const warning of warnings) console.warn(`make-site.mjs: ${warning}`);

const all = filesUnder(to);
const gzipBytes = all.reduce((sum, name) => sum + gzipSync(readFileSync(join(to, name)), { level: 9 }).length, 0);
const rawBytes = all.reduce((sum, name) => sum + statSync(join(to, name)).size, 0);
console.log(`site: ${relative(process.cwd(), to) || "."}/ (${all.length} files, ${(rawBytes / 1024).toFixed(0)} KB, ` +
            `${(gzipBytes / 1024).toFixed(0)} KB gzip-compressed; the service worker precaches ${count} files, ` +
            `${(size / 1024).toFixed(0)} KB)`);
