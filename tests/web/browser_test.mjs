// SPDX-License-Identifier: GPL-3.0-or-later
// The web build in a real browser: the page is served on localhost as `make serve` serves it,
// Debian's chromium is driven through playwright-core, keys, clicks and lessons go into the
// page, and the screen canvas is compared pixel for pixel with the shots the headless host
// takes for the same inputs. Besides: the bar while loading, a failed download, the page
// without a network after one visit (in every language, with its lessons) and a new build
// replacing the old cache, the manifest of each language and its icons, saved pictures, the
// layout on a phone, and the page's language (by its address or the browser's, else Slovak)
// in its own texts, the program and its help.
//
//   node browser_test.mjs WEB_DIR KMITY_BINARY DATA_DIR     (KMITY_WEB_TEST=PATTERN: only those)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { PNG } from "pngjs";
import { siteHandler } from "../../web/serve.mjs";
import { launchChromium } from "./chromium.mjs";

const [webDir, kmityBinary, dataDir] = process.argv.slice(2).map(arg => arg && path.resolve(arg));
if (!webDir || !kmityBinary || !dataDir) {
  console.error("usage: node browser_test.mjs WEB_DIR KMITY_BINARY DATA_DIR");
  process.exit(2);
}
const artifacts = fs.mkdtempSync(path.join(os.tmpdir(), "kmity-web-"));
const Width = 640, Height = 350;
const TestTimeout = 120000;

// --- The server ---------------------------------------------------------------------------------

// The site as `make serve` serves it, and what a test asks for on top: files withheld (404),
// sent slowly or cut short, extra files beside the page, and the network down (every
// connection dropped). Reset after each test.
const fresh = () => ({ dir: webDir, withheld: new Set(), slow: new Set(), cut: new Map(), extra: new Map(),
                       down: false, requests: 0 });
let site = fresh();
const SlowChunk = 8192, SlowPause = 60;

