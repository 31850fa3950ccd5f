// SPDX-License-Identifier: GPL-3.0-or-later
// A small static server for the site folder, on Node's own http module: GET and HEAD of its
// files, the brotli or gzip copy beside a file sent with its Content-Encoding to a client that
// accepts it, ETags so that a browser (and the service worker) can ask again cheaply, and
// Cache-Control: no-cache, so that a new build is seen at once. `make serve` runs it; the
// browser test and the benchmark use the same handler.
//
//   node web/serve.mjs [DIR] [PORT]      (defaults build/web and 8000, on localhost only)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const Types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".json": "application/json",
  ".txt": "text/plain; charset=utf-8", ".script": "text/plain; charset=utf-8",
};

// The encodings a request accepts, of those the folder keeps copies in (brotli first).
function accepted(request) {
  const header = String(request.headers["accept-encoding"] || "");
  const offered = header.split(",").map(part => part.trim().split(";"))
    .filter(([, quality]) => !quality || !/^q=0(\.0*)?$/.test(quality.trim()))
    .map(([name]) => name.toLowerCase());
  return [["br", ".br"], ["gzip", ".gz"]].filter(([name]) => offered.includes(name));
}

// The handler of requests for the files of `dir`.
export function siteHandler(dir) {
  const root = path.resolve(dir);
  return (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" });
      response.end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      name = "";
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(root, name);
    if (!name || !file.startsWith(root + path.sep) || !fs.statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
      response.end("not found\n");
      return;
    }
    let sent = file;
    const headers = {
      "Content-Type": Types[path.extname(file).toLowerCase()] || "application/octet-stream",
      "Cache-Control": "no-cache",
      "Vary": "Accept-Encoding",
    };
    for (const [encoding, suffix] of accepted(request)) {
      if (fs.existsSync(file + suffix)) {
        sent = file + suffix;
        headers["Content-Encoding"] = encoding;
        break;
      }
    }
    const stat = fs.statSync(sent);
    headers["ETag"] = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${headers["Content-Encoding"] ? "-" + headers["Content-Encoding"] : ""}"`;
    if (request.headers["if-none-match"] === headers["ETag"]) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    headers["Content-Length"] = stat.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else fs.createReadStream(sent).pipe(response);
  };
}

// Run as a program: serves DIR on localhost:PORT until stopped.
if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] || "build/web";
  const port = Number(process.argv[3] || 8000);
  if (!fs.existsSync(path.join(dir, "index.html"))) {
    console.error(`no index.html in ${dir}: run make web first`);
    process.exit(1);
  }
  http.createServer(siteHandler(dir)).listen(port, "127.0.0.1", () => {
    console.log(`serving ${dir} on http://localhost:${port}/ (Ctrl-C stops it)`);
  });
}
