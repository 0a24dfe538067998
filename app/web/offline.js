// The player's page only: installs the service worker that keeps the page's files for playing
// offline (service-worker.js), and once the player has completed a first level asks the browser to
// keep the saved state for good (navigator.storage.persist: a browser may otherwise clear a site's
// storage when its disk runs short). Module.offline says how each went, for the page's tests.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['offline'] = { worker: 'not asked', persist: 'not asked' };
// Once the page's own downloads are in (the game about to start): the worker's first filling of its
// cache downloads the files again, which must not share the connection with the loading bar's.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (!('serviceWorker' in navigator)) return;
  addOnInit(function () {
    navigator.serviceWorker.register('service-worker.js').then(
      function () { Module['offline'].worker = 'registered'; },
      function (error) {
        Module['offline'].worker = 'refused: ' + error.message;
        err('offline: no service worker (' + error.message + ')');
      });
  });
});
// Asked after a commit of the saved state once a level is complete (UnlockLevels, the levels
// completed, at 1 or more), once a page.
// The commit's call comes from inside the game's store: the saved value is read after it returns.
Module['onStoredFilesCommitted'] = function () {
  setTimeout(function () {
    if (Module['offline'].persist !== 'not asked' || !navigator.storage || !navigator.storage.persist) return;
    if (Module.ccall('stunthaul_pref_int', 'number', ['string'], ['UnlockLevels']) < 1) return;
    Module['offline'].persist = 'asked';
    navigator.storage.persist().then(function (granted) { Module['offline'].persist = granted ? 'granted' : 'refused'; });
  }, 0);
};