function serve() {
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    if (site.down) {
      request.socket.destroy();
      return;
    }
    site.requests++;
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).slice(1) || "index.html";
    if (site.withheld.has(name)) {
      response.writeHead(404);
      response.end();
    } else if (site.extra.has(name)) {
      response.writeHead(200, { "Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-cache" });
      response.end(site.extra.get(name));
    } else if (site.cut.has(name) || site.slow.has(name)) {
      let bytes = fs.readFileSync(path.join(site.dir, name));
      if (site.cut.has(name)) bytes = bytes.subarray(0, site.cut.get(name));
      response.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": bytes.length });
      const send = at => {
        if (at >= bytes.length) return response.end();
        response.write(bytes.subarray(at, at + SlowChunk));
        setTimeout(() => send(at + SlowChunk), site.slow.has(name) ? SlowPause : 0);
      };
      send(0);
    } else {
      siteHandler(site.dir)(request, response);
    }
  });
  server.on("connection", socket => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  server.dropConnections = () => { for (const socket of sockets) socket.destroy(); };
  return new Promise(resolve => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// --- The headless host's shots ----------------------------------------------------------------

// The main menu animates: a full turn of its spring and waves after the first frame.
const MenuFrames = 24;
// The visual page after `script` (the headless host's script language) and after each of
// the `frames` polls that follow, as RGB bytes: an animated screen shows one of them. The
// program speaks `language` (sk, cs or en).
function headlessShots(script, name, frames = MenuFrames, language = "sk") {
  const folder = fs.mkdtempSync(path.join(artifacts, "run-"));
  for (const file of fs.readdirSync(dataDir)) fs.copyFileSync(path.join(dataDir, file), path.join(folder, file));
  let shots = "";
  for (let i = 0; i < frames; i++) shots += `shot shot-${i}.png\nwait 1\n`;
  fs.writeFileSync(path.join(folder, "script.txt"), script + "\n" + shots);
  execFileSync(kmityBinary, ["--headless", "--lang", language, "--script", "script.txt"], { cwd: folder });
  fs.copyFileSync(path.join(folder, "shot-0.png"), path.join(artifacts, name + "-headless.png"));
  const result = [];
  for (let i = 0; i < frames; i++) result.push(rgbOf(PNG.sync.read(fs.readFileSync(path.join(folder, `shot-${i}.png`))).data));
  fs.rmSync(folder, { recursive: true, force: true });
  return result;
}

const menuShots = (language = "sk") => headlessShots("wait 1", "menu-" + language, MenuFrames, language);
// The free oscillations' help page, which comes from the language's help file.
const helpShots = language => headlessShots("key Enter\nwait 3\nkey F1\nwait 3", "help-" + language, 1, language);

// The state dump after `script`, as the headless host writes it.
function headlessState(script, language = "sk") {
  const folder = fs.mkdtempSync(path.join(artifacts, "state-"));
  for (const file of fs.readdirSync(dataDir)) fs.copyFileSync(path.join(dataDir, file), path.join(folder, file));
  fs.writeFileSync(path.join(folder, "script.txt"), script + "\nstate state.json\n");
  execFileSync(kmityBinary, ["--headless", "--lang", language, "--script", "script.txt"], { cwd: folder });
  const state = JSON.parse(fs.readFileSync(path.join(folder, "state.json"), "utf8"));
  fs.rmSync(folder, { recursive: true, force: true });
  return state;
}

function rgbOf(rgba) {
  const rgb = Buffer.alloc(Width * Height * 3);
  for (let i = 0; i < Width * Height; i++) {
    rgb[i * 3] = rgba[i * 4];
    rgb[i * 3 + 1] = rgba[i * 4 + 1];
    rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  return rgb;
}

// --- The page ---------------------------------------------------------------------------------

// The screen canvas's pixels as RGB bytes.
async function canvasShot(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 0x8000) text += String.fromCharCode(...pixels.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return rgbOf(Buffer.from(base64, "base64"));
}

function savePng(rgb, file) {
  const png = new PNG({ width: Width, height: Height });
  for (let i = 0; i < Width * Height; i++) {
    png.data[i * 4] = rgb[i * 3];
    png.data[i * 4 + 1] = rgb[i * 3 + 1];
    png.data[i * 4 + 2] = rgb[i * 3 + 2];
    png.data[i * 4 + 3] = 255;
  }
  fs.writeFileSync(file, PNG.sync.write(png));
}

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < Width * Height; i++) {
    if (a[i * 3] !== b[i * 3] || a[i * 3 + 1] !== b[i * 3 + 1] || a[i * 3 + 2] !== b[i * 3 + 2]) count++;
  }
  return count;
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Waits until the canvas shows one of the `expected` pictures exactly; fails with the
// pictures saved.
async function expectScreen(page, expected, name, timeout = 10000) {
  const end = Date.now() + timeout;
  let shot;
  for (;;) {
    shot = await canvasShot(page);
    if (expected.some(picture => shot.equals(picture))) return;
    if (Date.now() > end) break;
    await sleep(100);
  }
  savePng(shot, path.join(artifacts, name.replace(/\W+/g, "-") + "-browser.png"));
  const fewest = Math.min(...expected.map(picture => differingPixels(shot, picture)));
  throw new Error(`${name}: ${fewest} pixels differ from the nearest headless shot ` +
                  `(pictures in ${artifacts})`);
}

// Waits until the canvas has not changed for a while (the program waits for input), or, on
// an animated screen, for a good number of its frames.
async function settle(page) {
  const end = Date.now() + 700;
  let last = await canvasShot(page);
  for (let stable = 0; stable < 3 && Date.now() < end;) {
    await sleep(80);
    const now = await canvasShot(page);
    stable = now.equals(last) ? stable + 1 : 0;
    last = now;
  }
}

// The page's keys and the script's names for the same keys.
const scriptKey = {
  ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right", PageUp: "PgUp",
  PageDown: "PgDn", Escape: "Esc", Enter: "Enter", "Alt+x": "Alt-X", "Control+F1": "Ctrl-F1",
  "Alt+F1": "Alt-F1",
};
const scriptName = key => scriptKey[key] || key;

// Presses `keys` one after the other, letting the program take each before the next.
async function press(page, keys) {
  for (const key of keys) {
    const before = await canvasShot(page);
    await page.keyboard.press(key);
    // The key's effect first (a slow machine may take a while to show it), then the rest.
    for (const end = Date.now() + 2000; Date.now() < end && (await canvasShot(page)).equals(before);) await sleep(30);
    await settle(page);
  }
}

// --- The tests ---------------------------------------------------------------------------------

const tests = [];
const test = (name, body, options = {}) => tests.push({ name, body, options });

// From the first frame on the page shows what the headless host shows for the same keys.
test("screens match the headless host's shots key by key", async ({ open }) => {
  const page = await open("/");
  await expectScreen(page, menuShots(), "menu");
  const steps = [
    ["main menu, second item", ["ArrowDown"]],
    ["back to the first item", ["ArrowUp"]],
    ["free oscillations", ["Enter"]],
    ["amplitude up", ["ArrowRight", "ArrowRight", "ArrowRight"]],
    ["displacement curve in step mode", ["F2"]],
    ["three steps", ["F5", "F5", "F5"]],
    ["help page", ["F1"]],
    ["next help page", ["PageDown"]],
    ["previous help page", ["PageUp"]],
    ["help closed", ["Escape"]],
  ];
  let script = "wait 1\n";
  for (const [name, keys] of steps) {
    await press(page, keys);
    for (const key of keys) script += `key ${scriptName(key)}\nwait 3\n`;
    await expectScreen(page, headlessShots(script, name.replace(/\W+/g, "-")), name);
  }
});

// The keys the program uses reach it (same screen as the script's key) and the browser's own
// action for them is suppressed; keys the program does not know stay the browser's.
test("key mapping and suppressed browser actions", async ({ open }) => {
  const page = await open("/");
  await expectScreen(page, menuShots(), "menu");
  await page.evaluate(() => {
    window.seen = [];
    window.addEventListener("keydown", event => {
      if (!["Control", "Alt", "Shift"].includes(event.key)) window.seen.push([event.key, event.defaultPrevented]);
    });
  });
  // On the free oscillations' set-up screen, which does not animate.
  const cases = [
    ["Enter", "Enter"], ["Control+F1", "Ctrl-F1"], ["Escape", "Esc"], ["Alt+F1", "Alt-F1"],
    ["Escape", "Esc"], ["F1", "F1"], ["PageDown", "PgDn"], ["PageUp", "PgUp"], ["Escape", "Esc"],
    ["ArrowDown", "Down"], ["ArrowRight", "Right"], ["ArrowUp", "Up"], ["ArrowLeft", "Left"],
    ["F5", "F5"], ["F10", "F10"],
  ];
  let script = "wait 1\n";
  for (const [key, name] of cases) {
    await press(page, [key]);
    script += `key ${name}\nwait 3\n`;
    await expectScreen(page, headlessShots(script, "keys-" + name), "after " + key);
  }
  await page.keyboard.press("Control+KeyB");
  const seen = await page.evaluate(() => window.seen);
  const expected = cases.map(([key]) => key.replace(/^.*\+/, ""));
  for (let i = 0; i < cases.length; i++) {
    if (seen[i][0] !== expected[i] || seen[i][1] !== true)
      throw new Error(`${cases[i][0]}: browser action not suppressed (${JSON.stringify(seen[i])})`);
  }
  if (seen.at(-1)[1] !== false) throw new Error("Ctrl-B was taken from the browser");
});

// A click, or a tap on a touch screen, is the left button at the pixel under it.
for (const [device, hit] of [["click", (page, x, y) => page.mouse.click(x, y)],
                             ["tap", (page, x, y) => page.touchscreen.tap(x, y)]]) {
  test(`a ${device} opens the menu item under it`, async ({ open }) => {
    const page = await open("/");
    await expectScreen(page, menuShots(), "menu");
    const box = await page.locator("#screen").boundingBox();
    await hit(page, box.x + 470.5 * box.width / Width, box.y + 73.5 * box.height / Height);
    await expectScreen(page, headlessShots("wait 1\nclick 470 73\nwait 5", device), `after the ${device}`);
  }, { hasTouch: device === "tap" });
}

// Alt-X ends the program: the closing text, and its button starts the program again.
test("closing text and restart", async ({ open }) => {
  const page = await open("/");
  const menu = menuShots();
  await expectScreen(page, menu, "menu");
  await page.keyboard.press("Alt+x");
  await page.locator("#end").waitFor({ state: "visible", timeout: 5000 });
  const closing = await page.locator("#closing").textContent();
  if (closing !== "Program sa skončil.") throw new Error(`closing text: ${closing}`);
  if (await page.locator("#stage").isVisible()) throw new Error("the screen stays after the end");
  await page.locator("#again").click();
  await page.locator("#end").waitFor({ state: "hidden", timeout: 5000 });
  await expectScreen(page, menu, "menu after restart");
  await press(page, ["Enter"]);
  await expectScreen(page, headlessShots("key Enter\nwait 3", "restart-enter"), "restarted program takes keys");
});

// The button under the picture and F11 take the page in and out of fullscreen; the
// picture keeps its 4:3.
test("fullscreen by the button and by F11", async ({ open }) => {
  const page = await open("/");
  await expectScreen(page, menuShots(), "menu");
  const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
  const aspect = async () => {
    const box = await page.locator("#screen").boundingBox();
    return box.width / box.height;
  };
  if (Math.abs(await aspect() - 4 / 3) > 0.01) throw new Error(`picture at ${await aspect()}:1`);
  await page.locator("#full").click();
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  if (!(await fullscreen())) throw new Error("F11 did not enter fullscreen");
  if (Math.abs(await aspect() - 4 / 3) > 0.01) throw new Error(`picture at ${await aspect()}:1 in fullscreen`);
});

// From the first paint the page shows a Slovak line and a bar of the bytes received; the
// picture replaces them at the first frame.
test("progress while loading", async ({ open }) => {
  site.slow.add("kmity.wasm");
  const page = await open("/");
  const line = await page.locator("#loading-text").textContent();
  if (!(await page.locator("#loading").isVisible()) || !/^Načítava sa/.test(line)) throw new Error(`loading line: ${line}`);
  const values = [];
  for (;;) {
    const [loading, picture, value] = await page.evaluate(() => [!document.getElementById("loading").hidden,
      !document.getElementById("stage").hidden, Number(document.getElementById("meter").getAttribute("aria-valuenow"))]);
    if (loading === picture) throw new Error(loading ? "the picture stands beside the bar" : "neither the bar nor the picture");
    if (!loading) break;
    values.push(value);
    await sleep(50);
  }
  if (!values.some(value => value > 0 && value < 100)) throw new Error(`the bar never moved: ${values.join(" ")}`);
  if (values.some((value, k) => k && value < values[k - 1])) throw new Error(`the bar went back: ${values.join(" ")}`);
  await expectScreen(page, menuShots(), "menu after loading");
});

// A file that cannot be downloaded is named, and trying again loads the rest and starts.
test("a failed download names the file and offers to try again", async ({ open }) => {
  site.withheld.add("obr.pic");
  const page = await open("/");
  await page.locator("#retry").waitFor({ state: "visible", timeout: 10000 });
  const line = await page.locator("#loading-text").textContent();
  if (line !== "Nepodarilo sa stiahnuť súbor obr.pic (HTTP 404).") throw new Error(`failure line: ${line}`);
  site.withheld.clear();
  await page.locator("#retry").click();
  await expectScreen(page, menuShots(), "menu after trying again");
}, { consoleErrors: /404/ });

// A data file cut short: the old text screen's run-time error on the page.
test("a damaged data file shows the run-time error", async ({ open }) => {
  site.cut.set("obr.pic", 1000);
  const page = await open("/");
  await page.locator("#end").waitFor({ state: "visible", timeout: 10000 });
  const text = await page.locator("#text").textContent();
  if (!/^Runtime error 100 at obr\.pic:0$/m.test(text)) throw new Error(`text screen: ${JSON.stringify(text)}`);
});

// Opens the page again as a visitor does (playwright's reload would pass the service worker by).
const visitAgain = (page, url = "/") => page.goto(base + url);

// Waits until `condition` (run in the page, may be async) holds.
async function until(page, condition, argument, what, timeout = 20000) {
  for (const end = Date.now() + timeout; !(await page.evaluate(condition, argument));) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(200);
  }
}

// The files the service worker keeps, as the build wrote them into it.
const keptFiles = () => JSON.parse(/const Files = (\[[^\]]*\]);/.exec(fs.readFileSync(path.join(site.dir, "sw.js"), "utf8"))[1]);
// The cache the page keeps its lessons in, beside the service worker's cache of the version.
const LessonCache = "kmity-lessons";

