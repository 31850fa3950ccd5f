// The page's service worker: after one visit the page loads and runs without a network. It
// keeps the page's files in a cache named after the build's version (the build writes the
// version in, a hash of the files), answers the page from it, and a new build, whose worker
// differs in its version, fills a new cache and deletes the old one.
"use strict";
const Version = "@VERSION@";
const CacheName = "kmity-" + Version;
// The page is kept as the folder's address ("./"), the one it is usually opened by; the help
// files of all three languages are kept, so that the page runs offline in each.
const Files = ["./", "kmity.js", "kmity.wasm", "help.hlp", "help-cs.hlp", "help-en.hlp", "obr.pic",
               "CS08.CHR", "manifest.webmanifest", "icon-192.png", "icon-512.png"];

// The files are asked for again, past the browser's cache: they may be newer than it.
self.addEventListener("install", event => {
  event.waitUntil(caches.open(CacheName)
    .then(cache => cache.addAll(Files.map(name => new Request(name, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

// The caches of other versions go.
self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith("kmity-") && name !== CacheName)
                                    .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself (by the folder's address or as index.html, whatever its query, ?play=FILE
// included) and its files come from the cache; anything else (a lesson beside the page) from
// the network.
self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === "navigate" && (name === "" || name === "index.html")) name = "./";
  if (!Files.includes(name)) return;
  event.respondWith(caches.match(name, { cacheName: CacheName })
    .then(cached => cached || fetch(request)));
});
