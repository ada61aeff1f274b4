// Turns the browser build's output (FROM: the page, its scripts, wordfill.js/.wasm/.data, the
// icons) into the site in TO: every file that may be cached for long gets its content hash in
// its name, the page learns those names and sizes, and a web app manifest and a Workbox service
// worker (precaching every file with its revision) are written beside them.
// The page is written in Russian; another edition's site gets its language and words.
//   node make-site.mjs FROM TO [--edition ru|en|nl]
import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join, relative, resolve } from "node:path";
import { deflateSync, gzipSync, inflateSync } from "node:zlib";
import { minify } from "terser";
import { generateSW } from "workbox-build";

// The colour of the game's sky behind the page, the splash screen and the phone's status bar.
const kSky = "#7cc6ff";
// Served under their own names and revalidated on every visit: what points to everything else.
const kUnhashed = new Set(["index.html", "remote-settings.json", "manifest.webmanifest", "service-worker.js"]);
const kHashLength = 10;

function usage(message) {
  if (message) console.error(`make-site.mjs: ${message}`);
  console.error("usage: node make-site.mjs FROM TO [--edition ru|en|nl]   (FROM: the build's site parts; TO: the " +
    "site folder, made anew; the edition the build was made as, Russian by default)");
  process.exit(message ? 2 : 0);
}

const args = process.argv.slice(2);
if (args.includes("--help") || args.includes("-h")) usage();
let edition = "ru";
const editionAt = args.indexOf("--edition");
if (editionAt >= 0) {
  edition = args[editionAt + 1];
  args.splice(editionAt, 2);
}
// What the page and the manifest say in each edition's language; the Russian page is the source.
const kEditionTexts = {
  ru: {
    description: "Перетаскивайте буквы на свои места и собирайте слова.",
    pageDescription: "Wordfill: перетаскивайте буквы на свои места и собирайте слова. Играйте в браузере и без сети.",
    loading: "Загрузка…",
    noScript: "Для игры нужен JavaScript. Включите его в настройках браузера для этого сайта и обновите страницу.",
  },
  en: {
    description: "Drag the letters into their places and complete the words.",
    pageDescription: "Wordfill: drag the letters into their places and complete the words. Play in the browser, also offline.",
    loading: "Loading…",
    noScript: "The game needs JavaScript. Turn it on for this site in the browser's settings and reload the page.",
  },
  nl: {
    description: "Sleep de letters naar hun plek en maak de woorden af.",
    pageDescription: "Wordfill: sleep de letters naar hun plek en maak de woorden af. Speel in de browser, ook offline.",
    loading: "Laden…",
    noScript: "Het spel heeft JavaScript nodig. Zet het voor deze site aan in de instellingen van de browser en laad de pagina opnieuw.",
  },
};
if (!kEditionTexts[edition]) usage(`unknown edition ${edition} (ru, en or nl)`);
const texts = kEditionTexts[edition];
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

// The PNG's image data deflated again at zlib's best level (the icon tool's own deflate is a quick
// one): the same pixels in about two thirds of the bytes.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
function recompressPng(bytes) {
  const signature = bytes.subarray(0, 8);
  const kept = [];
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IDAT") data.push(body);
    else kept.push([type, body]);
    at += 12 + length;
  }
  const pixels = inflateSync(Buffer.concat(data));
  const out = [signature];
  for (const [type, body] of kept) {
    if (type === "IEND") out.push(chunk("IDAT", deflateSync(pixels, { level: 9, memLevel: 9 })));
    out.push(chunk(type, body));
  }
  const smaller = Buffer.concat(out);
  return smaller.length < bytes.length ? smaller : bytes;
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
  let bytes = readFileSync(join(from, name));
  if (extname(name) === ".png") bytes = recompressPng(bytes);
  // The page's own scripts go out without their comments and long names (the game's wordfill.js
  // comes minified from emscripten).
  if (name.startsWith("page/") && extname(name) === ".js") {
    const result = await minify(bytes.toString("utf8"), { ecma: 2020, compress: true, mangle: true });
    bytes = Buffer.from(result.code, "utf8");
  }
  const served = kUnhashed.has(name) ? name : hashedName(name, bytes);
  mkdirSync(dirname(join(to, served)), { recursive: true });
  writeFileSync(join(to, served), bytes);
  files[name] = { name: served, bytes: bytes.length };
}

const servedName = (name) => {
  if (!files[name]) throw new Error(`the page names ${name}, which the build did not make`);
  return files[name].name;
};

const icons = [
  { src: "icons/icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
  // One large icon for both uses: the emblem on the sky, inside the maskable safe zone.
  { src: "icons/icon-maskable-512.png", sizes: "512x512", type: "image/png", purpose: "any maskable" },
];
const manifest = {
  id: "./",
  name: "Wordfill",
  short_name: "Wordfill",
  description: texts.description,
  lang: edition,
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
// Another edition's words for the Russian ones; a page whose Russian text moved stops the build.
if (edition !== "ru") {
  for (const [original, translated] of [
    ['<html lang="ru">', `<html lang="${edition}">`],
    [kEditionTexts.ru.pageDescription, texts.pageDescription],
    [kEditionTexts.ru.loading, texts.loading],
    [kEditionTexts.ru.noScript, texts.noScript],
  ]) {
    if (!page.includes(original)) throw new Error(`the page no longer holds "${original}"`);
    page = page.replaceAll(original, translated);
  }
}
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
    // One cache per edition: editions side by side on one host keep their own settings.
    options: { cacheName: edition === "ru" ? "wordfill-remote-settings" : `wordfill-remote-settings-${edition}`, networkTimeoutSeconds: 5, expiration: { maxEntries: 1 } },
  }],
});
for (const warning of warnings) console.warn(`make-site.mjs: ${warning}`);

const all = filesUnder(to);
const gzipBytes = all.reduce((sum, name) => sum + gzipSync(readFileSync(join(to, name)), { level: 9 }).length, 0);
const rawBytes = all.reduce((sum, name) => sum + statSync(join(to, name)).size, 0);
console.log(`site: ${relative(process.cwd(), to) || "."}/ (${all.length} files, ${(rawBytes / 1024).toFixed(0)} KB, ` +
            `${(gzipBytes / 1024).toFixed(0)} KB gzip-compressed; the service worker precaches ${count} files, ` +
            `${(size / 1024).toFixed(0)} KB)`);