// The name of the service worker's cache, once the worker controls the page and has kept
// every file of its list: the help files of all three languages and the lessons among them.
async function cacheFilled(page) {
  const files = keptFiles();
  for (const name of ["./", "help.hlp", "help-cs.hlp", "help-en.hlp", "lessons/rezonancia.script",
                      "lessons/skladanie-kolmych.txt", "manifest-cs.webmanifest"]) {
    if (!files.includes(name)) throw new Error(`the service worker does not keep ${name}`);
  }
  await until(page, async ([files, lessons]) => {
    const names = (await caches.keys()).filter(name => name !== lessons);
    if (names.length !== 1 || navigator.serviceWorker.controller === null) return false;
    const cache = await caches.open(names[0]);
    for (const name of files) if (!(await cache.match(name))) return false;
    return true;
  }, [files, LessonCache], "the service worker's cache");
  return page.evaluate(lessons => caches.keys().then(names => names.filter(name => name !== lessons)), LessonCache);
}

// A lesson of one's own beside the page (perpendicular oscillations, two rows changed).
const OwnLesson = "wait 1\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 4\nkey Right\nkey Down\nkey Left\nwait 2\n";
const repository = path.resolve(path.dirname(new URL(import.meta.url).pathname), "../..");
// The lessons that come with the site and what each shows of its screen (the state of the
// program after it, as the headless host has it, in the parameter rows and the screen's code;
// the second is long: its first screen is enough).
const ShippedLessons = [
  ["lessons/skladanie-kolmych.txt", fs.readFileSync(path.join(repository, "web/lessons/skladanie-kolmych.txt"), "utf8")],
  ["lessons/rezonancia.script", fs.readFileSync(path.join(repository, "lessons/rezonancia.script"), "utf8").split("\nkey Right")[0]],
];

