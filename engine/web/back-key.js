// The browser's back (a phone's back button or back gesture) is the game's back key, Escape, as it
// is on a phone: it closes the top popup, goes back a page, asks to leave on the main menu.
// The page keeps one history entry of its own above the one it was opened at; going back from it
// arrives here as a popstate, which presses the back key and puts the entry back. The entry is made
// at the player's first gesture: browsers skip, on their back button, entries a page made before any.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['backKey'] = {
  listen: function (pressBack) {
    function ours(state) { return !!(state && state.stunthaulBackKey); }
    function keepEntry() { history.pushState({ stunthaulBackKey: true }, ''); }
    window.addEventListener('popstate', function (event) {
      if (ours(event.state)) return;  // forward again, onto our entry
      pressBack();
      keepEntry();
    });
    // After a reload the page may already stand on its entry.
    if (!ours(history.state)) Module.afterGesture(keepEntry);
  },
};
