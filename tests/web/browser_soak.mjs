// SPDX-License-Identifier: GPL-3.0-or-later
// Random keys, clicks, taps and pointer moves into the page for a while, in Debian's chromium:
// no page error, no console error, no program ending but by its own keys, and the heap flat
// (the JavaScript heap after a collection, through the browser's protocol, and the module's
// memory) within 10 MB. Prints the seed, which replays a run, and the heap figures.
//
//   node browser_soak.mjs WEB_DIR SECONDS [SEED]
import http from "node:http";
import path from "node:path";
import { siteHandler } from "../../web/serve.mjs";
import { launchChromium } from "./chromium.mjs";

const [webDir, seconds = "30", seedText] = process.argv.slice(2);
if (!webDir) {
  console.error("usage: node browser_soak.mjs WEB_DIR SECONDS [SEED]");
  process.exit(2);
}
const seed = Number(seedText || Date.now() % 1000000007);
const Flat = 10 * 1024 * 1024;
const SampleEvery = 5000;

// A small seeded generator (mulberry32), so that a seed replays the same events.
let state = seed >>> 0;
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = list => list[Math.floor(random() * list.length)];

// The program's keys, often; others, and the page's own (fullscreen, saving), now and then.
const ProgramKeys = ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "ArrowUp", "ArrowDown",
                     "ArrowLeft", "ArrowRight", "Enter", "Escape", "PageUp", "PageDown", "Control+F1",
                     "Alt+F1", "Space", "Backspace", "Home", "End"];
const OtherKeys = ["0", "1", "5", "9", ".", "-", "a", "x", "Tab", "Insert", "Delete", "F12", "Shift+F2",
                   "Control+b", "Alt+a"];
const RareKeys = ["Alt+x", "F11", "Control+s"];

const server = http.createServer(siteHandler(webDir));
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const browser = await launchChromium();
const context = await browser.newContext({ viewport: { width: 1000, height: 780 }, hasTouch: true });
const page = await context.newPage();
const errors = [];
page.on("pageerror", error => errors.push("page error: " + error));
page.on("console", message => { if (message.type() === "error") errors.push("console error: " + message.text()); });
const protocol = await context.newCDPSession(page);

// The JavaScript heap after a collection, and the running module's memory (null while the
// program has ended), in bytes.
async function heap() {
  await protocol.send("HeapProfiler.collectGarbage");
  const { usedSize } = await protocol.send("Runtime.getHeapUsage");
  const module = await page.evaluate(() => (typeof program !== "undefined" && program ? program.HEAPU8.length : null));
  return { js: usedSize, module };
}

await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.locator("#stage").waitFor({ state: "visible", timeout: 30000 });
const samples = [await heap()];
let events = 0, restarts = 0, nextSample = Date.now() + SampleEvery;
const end = Date.now() + Number(seconds) * 1000;
try {
  while (Date.now() < end && !errors.length) {
    if (await page.locator("#end").isVisible()) {
      const text = await page.locator("#text").textContent();
      if (text) throw new Error(`the program ended with: ${text}`);
      restarts++;
      await page.locator("#again").click();
      await page.locator("#stage").waitFor({ state: "visible", timeout: 10000 });
    }
    const box = await page.locator("#screen").boundingBox();
    const x = box.x + random() * box.width, y = box.y + random() * box.height;
    const kind = random();
    if (kind < 0.6) await page.keyboard.press(random() < 0.8 ? pick(ProgramKeys) : random() < 0.97 ? pick(OtherKeys) : pick(RareKeys));
    else if (kind < 0.8) await page.mouse.click(x, y, { button: random() < 0.9 ? "left" : "right" });
    else if (kind < 0.9) await page.touchscreen.tap(x, y);
    else await page.mouse.move(x, y, { steps: 3 });
    events++;
    await page.waitForTimeout(20 + random() * 130);
    if (Date.now() >= nextSample) {
      samples.push(await heap());
      nextSample = Date.now() + SampleEvery;
    }
  }
  samples.push(await heap());
} catch (error) {
  errors.push(error.message);
}
await browser.close();
server.close();

const megabytes = bytes => (bytes / 1048576).toFixed(2);
const js = samples.map(sample => sample.js), module = samples.map(sample => sample.module).filter(size => size !== null);
const spread = list => Math.max(...list) - Math.min(...list);
console.log(`soak of ${path.resolve(webDir)}: ${seconds} s, seed ${seed}, ${events} events, ${restarts} restarts after the program's end`);
console.log(`JavaScript heap after collection: first ${megabytes(js[0])} MB, min ${megabytes(Math.min(...js))}, ` +
            `max ${megabytes(Math.max(...js))}, last ${megabytes(js.at(-1))} (${samples.length} samples)`);
console.log(`module memory: first ${megabytes(module[0])} MB, min ${megabytes(Math.min(...module))}, ` +
            `max ${megabytes(Math.max(...module))}, last ${megabytes(module.at(-1))}`);
if (spread(js) > Flat) errors.push(`the JavaScript heap moved by ${megabytes(spread(js))} MB`);
if (spread(module) > Flat) errors.push(`the module's memory moved by ${megabytes(spread(module))} MB`);
for (const error of errors) console.log("FAIL " + error);
console.log(errors.length ? "the browser soak failed" : "the browser soak passed");
process.exit(errors.length ? 1 : 0);