// The program's state dump in the page.
const pageState = page => page.evaluate(() => typeof program !== "undefined" && program &&
                                               JSON.parse(program.UTF8ToString(program._KmityStateDump())));
// Whether the screen code and parameter rows of two state dumps agree.
const sameRows = (a, b) => a && a.sectionCode === b.sectionCode &&
  JSON.stringify(a.rows.map(row => row.valueText)) === JSON.stringify(b.rows.map(row => row.valueText));

// After one visit, in any of the languages, the page loads and runs with the network off in
// all three; it plays the lessons that come with it and the one it played online (on the
// first visit, before the service worker was there).
for (const first of ["sk", "cs", "en"]) {
  test(`offline after one visit in ${first}: every language and the lessons`, async ({ open, context }) => {
    site.extra.set("own.txt", OwnLesson);
    const page = await open(`/?lang=${first}&play=own.txt`);
    await lessonEnded(page, "own.txt", "ended", first);
    const own = headlessShots(OwnLesson, "own-" + first, 1, first);
    await expectScreen(page, own, "the own lesson online");
    await cacheFilled(page);
    site.down = true;
    server.dropConnections();
    await context.setOffline(true);
    const before = site.requests;
    for (const language of ["sk", "cs", "en"]) {
      await visitAgain(page, "/?lang=" + language);
      await expectScreen(page, menuShots(language), `menu offline in ${language}`);
      await press(page, ["Enter", "F1"]);
      await expectScreen(page, helpShots(language), `help offline in ${language}`);
    }
    await visitAgain(page, `/?lang=${first}&play=own.txt`);
    await lessonEnded(page, "own.txt", "ended", first);
    await expectScreen(page, own, "the own lesson offline");
    for (const [name, text] of ShippedLessons) {
      await visitAgain(page, `/?lang=${first}&play=${name}`);
      await page.locator("#status", { hasText: PageTexts[first].playing(name) }).waitFor({ timeout: 10000 });
      const expected = headlessState(text, first);
      for (const end = Date.now() + 15000; !sameRows(await pageState(page), expected);) {
        if (Date.now() > end) throw new Error(`${name} offline: ${JSON.stringify(await pageState(page))}`);
        await sleep(200);
      }
    }
    if (await page.locator("#message").isVisible()) throw new Error(await page.locator("#message-text").textContent());
    if (site.requests !== before) throw new Error("the offline page reached the server");
  }, { consoleErrors: /ERR_INTERNET_DISCONNECTED|ERR_EMPTY_RESPONSE|ERR_CONNECTION/ });
}

// A new build (its worker names another version) fills a cache of its own, deletes the old
// one, and the page that follows is the new one.
test("a new build replaces the old cache", async ({ open }) => {
  site.dir = fs.mkdtempSync(path.join(artifacts, "site-"));
  fs.cpSync(webDir, site.dir, { recursive: true });
  const page = await open("/");
  await expectScreen(page, menuShots(), "menu of the first build");
  const [old] = await cacheFilled(page);
  const rewrite = (name, change) => {
    const file = path.join(site.dir, name);
    fs.writeFileSync(file, change(fs.readFileSync(file, "utf8")));
    fs.rmSync(file + ".br");
    fs.rmSync(file + ".gz");
  };
  rewrite("sw.js", text => text.replace(/const Version = "(\w+)"/, 'const Version = "$1next"'));
  rewrite("index.html", text => text.replace("<head>", '<head>\n<meta name="build" content="next">'));
  await visitAgain(page);
  await until(page, old => caches.keys().then(names => names.length === 1 && names[0] === old + "next"), old,
              "the new build's cache alone");
  await visitAgain(page);
  if (await page.locator('meta[name="build"]').count() !== 1) throw new Error("the old page is still served");
  await expectScreen(page, menuShots(), "menu of the new build");
});

