// Some of what a page may do needs the player's own gesture first (a touch, a click, a key): asking
// for the tilt sensor, keeping a history entry for the back key, full screen. Module.afterGesture(act)
// runs `act(event)` inside the handler of the first such gesture after the call (once).
var Module = typeof Module !== 'undefined' ? Module : {};
Module['afterGesture'] = function (act) {
  var kinds = ['touchend', 'click', 'keydown'];
  function once(event) {
    kinds.forEach(function (kind) { window.removeEventListener(kind, once, true); });
    act(event);
  }
  kinds.forEach(function (kind) { window.addEventListener(kind, once, true); });
};
