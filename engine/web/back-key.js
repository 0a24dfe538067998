// The browser's back (a phone's back button or back gesture) is the game's back key, Escape, as it
// is on a phone: it closes the top popup, goes back a page, asks to leave on the main menu.
// The page keeps one history entry of its own above the one it was opened at; going back from it
// arrives here as a popstate, which presses the back key and goes forward onto the entry again. The
// entry is made once, at the player's first gesture: browsers skip, on their back button, entries a
// page made without the player's activation. Putting it back with a new entry after each back (no
// touch since) would make such an entry, and a second back in a row would leave the page.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['backKey'] = (function () {
  function ours(state) { return !!(state && state.stunthaulBackKey); }
  return {
    listen: function (pressBack) {
      function keepEntry() { history.pushState({ stunthaulBackKey: true }, ''); }
      window.addEventListener('popstate', function (event) {
        if (ours(event.state)) return;  // forward again, onto our entry
        pressBack();
        history.forward();
      });
      // After a reload the page may already stand on its entry.
      if (!ours(history.state)) Module.afterGesture(keepEntry);
    },
    // The game has quit (the player chose to leave): back past the page's own entry, to where the
    // player came from. A page with nothing before it (opened in a tab of its own) can only ask to
    // close, which browsers allow to pages that a script opened.
    leavePage: function () {
      var before = ours(history.state) ? 2 : 1;
      if (history.length > before) history.go(-before);
      else window.close();
    },
  };
})();
