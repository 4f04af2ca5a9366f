// The offline copy of the game: every file of the page is kept in the browser's cache and refreshed
// whenever the site answers, so the game starts from the cache when there is no network (it then
// boots offline, without its remote configuration). Only this site's files are kept.
"use strict";
var CACHE = "animal-race";
var FILES = ["./", "index.html", "page.js", "page.css", "animal-race.js", "animal-race.wasm", "animal-race.data",
  "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(self.clients.claim());
});

// The site first, so a new version is played as soon as it is served; the cache when it cannot answer.
self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  var path = new URL(request.url).pathname;
  var kept = FILES.some(function (file) { return path.endsWith("/" + file.replace("./", "")); });
  if (!kept) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(request, { ignoreSearch: true });
  }));
});
