// How soon the web build shows the main menu in headless chromium, how fast its animation
// runs there, and what the page loads.
// Each load starts with an empty cache; the time is from the start of navigation to the
// first putImageData on the screen canvas whose pixels are a frame of the main menu (checked
// against the headless host's shots).
//
//   node bench/web_first_frame.mjs WEB_DIR KMITY_BINARY DATA_DIR [LOADS]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const { PNG } = require("pngjs");

const [webDir, kmityBinary, dataDir] = process.argv.slice(2, 5).map(arg => arg && path.resolve(arg));
const loads = Number(process.argv[5] || 10);
const files = ["index.html", "kmity.js", "kmity.wasm", "help.hlp", "obr.pic", "CS08.CHR"];

// The page's size, plain and compressed.
let plain = 0, packed = 0;
for (const name of files) {
  const bytes = fs.readFileSync(path.join(webDir, name));
  plain += bytes.length;
  packed += zlib.gzipSync(bytes, { level: 9 }).length;
  console.log(`${name.padEnd(12)} ${String(bytes.length).padStart(8)} bytes`);
}
console.log(`total        ${String(plain).padStart(8)} bytes, ${packed} compressed (gzip -9)`);

// The menu's frames as RGBA, from the headless host.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "kmity-bench-"));
for (const name of fs.readdirSync(dataDir)) fs.copyFileSync(path.join(dataDir, name), path.join(folder, name));
let script = "";
for (let i = 0; i < 26; i++) script += `shot m${i}.png\nwait 1\n`;
fs.writeFileSync(path.join(folder, "s.txt"), script);
execFileSync(kmityBinary, ["--headless", "--script", "s.txt"], { cwd: folder });
const menu = new Set();
for (let i = 0; i < 26; i++) menu.add(PNG.sync.read(fs.readFileSync(path.join(folder, `m${i}.png`))).data.toString("base64"));
fs.rmSync(folder, { recursive: true, force: true });

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = http.createServer((request, response) => {
  const name = request.url === "/" ? "index.html" : request.url.slice(1);
  if (!files.includes(name)) { response.writeHead(404); response.end(); return; }
  response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
  response.end(fs.readFileSync(path.join(webDir, name)));
});
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const browser = await chromium.launch({
  executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
  headless: true, args: ["--no-sandbox"],
});
const times = [], rates = [];
for (let i = 0; i < loads; i++) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 780 } });
  const page = await context.newPage();
  // Every frame put on the screen canvas, with its time.
  await page.addInitScript(() => {
    window.frames_ = [];
    window.puts_ = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (data, ...rest) {
      if (this.canvas.id === "screen") window.puts_.push(performance.now());
      if (this.canvas.id === "screen" && window.frames_.length < 5) {
        let text = "";
        for (let k = 0; k < data.data.length; k += 0x8000) text += String.fromCharCode(...data.data.subarray(k, k + 0x8000));
        window.frames_.push([performance.now(), btoa(text)]);
      }
      return put.call(this, data, ...rest);
    };
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.frames_.length > 0, null, { timeout: 10000 });
  await page.waitForTimeout(2300);
  const frames = await page.evaluate(() => window.frames_);
  // The menu animates: frames per second over its second and third second.
  const puts = await page.evaluate(() => window.puts_);
  const start = puts[0] + 1000;
  rates.push(puts.filter(t => t >= start && t < start + 1000).length);
  const first = frames.find(([, data]) => menu.has(data));
  if (!first) throw new Error("no frame of the main menu among the first frames");
  times.push(first[0]);
  await context.close();
}
await browser.close();
server.close();
times.sort((a, b) => a - b);
console.log(`first menu frame after ${times.map(t => t.toFixed(0)).join(", ")} ms`);
console.log(`median ${times[Math.floor(times.length / 2)].toFixed(0)} ms, worst ${times.at(-1).toFixed(0)} ms over ${loads} loads`);
console.log(`main menu animation: ${rates.join(", ")} frames per second`);
