// The game is played with the phone on its side. At the first touch the page goes full screen and
// locks the screen to landscape where the browser allows it (most allow the lock in full screen only;
// some, iPhones' among them, allow neither: the refusal is logged and the page goes on). Whatever
// the browser does, the page shows "turn your phone" while a touch screen stands upright (shell.html).
// Module.landscapeLock says how it went: "locked", or why not.
// Asking for full screen uses up the touch's activation, so the request waits until every other
// handler of that touch has run (the page's window listener in the bubbling phase, the last one):
// what needs the activation first (the back key's history entry, which a browser's back button
// skips when made without one) gets it.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['landscapeLock'] = 'not asked yet';
// While the hint covers the game (the same rule as its CSS in shell.html), the game is out of sight:
// a level pauses, the sound stops and nothing is drawn (engine/web/page-sight.js).
Module['pageCover'] = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
window.addEventListener('touchend', function lockToLandscape() {
  window.removeEventListener('touchend', lockToLandscape);
  var page = document.documentElement;
  var fullScreen = page.requestFullscreen ? page.requestFullscreen({ navigationUI: 'hide' }) : Promise.resolve();
  fullScreen
    .catch(function (error) { err('landscape: no full screen (' + error.message + ')'); })
    .then(function () {
      if (!screen.orientation || !screen.orientation.lock) throw new Error('this browser cannot lock the screen');
      return screen.orientation.lock('landscape');
    })
    .then(function () { Module['landscapeLock'] = 'locked'; },
          function (error) {
            Module['landscapeLock'] = 'refused: ' + error.message;
            err('landscape: the screen stays as it is (' + error.message + ')');
          });
});