// The manifest of each language, as the page chooses it: the program's name and what it is,
// a start address that keeps the language (opened by a browser of another language), and the
// icons, which are the left of the ripple tank as the main screen shows it at the poll the
// icons are taken (rows stretched to 4:3).
const Manifests = {
  sk: { name: "Kmity a vlny", description: "Interaktívny program z fyziky: mechanické kmity a vlny" },
  cs: { name: "Kmitání a vlnění", description: "Interaktivní program z fyziky: mechanické kmitání a vlnění" },
  en: { name: "Vibrations & waves", description: "An interactive physics program on mechanical vibrations and waves" },
};
for (const [language, expected] of Object.entries(Manifests)) {
  test(`manifest in ${language} and its icons`, async ({ open, context }) => {
    const page = await open("/?lang=" + language);
    await expectScreen(page, menuShots(language), "menu");
    const protocol = await context.newCDPSession(page);
    const { url, errors, data } = await protocol.send("Page.getAppManifest");
    if (url !== `${base}/manifest-${language}.webmanifest` || errors.length) throw new Error(`manifest ${url}: ${JSON.stringify(errors)}`);
    const manifest = JSON.parse(data);
    if (manifest.name !== expected.name || manifest.short_name !== expected.name || manifest.description !== expected.description ||
        manifest.lang !== language || manifest.start_url !== "./?lang=" + language || manifest.display !== "fullscreen")
      throw new Error(`manifest: ${data}`);
    const started = await open(new URL(manifest.start_url, url).href.slice(base.length));
    await expectScreen(started, menuShots(language), "menu at the start address");
    if (await started.evaluate(() => document.documentElement.lang) !== language) throw new Error("the start address lost the language");
    if (language !== "sk") return;
    const screen = headlessShots("wait 2", "icon-source", 1)[0];
    for (const size of [192, 512]) {
      const icon = manifest.icons.find(entry => entry.sizes === `${size}x${size}`);
      if (!icon || icon.type !== "image/png") throw new Error(`no ${size} icon: ${JSON.stringify(manifest.icons)}`);
      const png = PNG.sync.read(fs.readFileSync(path.join(webDir, icon.src)));
      if (png.width !== size || png.height !== size) throw new Error(`${icon.src} is ${png.width} x ${png.height}`);
      let wrong = 0;
      for (let row = 0; row < size; row++) {
        for (let col = 0; col < size; col++) {
          const from = ((19 + Math.floor(row * 106 / size)) * Width + 152 + Math.floor(col * 146 / size)) * 3;
          const to = (row * size + col) * 4;
          if (png.data[to] !== screen[from] || png.data[to + 1] !== screen[from + 1] || png.data[to + 2] !== screen[from + 2]) wrong++;
        }
      }
      if (wrong) throw new Error(`${icon.src}: ${wrong} pixels are not the main screen's`);
    }
  }, { locale: language === "en" ? "cs-CZ" : "en-US" });
}

// A saved picture is the desktop's F12 picture: 1400 x 1050, the screen at 4:3 with each of
// its 350 rows three rows tall and column x the screen's column under its centre,
// floor((x + 0.5) * 640 / 1400), of one of `expected`, whatever the cursor does.
const PictureWidth = 1400, PictureHeight = 1050;
function checkSaved(file, expected, name) {
  const png = PNG.sync.read(fs.readFileSync(file));
  if (png.width !== PictureWidth || png.height !== PictureHeight) throw new Error(`${name}: ${png.width} x ${png.height}`);
  for (let y = 0; y < PictureHeight; y += 3) {
    const row = png.data.subarray(y * PictureWidth * 4, (y + 1) * PictureWidth * 4);
    for (const k of [1, 2])
      if (!row.equals(png.data.subarray((y + k) * PictureWidth * 4, (y + k + 1) * PictureWidth * 4))) throw new Error(`${name}: rows ${y} and ${y + k} differ`);
  }
  const matches = picture => {
    for (let y = 0; y < PictureHeight; y++) {
      for (let x = 0; x < PictureWidth; x++) {
        const from = (Math.floor(y / 3) * Width + Math.floor((x + 0.5) * Width / PictureWidth)) * 3, to = (y * PictureWidth + x) * 4;
        if (png.data[to] !== picture[from] || png.data[to + 1] !== picture[from + 1] || png.data[to + 2] !== picture[from + 2] ||
            png.data[to + 3] !== 255) return false;
      }
    }
    return true;
  };
  if (!expected.some(matches)) throw new Error(`${name}: not the screen as the desktop saves it (in ${file})`);
}

// Saves the picture with `action` and checks its name against `pattern`; the saved file.
async function savedPicture(page, action, pattern, name) {
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 5000 }), action()]);
  if (!pattern.test(download.suggestedFilename())) throw new Error(`${name}: named ${download.suggestedFilename()}`);
  const file = path.join(artifacts, name + ".png");
  await download.saveAs(file);
  return file;
}
const When = "-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png$";

// The bar's button and Ctrl-S save what the screen shows without the cursor, as the desktop
// saves it.
test("saving the picture", async ({ open }) => {
  const page = await open("/");
  const menu = menuShots();
  await expectScreen(page, menu, "menu");
  const box = await page.locator("#screen").boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.waitForFunction(() => {
    const pixels = document.getElementById("cursor").getContext("2d").getImageData(0, 0, 640, 350).data;
    return pixels.some((value, i) => i % 4 === 3 && value !== 0);
  }, null, { timeout: 5000 });
  let file = await savedPicture(page, () => page.locator("#save").click(), new RegExp("^kmity-menu" + When), "saved-menu");
  checkSaved(file, menu, "saved-menu");
  await press(page, ["Enter"]);
  const setUp = headlessShots("key Enter\nwait 3", "saved-free", 1);
  await expectScreen(page, setUp, "free oscillations");
  file = await savedPicture(page, () => page.keyboard.press("Control+s"), new RegExp("^kmity-volne-kmity" + When), "saved-free");
  checkSaved(file, setUp, "saved-free");
});

