// A page out of the player's sight is a game in the background, as a phone's home button makes it:
// hidden (another tab, the screen off), left (pagehide, which some phones' browsers send instead), out
// of focus (the address bar, a system dialog on top), or covered by the page's own cover while
// Module.pageCover (a MediaQueryList the page may set, e.g. a phone held upright) matches.
// Module.pageSight.listen(shown) calls shown(0) when the page goes out of sight and shown(1) when it is
// back, once for each change; Module.pageOutOfSight says which it is now.
// The sound goes with it: the audio context (SDL's) is suspended as the page goes and resumed only
// after the game has been told that it is back. SDL resumes a suspended context at the first touch or
// key; one resumed so while the page is out of sight is suspended again.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['pageSight'] = {
  listen: function (shown) {
    var left = false;
    var unfocused = false;
    var watched = null;
    Module['pageOutOfSight'] = false;
    function sound() { return Module['SDL2'] && Module['SDL2'].audioContext; }
    function holdSound() {
      var context = sound();
      if (!context) return;
      if (context !== watched) {
        watched = context;
        context.addEventListener('statechange', function () {
          if (Module['pageOutOfSight'] && context.state === 'running') context.suspend();
        });
      }
      if (context.state === 'running') context.suspend();
    }
    function update() {
      var cover = Module['pageCover'];
      var out = document.hidden || left || unfocused || !!(cover && cover.matches);
      if (out === Module['pageOutOfSight']) return;
      Module['pageOutOfSight'] = out;
      if (out) {
        shown(0);
        holdSound();
        return;
      }
      shown(1);
      var context = sound();
      if (context && context.state === 'suspended') context.resume();
    }
    document.addEventListener('visibilitychange', update);
    window.addEventListener('pagehide', function () { left = true; update(); });
    window.addEventListener('pageshow', function () { left = false; update(); });
    // The window's own focus only: a control's blur does not bubble here, and only its capture would.
    window.addEventListener('blur', function (event) {
      if (event.target !== window) return;
      unfocused = true;
      update();
    });
    window.addEventListener('focus', function (event) {
      if (event.target !== window) return;
      unfocused = false;
      update();
    });
    var cover = Module['pageCover'];
    if (cover) {
      if (cover.addEventListener) cover.addEventListener('change', update);
      else cover.addListener(update);
    }
    // A page opened hidden or covered pauses once its loop has started.
    setTimeout(update, 0);
  },
};
