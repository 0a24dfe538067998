// The page's tilt (engine/web/tilt.js) in each way a screen can be turned: the page's own code run
// in node with the browser's objects it reads, fed deviceorientation angles, and what it hands the
// engine checked against gravity worked out by hand in the screen's frame (x right, y up, in g).
// The browser checks run on a desktop-shaped page (screen angle 0); phones on their side read 90 or
// 270, which this covers.
//   node tests/web/tilt-frame.mjs
import { readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';
import { expect } from './browser.mjs';

function tiltAt(angle, orientation) {
  const listeners = {};
  const sandbox = {
    Module: {},
    screen: { orientation: { angle } },
    window: {
      DeviceOrientationEvent: function () {},
      addEventListener: (kind, listener) => (listeners[kind] = listener),
    },
    err: (text) => console.error(text),
  };
  runInNewContext(readFileSync(new URL('../../engine/web/tilt.js', import.meta.url), 'utf8'), sandbox);
  let reading;
  sandbox.Module.tilt.listen((x, y, z) => (reading = [x, y, z]));
  listeners.deviceorientation({ alpha: 0, ...orientation });
  return reading;
}

const cases = [
  // Lying flat, screen up: gravity goes into the screen.
  { angle: 0, orientation: { beta: 0, gamma: 0 }, gravity: [0, 0, -1] },
  // Upright in portrait: down the screen.
  { angle: 0, orientation: { beta: 90, gamma: 0 }, gravity: [0, -1, 0] },
  // Portrait, the right edge lowered 30 degrees from flat: toward the right.
  { angle: 0, orientation: { beta: 0, gamma: 30 }, gravity: [0.5, 0, -Math.cos(Math.PI / 6)] },
  // On its side, turned a quarter to the left (angle 90), held upright: the device's right edge is
  // now the top, so gravity runs along the device's -x, down the picture.
  { angle: 90, orientation: { beta: 0, gamma: -90 }, gravity: [0, -1, 0] },
  // The same lying flat, its top (now the left of the picture) raised 30 degrees: toward the right.
  { angle: 90, orientation: { beta: 30, gamma: 0 }, gravity: [0.5, 0, -Math.cos(Math.PI / 6)] },
  // Turned a quarter to the right (angle 270), the top (now the right) raised: toward the left.
  { angle: 270, orientation: { beta: 30, gamma: 0 }, gravity: [-0.5, 0, -Math.cos(Math.PI / 6)] },
];
for (const { angle, orientation, gravity } of cases) {
  const got = tiltAt(angle, orientation);
  const near = got.every((v, i) => Math.abs(v - gravity[i]) < 1e-6);
  expect(`screen at ${angle}, ${JSON.stringify(orientation)}: gravity ${got.map((v) => v.toFixed(3))}, not ${gravity.map((v) => v.toFixed(3))}`, near);
}
const none = tiltAt(0, { beta: null, gamma: null });
expect('a browser without a sensor (angles null) hands nothing over', none === undefined);
console.log(`web tilt frame: ${cases.length} ways of holding the device give gravity where it points on the screen`);
