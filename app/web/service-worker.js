// The player's page offline: every file of one version of the page is kept in a cache of that
// version's name, so after the first visit the game starts and plays without the network. A new
// version (a build whose files differ, which stamps a new VERSION here) fills a cache of its own
// while the old version still plays; it takes over once no page of the old one is open, and then
// deletes the old caches. A page never mixes the files of two versions.
const VERSION = '@PAGE_VERSION@';
const CACHE = `stunthaul-${VERSION}`;
const FILES = ['./', 'stunthaul.html', 'stunthaul.js', 'stunthaul.wasm', 'stunthaul.data', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // `no-cache`: what the browser's HTTP cache holds only once the server says it is current, so the
  // version's files are the server's (and the page's own download is reused where it is).
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('stunthaul-') && name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's address carries the game's arguments (?arg=...): any of them is the one page.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
