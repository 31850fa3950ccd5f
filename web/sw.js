// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: after one visit the page loads and runs without a network, in
// each of its languages, and plays the lessons that come with it. It keeps the page's files
// in a cache named after the build's version (the build writes the list of the files and the
// version in, a hash of them), answers the page from it, and a new build, whose worker
// differs in its version, fills a new cache and deletes the old one. The page registers it
// after its first frame, so that what the worker fetches (the help files of the other
// languages among them) comes after that frame.
"use strict";
const Version = "@VERSION@";
const CacheName = "kmity-" + Version;
// The page keeps the lessons it played from an address in a cache of its own, which outlives
// the versions.
const LessonCache = "kmity-lessons";
// The page is kept as the folder's address ("./"), the one it is usually opened by; then its
// files: the module, the data files of every language, the manifests and icons, the lessons.
const Files = "@FILES@";

// The files are asked for again, past the browser's cache: they may be newer than it.
self.addEventListener("install", event => {
  event.waitUntil(caches.open(CacheName)
    .then(cache => cache.addAll(Files.map(name => new Request(name, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

// The caches of other versions go.
self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith("kmity-") && name !== CacheName &&
                                                    name !== LessonCache)
                                    .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself (by the folder's address or as index.html, whatever its query, ?lang= and
// ?play=FILE included) and its files come from the cache; anything else (a lesson of one's
// own beside the page) from the network.
self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (request.mode === "navigate" && (name === "" || name === "index.html")) name = "./";
  if (!Files.includes(name)) return;
  event.respondWith(caches.match(name, { cacheName: CacheName }).then(cached => cached || fetch(request)));
});
