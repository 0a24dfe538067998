// The page's safe area: what of the screen a phone's notch, rounded corners and home bar leave (CSS's
// safe-area-inset-*, non-zero on a page that asks for viewport-fit=cover). Module.safeArea.listen(report)
// calls report(left, top, right, bottom), in CSS pixels, now and whenever the page's size or the
// screen's orientation changes (the notch moves to the other side when the phone turns).
var Module = typeof Module !== 'undefined' ? Module : {};
Module['safeArea'] = {
  listen: function (report) {
    // Custom properties hold env() as the length it stands for, which getComputedStyle then reads.
    var root = document.documentElement;
    var sides = ['left', 'top', 'right', 'bottom'];
    sides.forEach(function (side) { root.style.setProperty('--engine-safe-' + side, 'env(safe-area-inset-' + side + ', 0px)'); });
    var last = '';
    function read() {
      var style = getComputedStyle(root);
      var insets = sides.map(function (side) { return parseFloat(style.getPropertyValue('--engine-safe-' + side)) || 0; });
      // The canvas's size may change in the same resize: report after SDL has seen it.
      var now = insets.join(',') + '@' + innerWidth + 'x' + innerHeight;
      Module['safeAreaInsets'] = insets;
      if (now === last) return;
      last = now;
      report(insets[0], insets[1], insets[2], insets[3]);
    }
    window.addEventListener('resize', function () { setTimeout(read, 0); });
    if (screen.orientation) screen.orientation.addEventListener('change', function () { setTimeout(read, 0); });
    // Some browsers settle the insets a moment after the page shows: look again each second.
    setInterval(read, 1000);
    read();
  },
};