// The bar's data button: where the screen publishes no graph (the menu, a demonstration before
// its run) it downloads nothing and says so; what the program gives is downloaded byte for
// byte, its byte-order mark first, named like the pictures. (The program's export is stood
// in for by bytes put into the module's memory.)
test("saving the data", async ({ open }) => {
  const page = await open("/");
  await expectScreen(page, menuShots(), "menu");
  let downloads = 0;
  page.on("download", () => downloads++);
  await page.locator("#data").click();
  await page.locator("#message").waitFor({ state: "visible", timeout: 5000 });
  const message = await page.locator("#message-text").textContent();
  if (message !== PageTexts.sk.nothing) throw new Error(`nothing to export: the message was ${message}`);
  await page.locator("#message-close").click();
  await press(page, ["Enter"]);
  await expectScreen(page, headlessShots("key Enter\nwait 3", "data-free", 1), "free oscillations");
  await page.locator("#data").click();
  await page.locator("#message").waitFor({ state: "visible", timeout: 5000 });
  await page.locator("#message-close").click();
  if (downloads) throw new Error("a download with nothing to export");

  const csv = "\uFEFFKmity a vlny\r\nKmity\r\n\r\nt [s];y [m]\r\n0;0,05\r\n";
  await page.evaluate(text => {
    const bytes = new TextEncoder().encode(text), at = program._KmityKeyText();
    program.HEAPU8.set(bytes, at);
    program._KmityDataExport = () => at;
    program._KmityDataExportSize = () => bytes.length;
  }, csv);
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 5000 }), page.locator("#data").click()]);
  if (!/^kmity-volne-kmity-\d{4}-\d\d-\d\d-\d{6}\.csv$/.test(download.suggestedFilename()))
    throw new Error(`named ${download.suggestedFilename()}`);
  const file = path.join(artifacts, "data.csv");
  await download.saveAs(file);
  const bytes = fs.readFileSync(file);
  if (!bytes.equals(Buffer.from(csv, "utf8")) || bytes[0] !== 0xEF || bytes[1] !== 0xBB || bytes[2] !== 0xBF)
    throw new Error(`the download is not the export byte for byte: ${bytes.subarray(0, 16).toString("hex")}`);
});

// A saved picture is named after the screen, in the page's language: the main menu and the
// six demonstrations, each reached by a lesson (item k of the menu).
const ScreenNames = {
  sk: ["menu", "volne-kmity", "nutene-kmity", "skladanie-rovnobeznych-kmitov", "skladanie-kolmych-kmitov",
       "postupne-vlny", "stojate-vlny"],
  cs: ["menu", "volne-kmitani", "nucene-kmitani", "skladani-rovnobeznych-kmitu", "skladani-kolmych-kmitu",
       "postupne-vlneni", "stojate-vlneni"],
  en: ["menu", "free-oscillations", "forced-oscillations", "adding-parallel-oscillations",
       "adding-perpendicular-oscillations", "travelling-waves", "standing-waves"],
};
for (const [language, names] of Object.entries(ScreenNames)) {
  test(`saved pictures named after the screen in ${language}`, async ({ open }) => {
    const page = await open("/?lang=" + language);
    await expectScreen(page, menuShots(language), "menu");
    for (let item = 0; item < names.length; item++) {
      if (item) {
        const lesson = "key Down\n".repeat(item - 1) + "key Enter\nwait 3\n", name = `item-${item}.txt`;
        await lessonWays.drop(page, name, lesson);
        await lessonEnded(page, name, "ended", language);
      }
      await savedPicture(page, () => page.keyboard.press("Control+s"), new RegExp(`^kmity-${names[item]}${When}`),
                         `saved-${language}-${item}`);
    }
  });
}

// --- Lessons ---------------------------------------------------------------------------------

// Waits for the bar to say that the lesson has ended ("ended" or "taken over"), in the page's
// language.
async function lessonEnded(page, name, how = "ended", language = "sk") {
  const words = how === "ended" ? PageTexts[language].ended(name) : PageTexts[language].takenOver(name);
  await page.locator("#status", { hasText: words }).waitFor({ timeout: 30000 });
}

// Each way a lesson comes in plays it from the program's start, poll by poll as the headless
// host plays it, also when the program stood elsewhere.
const lessonWays = {
  address: async (page, name) => page.goto(base + "/?play=" + encodeURIComponent(name)),
  button: async (page, name, text) => {
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.locator("#lesson").click()]);
    await chooser.setFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
  },
  drop: async (page, name, text) => page.evaluate(([name, text]) => {
    const data = new DataTransfer();
    data.items.add(new File([text], name, { type: "text/plain" }));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [name, text]),
};
const lessons = {
  address: "# kolmé kmity\nwait 2\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 5\nkey Right\nkey Right\nkey Down\nkey Right\nwait 3\n",
  button: "wait 1\nkey Down\nkey Down\nkey Enter\nwait 4\nkey Down\nkey Down\nkey Left\nkey Left\n",
  drop: "wait 1\nclick 470 73\nwait 5\nkey Right\nkey F2\nkey Space\nkey Space\nwait 2\n",
};
// (The button's chooser offers the lessons' files, .script and .txt.)
for (const way of Object.keys(lessonWays)) {
  test(`a lesson by ${way === "address" ? "?play=" : way === "button" ? "the button" : "dropping"} plays as the headless host plays it`, async ({ open }) => {
    const name = `lesson-${way}.${way === "button" ? "script" : "txt"}`;
    site.extra.set(name, lessons[way]);
    const page = await open("/");
    await expectScreen(page, menuShots(), "menu");
    await press(page, ["Enter"]);  // the lesson starts the program again
    await lessonWays[way](page, name, lessons[way]);
    await lessonEnded(page, name);
    await expectScreen(page, headlessShots(lessons[way], "lesson-" + way), `after the lesson by ${way}`);
    const accepted = (await page.locator("#lesson-file").getAttribute("accept")).split(",");
    if (way === "button" && !(accepted.includes(".script") && accepted.includes(".txt")))
      throw new Error(`the chooser offers ${accepted}`);
  });
}

