// The web build in a real browser: the page is served on localhost, Debian's chromium is
// driven through playwright-core, keys and clicks go into the page, and the screen canvas is
// compared pixel for pixel with the shots the headless host takes for the same inputs.
//
//   node browser_test.mjs WEB_DIR KMITY_BINARY DATA_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { PNG } from "pngjs";

const [webDir, kmityBinary, dataDir] = process.argv.slice(2).map(arg => arg && path.resolve(arg));
if (!webDir || !kmityBinary || !dataDir) {
  console.error("usage: node browser_test.mjs WEB_DIR KMITY_BINARY DATA_DIR");
  process.exit(2);
}
const artifacts = fs.mkdtempSync(path.join(os.tmpdir(), "kmity-web-"));
const Width = 640, Height = 350;
const TestTimeout = 120000;

// --- A static server: /FILE from the web folder; /without/NAME/FILE answers 404 for NAME --

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
function serve() {
  const server = http.createServer((request, response) => {
    let url = decodeURIComponent(new URL(request.url, "http://x").pathname);
    let withheld = null;
    const without = url.match(/^\/without\/([^/]+)(\/.*)$/);
    if (without) [, withheld, url] = without;
    const name = url === "/" ? "index.html" : url.slice(1);
    const file = path.join(webDir, name);
    if (name === withheld || name.includes("..") || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
    response.end(fs.readFileSync(file));
  });
  return new Promise(resolve => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// --- The headless host's shots ----------------------------------------------------------------

// The main menu animates: a full turn of its spring and waves after the first frame.
const MenuFrames = 24;
// The visual page after `script` (the headless host's script language) and after each of
// the `frames` polls that follow, as RGB bytes: an animated screen shows one of them.
function headlessShots(script, name, frames = MenuFrames) {
  const folder = fs.mkdtempSync(path.join(artifacts, "run-"));
  for (const file of fs.readdirSync(dataDir)) fs.copyFileSync(path.join(dataDir, file), path.join(folder, file));
  let shots = "";
  for (let i = 0; i < frames; i++) shots += `shot shot-${i}.png\nwait 1\n`;
  fs.writeFileSync(path.join(folder, "script.txt"), script + "\n" + shots);
  execFileSync(kmityBinary, ["--headless", "--script", "script.txt"], { cwd: folder });
  fs.copyFileSync(path.join(folder, "shot-0.png"), path.join(artifacts, name + "-headless.png"));
  const result = [];
  for (let i = 0; i < frames; i++) result.push(rgbOf(PNG.sync.read(fs.readFileSync(path.join(folder, `shot-${i}.png`))).data));
  fs.rmSync(folder, { recursive: true, force: true });
  return result;
}

const menuShots = () => headlessShots("wait 1", "menu", MenuFrames);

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

// A data file the server does not have: the old text screen's run-time error on the page.
test("missing data file shows the run-time error", async ({ open }) => {
  const page = await open("/without/obr.pic/");
  await page.locator("#end").waitFor({ state: "visible", timeout: 10000 });
  const text = await page.locator("#text").textContent();
  if (!/^Runtime error 2 at obr\.pic$/m.test(text)) throw new Error(`text screen: ${JSON.stringify(text)}`);
});

// The page's language: ?lang= first, then the browser's languages, else Slovak; the program
// then shows what the headless host shows with the same language line.
for (const [locale, url, language] of [["cs-CZ", "/", "cs"], ["cs-CZ", "/?lang=en", "en"], ["de-DE", "/", "sk"]]) {
  test(`language ${language} for a ${locale} browser at ${url}`, async ({ open }) => {
    const page = await open(url);
    await expectScreen(page, headlessShots(`language ${language}\nwait 1`, `menu-${language}`), `menu (${language})`);
  }, { locale });
}

// --- Running them --------------------------------------------------------------------------------

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH");
}

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: ["--no-sandbox"] });
let failed = 0;
try {
  for (const { name, body, options } of tests) {
    // A Slovak browser unless a test says otherwise: the page follows the browser's languages.
    const context = await browser.newContext({ viewport: { width: 1000, height: 780 }, locale: "sk-SK", ...options });
    const errors = [];
    const open = async url => {
      const page = await context.newPage();
      page.on("pageerror", error => errors.push(String(error)));
      await page.goto(base + url);
      return page;
    };
    try {
      let timer;
      const timeout = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error("timed out")), TestTimeout); });
      await Promise.race([body({ open }), timeout]).finally(() => clearTimeout(timer));
      if (errors.length) throw new Error("errors on the page: " + errors.join("; "));
      console.log(`ok   ${name}`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name}\n     ${error.message}`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
if (!failed) fs.rmSync(artifacts, { recursive: true, force: true });
console.log(failed ? `${failed} of ${tests.length} browser tests failed` : `all ${tests.length} browser tests passed`);
process.exit(failed ? 1 : 0);
