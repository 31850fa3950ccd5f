// The page's service worker: after one visit the page loads and runs without a network. It
// keeps the page's files in a cache named after the build's version (the build writes the
// version in, a hash of the files), answers the page from it, and a new build, whose worker
// differs in its version, fills a new cache and deletes the old one.
"use strict";
const Version = "@VERSION@";
const CacheName = "kmity-" + Version;
// The page is kept as the folder's address ("./"), the one it is usually opened by. Of the
// help files, the worker keeps the one of the language the page was registered in
// (sw.js?lang=cs), and any other as soon as a page in that language fetches it; so the page
// runs offline in each language it was visited in, and a visit fetches one help file only.
const HelpFiles = { sk: "help.hlp", cs: "help-cs.hlp", en: "help-en.hlp" };
const Language = new URL(self.location).searchParams.get("lang");
const Common = ["./", "kmity.js", "kmity.wasm", "obr.pic", "CS08.CHR", "manifest.webmanifest",
                "icon-192.png", "icon-512.png"];
const Files = Common.concat(Object.values(HelpFiles));

// The files are asked for again, past the browser's cache: they may be newer than it.
self.addEventListener("install", event => {
  const kept = Common.concat([HelpFiles[Language] || HelpFiles.sk]);
  event.waitUntil(caches.open(CacheName)
    .then(cache => cache.addAll(kept.map(name => new Request(name, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

// A help file not kept yet is fetched and kept.
function fetchAndKeep(name, request) {
  return fetch(request).then(response => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CacheName).then(cache => cache.put(name, copy));
    }
    return response;
  });
}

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
  const helpFile = Object.values(HelpFiles).includes(name);
  event.respondWith(caches.match(name, { cacheName: CacheName })
    .then(cached => cached || (helpFile ? fetchAndKeep(name, request) : fetch(request))));
});
