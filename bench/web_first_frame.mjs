// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the web build shows the main menu in headless chromium, what goes over the wire,
// and how fast the menu animates. The site is served as `make serve` serves it (brotli or gzip
// copies); each load starts with an empty cache and no service worker. Loads are measured
// with the browser's network throttling (1.6 Mbit/s down and up, 150 ms latency, through the
// DevTools protocol) and without it.
//
// The first frame is the first putImageData on the screen canvas whose pixels are a frame of
// the main menu (checked against the headless host's shots); the first paint is the browser's
// first contentful paint (the loading line); the bar's steps are the changes of its value.
//
//   node bench/web_first_frame.mjs WEB_DIR KMITY_BINARY DATA_DIR [LOADS]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { siteHandler } from "../web/serve.mjs";
import { launchChromium } from "../tests/web/chromium.mjs";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { PNG } = require("pngjs");

const [webDir, kmityBinary, dataDir] = process.argv.slice(2, 5).map(arg => arg && path.resolve(arg));
const loads = Number(process.argv[5] || 5);
const Throttled = { offline: false, latency: 150, downloadThroughput: 1600000 / 8, uploadThroughput: 1600000 / 8 };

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

// The server counts what it sends (headers included), the service worker's requests too.
const handler = siteHandler(webDir);
let sent = 0, requests = [];
const server = http.createServer((request, response) => {
  requests.push(request.url);
  handler(request, response);
});
server.on("connection", socket => socket.on("close", () => { sent += socket.bytesWritten; }));
await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
const browser = await launchChromium();

// One load: times from the start of navigation, and the bytes of each response on the wire.
async function load(conditions) {
  // A Slovak browser, whatever the machine's locale: the shots are the Slovak menu's.
  const context = await browser.newContext({ viewport: { width: 1000, height: 780 }, locale: "sk-SK" });
  const page = await context.newPage();
  const protocol = await context.newCDPSession(page);
  await protocol.send("Network.enable");
  if (conditions) await protocol.send("Network.emulateNetworkConditions", conditions);
  const responses = new Map();
  protocol.on("Network.responseReceived", ({ requestId, response }) => {
    responses.set(requestId, { url: response.url, encoding: response.headers["content-encoding"] || response.headers["Content-Encoding"] || "-",
                               status: response.status, bytes: 0, at: 0 });
  });
  protocol.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    const entry = responses.get(requestId);
    if (entry) Object.assign(entry, { bytes: encodedDataLength, done: true });
  });
  await page.addInitScript(() => {
    window.frames_ = [];
    window.puts_ = [];
    window.steps_ = [];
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
    new PerformanceObserver(list => {
      for (const entry of list.getEntries()) if (entry.name === "first-contentful-paint") window.paint_ = entry.startTime;
    }).observe({ type: "paint", buffered: true });
    document.addEventListener("DOMContentLoaded", () => {
      const meter = document.getElementById("meter");
      if (meter) new MutationObserver(() => window.steps_.push([performance.now(), Number(meter.getAttribute("aria-valuenow"))]))
        .observe(meter, { attributes: true, attributeFilter: ["aria-valuenow"] });
    });
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.frames_.length > 0, null, { timeout: 30000 });
  await page.waitForTimeout(conditions ? 4000 : 2300);  // the service worker's own requests
  const { frames, puts, steps, paint } = await page.evaluate(() => ({ frames: window.frames_, puts: window.puts_,
                                                                   steps: window.steps_, paint: window.paint_ }));
  const first = frames.find(([, data]) => menu.has(data));
  if (!first) throw new Error("no frame of the main menu among the first frames");
  const start = puts[0] + 1000;
  await context.close();
  await new Promise(resolve => setTimeout(resolve, 200));
  const served = { bytes: sent, requests };
  sent = 0;
  requests = [];
  return { first: first[0], paint, steps, responses: [...responses.values()], served,
           rate: puts.filter(t => t >= start && t < start + 1000).length };
}

const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
for (const [title, conditions] of [["throttled to 1.6 Mbit/s, 150 ms latency", Throttled], ["unthrottled", null]]) {
  const results = [];
  for (let i = 0; i < loads; i++) results.push(await load(conditions));
  console.log(`\n${title}, ${loads} loads:`);
  const sample = results[0];
  let wire = 0;
  for (const { url, encoding, status, bytes } of sample.responses) {
    wire += bytes;
    console.log(`  ${new URL(url).pathname.padEnd(24)} ${String(status).padEnd(4)} ${encoding.padEnd(5)} ${String(bytes).padStart(7)} bytes on the wire`);
  }
  console.log(`  all                                 ${String(wire).padStart(7)} bytes (headers included), first load`);
  console.log(`  the server sent ${sample.served.bytes} bytes (headers included) for ${sample.served.requests.length} requests: ` +
              `${sample.served.requests.join(" ")} (after the first six, the service worker's)`);
  const firsts = results.map(r => r.first), paints = results.map(r => r.paint);
  const firstStep = results.map(r => (r.steps.find(([, value]) => value > 0) || [NaN])[0]);
  console.log(`  first paint (the loading line): median ${median(paints).toFixed(0)} ms, worst ${Math.max(...paints).toFixed(0)} ms`);
  console.log(`  the bar's first step: median ${median(firstStep).toFixed(0)} ms; steps per load: ${results.map(r => r.steps.length).join(", ")}`);
  console.log(`  first menu frame: ${firsts.map(t => t.toFixed(0)).join(", ")} ms; median ${median(firsts).toFixed(0)} ms, worst ${Math.max(...firsts).toFixed(0)} ms`);
  console.log(`  main menu animation: ${results.map(r => r.rate).join(", ")} frames per second`);
}
await browser.close();
server.close();
