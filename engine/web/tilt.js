// The device's tilt as the engine's accelerometer. The browser's deviceorientation angles turn the
// earth's frame into the device's (alpha about z, then beta about x, then gamma about y; x right, y
// toward the top, z out of the screen, all in portrait), so gravity, straight down, reads in the
// device's frame (sin g cos b, -sin b, -cos b cos g), in g; the screen's angle (90 in landscape, the
// device turned a quarter to the left) turns that into the frame of the picture the player sees.
// Where the browser asks the player first (DeviceOrientationEvent.requestPermission), it is asked at
// once and, where that needs a gesture (iPhones), again at the first touch; a refusal leaves the
// keyboard's stand-in.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['tilt'] = {
  listen: function (tilt) {
    var degrees = Math.PI / 180;
    function screenAngle() {
      if (screen.orientation) return screen.orientation.angle;
      return window.orientation || 0;
    }
    function onOrientation(event) {
      // Without a sensor the browser sends one event of nulls.
      if (event.beta === null || event.gamma === null) return;
      var b = event.beta * degrees;
      var g = event.gamma * degrees;
      var x = Math.sin(g) * Math.cos(b);
      var y = -Math.sin(b);
      var z = -Math.cos(b) * Math.cos(g);
      var a = screenAngle() * degrees;
      tilt(x * Math.cos(a) - y * Math.sin(a), x * Math.sin(a) + y * Math.cos(a), z);
    }
    function start() { window.addEventListener('deviceorientation', onOrientation); }
    var orientation = window.DeviceOrientationEvent;
    if (!orientation) return;
    if (typeof orientation.requestPermission !== 'function') {
      start();
      return;
    }
    // Asked at once first: some browsers answer without a gesture (granted before, or by default).
    function ask(orElse) {
      orientation.requestPermission().then(function (answer) {
        if (answer === 'granted') start();
        else err('tilt: the player did not allow the motion sensor (' + answer + ')');
      }, orElse);
    }
    ask(function () {
      Module.afterGesture(function () {
        ask(function (error) { err('tilt: cannot ask for the motion sensor (' + error + ')'); });
      });
    });
  },
};
