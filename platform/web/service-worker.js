// Keeps the page's files for starts without a network. Each answer from the network
// replaces the kept copy; without a network the kept copy answers. Installing keeps the
// files the game needs to start, so the second start works offline.
'use strict';
const kept = 'roadside-tycoon';
const files = ['./', 'tycoon.js', 'tycoon.wasm', 'tycoon.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kept).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(kept).then((cache) => cache.put(request, copy)));
    }
    return response;
  }).catch(() => caches.match(request, {ignoreSearch: true}).then((hit) => hit || Response.error())));
});