// A malformed lesson is refused with its line, and nothing of it is played: the program stays
// where it is (at the start, for ?play=).
test("a malformed lesson is refused with its line", async ({ open }) => {
  const bad = "key Down\nwait 2\nkey Foo\nkey Enter\n";
  site.extra.set("bad.txt", bad);
  const page = await open("/?play=bad.txt");
  await page.locator("#message").waitFor({ state: "visible", timeout: 10000 });
  const message = await page.locator("#message-text").textContent();
  if (!/^Lekcia bad\.txt sa nedá prehrať: chyba na riadku 3 \(unknown key 'Foo'\)\.$/.test(message)) throw new Error(`message: ${message}`);
  if (await page.locator("#message-line").textContent() !== "key Foo") throw new Error("the line is not shown");
  await expectScreen(page, menuShots(), "menu, nothing played");
  await press(page, ["Enter"]);
  const setUp = headlessShots("key Enter\nwait 3", "bad-enter");
  await expectScreen(page, setUp, "free oscillations");
  await page.locator("#message-close").click();
  await lessonWays.drop(page, "bad.txt", bad);
  await page.locator("#message").waitFor({ state: "visible", timeout: 5000 });
  await sleep(300);
  await expectScreen(page, setUp, "free oscillations, the dropped lesson refused");
});

// A lesson's polls come at the desktop's pace, where lessons are recorded: 30 a second even
// where the program only waits for a key (the browser's frames may come faster), so the 63
// polls after the first take 2.1 s; a poll given a slot twice (a timer that ended early) made
// it run up to twice as fast. Only the least time is checked: a busy machine may take longer.
// Timed by the page's own clock, from the status that the lesson plays to the one that it has
// ended, so that a test runner that sees the first status late cannot shorten it.
test("a lesson keeps the recorded pace", async ({ open, context }) => {
  site.extra.set("pace.txt", "key Enter\nwait 3\nwait 60\nkey F10\n");
  await context.addInitScript(() => {
    window.statusTimes = [];
    document.addEventListener("DOMContentLoaded", () => {
      const status = document.getElementById("status");
      new MutationObserver(() => window.statusTimes.push([status.textContent, performance.now()]))
        .observe(status, { childList: true, characterData: true, subtree: true });
    });
  });
  const page = await open("/?play=pace.txt");
  await lessonEnded(page, "pace.txt");
  const times = await page.evaluate(() => window.statusTimes);
  const when = text => (times.find(([status]) => status === text) || [])[1];
  const started = when(PageTexts.sk.playing("pace.txt")), ended = when(PageTexts.sk.ended("pace.txt"));
  if (started === undefined || ended === undefined) throw new Error(`statuses: ${JSON.stringify(times)}`);
  const seconds = (ended - started) / 1000;
  if (seconds < 2.0) throw new Error(`64 polls took ${seconds.toFixed(2)} s, not about 2.1 s`);
});

// The first real key takes over from a lesson, and goes to the program.
test("the first key takes over from a lesson", async ({ open }) => {
  site.extra.set("long.txt", "key Enter\nwait 1000000\nkey F10\n");
  const page = await open("/?play=long.txt");
  await expectScreen(page, headlessShots("key Enter\nwait 3", "long-enter"), "the lesson's screen");
  await press(page, ["ArrowRight"]);
  await lessonEnded(page, "long.txt", "taken over");
  await expectScreen(page, headlessShots("key Enter\nwait 3\nkey Right\nwait 3", "long-right"), "after the key that took over");
});

// --- Small screens ---------------------------------------------------------------------------

// A phone in portrait asks to be turned; in landscape the picture takes the whole height at
// 4:3, and the bar's buttons stand beside it, large enough for a finger.
test("a phone: turned, then the picture filling the screen", async ({ open }) => {
  const page = await open("/");
  await page.locator("#loading").waitFor({ state: "hidden", timeout: 10000 });
  if (!(await page.locator("#turn").isVisible()) || await page.locator("#screen").isVisible())
    throw new Error("portrait: the page does not ask to turn the phone");
  await page.setViewportSize({ width: 844, height: 390 });
  if (await page.locator("#turn").isVisible()) throw new Error("landscape: still asked to turn the phone");
  await expectScreen(page, menuShots(), "menu in landscape");
  const picture = await page.locator("#screen").boundingBox();
  if (Math.abs(picture.height - 390) > 1 || Math.abs(picture.width / picture.height - 4 / 3) > 0.01)
    throw new Error(`picture ${picture.width} x ${picture.height}`);
  for (const id of ["lesson", "save", "data", "full"]) {
    const box = await page.locator("#" + id).boundingBox();
    const inside = box.x >= 0 && box.y >= 0 && box.x + box.width <= 844 && box.y + box.height <= 390;
    const apart = box.x >= picture.x + picture.width || box.x + box.width <= picture.x;
    if (!inside || !apart || box.height < 44) throw new Error(`#${id} at ${JSON.stringify(box)}`);
  }
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 5000 }), page.locator("#save").tap()]);
  if (!/^kmity-menu-/.test(download.suggestedFilename())) throw new Error(`tap saved ${download.suggestedFilename()}`);
}, { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });

// --- Languages ---------------------------------------------------------------------------------

