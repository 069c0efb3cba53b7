// Keeps the site for offline use: every file is fetched from the network
// while there is one (so that a new build is taken at once) and kept; with
// the network gone, the kept copy answers.
'use strict';
const CACHE = 'quillmere-site';
const SITE = [
  './', 'index.html', 'page.js', 'page.css', 'quillmere.js', 'quillmere.wasm', 'manifest.webmanifest',
  'images/side_view@2x.png', 'images/flat_pattern@2x.png', 'images/pointing_hand.png',
  'images/rocket_32.png', 'images/rocket_64.png', 'images/rocket_128.png', 'images/rocket_256.png',
  'images/rocket.svg',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, {ignoreSearch: true}).then((kept) => kept || Response.error())),
  );
});