// The page's texts in each language, as the tests read them.
const PageTexts = {
  sk: { title: "Kmity a vlny", loading: "Načítava sa program Kmity a vlny…", bytes: / z /,
        failed: "Nepodarilo sa stiahnuť súbor", retry: "Skúsiť znova", lesson: "Lekcia…", save: "Uložiť obrázok",
        data: "Uložiť údaje", nothing: "Nie je čo uložiť: údaje sa ukladajú z grafov ukážky.",
        full: "Celá obrazovka", turn: "Otočte zariadenie na šírku.", closing: "Program sa skončil.",
        again: "Spustiť znova", playing: name => `Hrá sa lekcia ${name}`, ended: name => `Lekcia ${name} sa skončila.`,
        takenOver: name => `Lekciu ${name} ste prevzali.` },
  cs: { title: "Kmitání a vlnění", loading: "Načítá se program Kmitání a vlnění…", bytes: / z /,
        failed: "Nepodařilo se stáhnout soubor", retry: "Zkusit znovu", lesson: "Lekce…", save: "Uložit obrázek",
        data: "Uložit data", nothing: "Není co uložit: data se ukládají z grafů ukázky.",
        full: "Celá obrazovka", turn: "Otočte zařízení na šířku.", closing: "Program skončil.",
        again: "Spustit znovu", playing: name => `Přehrává se lekce ${name}`, ended: name => `Lekce ${name} skončila.`,
        takenOver: name => `Lekci ${name} jste převzali.` },
  en: { title: "Vibrations & waves", loading: "Loading Vibrations & waves…", bytes: / of /,
        failed: "Could not download the file", retry: "Try again", lesson: "Lesson…", save: "Save picture",
        data: "Save data", nothing: "Nothing to save: the data come from a demonstration's graphs.",
        full: "Full screen", turn: "Please turn the device to landscape.", closing: "The program has ended.",
        again: "Start again", playing: name => `Playing the lesson ${name}`, ended: name => `The lesson ${name} has ended.`,
        takenOver: name => `You have taken over from the lesson ${name}.` },
};
const HelpFiles = { sk: "help.hlp", cs: "help-cs.hlp", en: "help-en.hlp" };
const kilobytesOf = names => (names.reduce((sum, name) => sum + fs.statSync(path.join(webDir, name)).size, 0) / 1000).toFixed(0);

// The address's ?lang= first, then the browser's first language the page knows, else Slovak:
// the page's own texts, its title, the program (menu, help, also after a restart) and the help
// file it downloads.
// The language's help file is withheld at first: the failure names it, and trying again
// starts the program.
const languageCases = [
  ["?lang=cs", "/?lang=cs", "sk-SK", "cs"],
  ["an English browser", "/", "en-US", "en"],
  ["?lang=en over a Czech browser", "/?lang=en", "cs-CZ", "en"],
  ["a German browser", "/", "de-DE", "sk"],
];
for (const [name, url, locale, language] of languageCases) {
  test(`language: ${name} gets ${language}`, async ({ open }) => {
    const texts = PageTexts[language], help = HelpFiles[language];
    site.slow.add("kmity.wasm");
    site.withheld.add(help);
    const page = await open(url);
    const [lang, title, loading, bytes] = await page.evaluate(() => [document.documentElement.lang, document.title,
      document.getElementById("loading-text").textContent, document.getElementById("loading-bytes").textContent]);
    if (lang !== language || title !== texts.title) throw new Error(`<html lang="${lang}">, title ${title}`);
    if (loading !== texts.loading) throw new Error(`loading line: ${loading}`);
    const total = kilobytesOf(["kmity.js", "kmity.wasm", help, "obr.pic", "CS08.CHR"]);
    if (!new RegExp(`^\\d+${texts.bytes.source}${total} kB$`).test(bytes)) throw new Error(`bytes: ${bytes}, not of ${total} kB`);
    await page.locator("#retry").waitFor({ state: "visible", timeout: 20000 });
    const failure = await page.locator("#loading-text").textContent();
    if (failure !== `${texts.failed} ${help} (HTTP 404).`) throw new Error(`failure line: ${failure}`);
    if (await page.locator("#retry").textContent() !== texts.retry) throw new Error("the retry button's text");
    site.withheld.clear();
    await page.locator("#retry").click();
    await expectScreen(page, menuShots(language), "menu");
    for (const id of ["lesson", "save", "data", "full", "turn"]) {
      const text = await page.locator("#" + id).textContent();
      if (text !== texts[id]) throw new Error(`#${id}: ${text}`);
    }
    await page.keyboard.press("Alt+x");
    await page.locator("#end").waitFor({ state: "visible", timeout: 5000 });
    const [closing, again] = [await page.locator("#closing").textContent(), await page.locator("#again").textContent()];
    if (closing !== texts.closing || again !== texts.again) throw new Error(`end: ${closing} / ${again}`);
    await page.locator("#again").click();
    await expectScreen(page, menuShots(language), "menu after restart");
    await press(page, ["Enter", "F1"]);
    await expectScreen(page, helpShots(language), "help after restart");
    const asked = await page.evaluate(() => performance.getEntriesByType("resource").map(entry => new URL(entry.name).pathname));
    for (const other of Object.values(HelpFiles)) {
      if (other !== help && asked.includes("/" + other)) throw new Error(`the page downloaded ${other} too`);
    }
  }, { locale, consoleErrors: /404/ });
}

// --- Running them --------------------------------------------------------------------------------

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();
// KMITY_WEB_TEST=PATTERN runs only the tests whose names match it.
const chosen = tests.filter(({ name }) => !process.env.KMITY_WEB_TEST || new RegExp(process.env.KMITY_WEB_TEST).test(name));
let failed = 0;
try {
  for (const { name, body, options: { consoleErrors, ...options } } of chosen) {
    // A Slovak browser unless a test says otherwise, whatever the machine's own locale.
    const context = await browser.newContext({ viewport: { width: 1000, height: 780 }, locale: "sk-SK", ...options });
    const errors = [];
    const open = async url => {
      const page = await context.newPage();
      page.on("pageerror", error => errors.push(String(error)));
      page.on("console", message => {
        if (message.type() === "error" && !(consoleErrors && consoleErrors.test(message.text()))) errors.push(message.text());
      });
      await page.goto(base + url);
      return page;
    };
    try {
      let timer;
      const timeout = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error("timed out")), TestTimeout); });
      await Promise.race([body({ open, context }), timeout]).finally(() => clearTimeout(timer));
      if (errors.length) throw new Error("errors on the page: " + errors.join("; "));
      console.log(`ok   ${name}`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name}\n     ${error.message}`);
    }
    await context.close();
    site = fresh();
  }
} finally {
  await browser.close();
  server.close();
}
if (!failed) fs.rmSync(artifacts, { recursive: true, force: true });
console.log(failed ? `${failed} of ${chosen.length} browser tests failed` : `all ${chosen.length} browser tests passed`);
process.exit(failed ? 1 : 0);
