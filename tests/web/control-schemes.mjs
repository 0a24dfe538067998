// Each of the four driving control schemes in the shipped page, as a phone's player drives with it:
// the scheme chosen in the menu's settings by touch, level 1, and the truck driven on that scheme's
// own on-screen control with CDP touch events (several fingers at once, as on a phone): under way
// forward, then steered left, and on a page of its own from the same start, right; let go of the
// steering, it goes straight again. Tilt steers through the device's orientation (CDP's override,
// which the page reads as a phone's deviceorientation events), the phone held level otherwise.
// A 1280x720 page with touch; every control is found where the game reports it.
//   node tests/web/control-schemes.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  askGame, centreOf, expect, pause, runInBrowser, tapElement, touchToMainMenu, waitForElement, waitForFrames,
  waitForStateKept,
} from './browser.mjs';

const outDir = process.argv[2] ?? 'web-control-schemes';
const dir = process.argv[3] ?? 'build/web/site';
mkdirSync(outDir, { recursive: true });

// The phone held up facing the player, leaning back 20 degrees from upright (beta 70), its right
// edge lowered by `right` degrees (gamma).
const held = (right) => ({ alpha: 0, beta: 70, gamma: right });
// Degrees from one heading to the next, the short way round.
const turned = (from, to) => ((to - from + 540) % 360) - 180;
const LEFT = -1;
const RIGHT = 1;

// The fingers on the screen, by id, through CDP's touch events: a start or a move lists every finger
// down (one left out of a move stays where it was); an end lists the fingers that lift (an empty end
// lifts them all), as a phone's touch screen reports them one by one.
class Fingers {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.down = new Map();
  }

  async put(id, point) {
    const type = this.down.has(id) ? 'touchMove' : 'touchStart';
    this.down.set(id, point);
    await this.send(type, [...this.down]);
  }

  async lift(id) {
    const lifted = [[id, this.down.get(id)]];
    this.down.delete(id);
    await this.send('touchEnd', lifted);
  }

  async liftAll() {
    this.down.clear();
    await this.send('touchEnd', []);
  }

  // Moves finger `id` through `points`, a frame or two of the game's apart, as a thumb slides.
  async slide(id, points) {
    for (const point of points) {
      await this.put(id, point);
      await framesLater(this.page, 2);
    }
  }

  send(type, fingers) {
    const touchPoints = fingers.map(([id, { x, y }]) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 }));
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
}

async function framesLater(page, count) {
  const now = await page.evaluate(() => window.Module.framesRun);
  await waitForFrames(page, now + count);
}

// The way to the gas with a thumb on the pedal (finger 1), for the schemes that have one.
const pedalGas = {
  control: 'Gas',
  go: async (fingers, at) => fingers.put(1, centreOf(await at('Gas'))),
};

// Where a thumb pushes the joystick up for the gas, and `aside` of the way to its right edge (-1 the left).
async function stickPushed(at, aside) {
  const pad = await at('Joystick');
  const { x, y } = centreOf(pad);
  return { x: x + (aside * pad.width) / 2, y: y - 0.4 * pad.height };
}

// Each scheme: its number as saved, the control the level shows, how a thumb puts the truck under
// way, how it steers `way` (LEFT or RIGHT) and how it lets the steering go.
const schemes = [
  {
    no: 0,
    name: 'touch buttons',
    ...pedalGas,
    steer: async (fingers, at, way) => fingers.put(2, centreOf(await at(way === LEFT ? 'SteerLeft' : 'SteerRight'))),
    straighten: (fingers) => fingers.lift(2),
  },
  {
    no: 1,
    name: 'tilt',
    ...pedalGas,
    steer: (fingers, at, way, tilt) => tilt(10 * way),
    straighten: (fingers, at, tilt) => tilt(0),
  },
  {
    no: 2,
    name: 'steering wheel',
    ...pedalGas,
    // A thumb on the rim at the wheel's top (finger 2), turned round it 30 degrees, clockwise for right.
    steer: async (fingers, at, way) => {
      const rim = await at('SteeringWheel');
      const { x, y } = centreOf(rim);
      const radius = 0.4 * rim.width;
      const round = (degrees) => ({ x: x + radius * Math.sin((degrees * Math.PI) / 180), y: y - radius * Math.cos((degrees * Math.PI) / 180) });
      await fingers.slide(2, [0, 30].map((degrees) => round(degrees * way)));
    },
    straighten: (fingers) => fingers.lift(2),
  },
  {
    no: 3,
    name: 'joystick',
    control: 'Joystick',
    // One thumb (finger 1): down in the middle of the stick, pushed up for the gas, then up and aside.
    go: async (fingers, at) => fingers.slide(1, [centreOf(await at('Joystick')), await stickPushed(at, 0)]),
    steer: async (fingers, at, way) => fingers.slide(1, [await stickPushed(at, 0.2 * way)]),
    straighten: async (fingers, at) => fingers.slide(1, [await stickPushed(at, 0)]),
  },
];

const status = await runInBrowser(dir, async (page) => {
  const call = (name, args) => askGame(page, name, args);
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  const cdp = await page.target().createCDPSession();
  const tilt = (right) => cdp.send('DeviceOrientation.setDeviceOrientationOverride', held(right));
  const at = (name) => waitForElement(page, name);
  await tilt(0);

  const menuUrl = page.url();
  const levelUrl = menuUrl.replace(/\?.*$/, '?arg=--level&arg=1');
  await touchToMainMenu(page);

  // Level 1 on a page of its own, under way on the scheme's control, steered `way` a moment and let
  // go; resolves to what was seen.
  const drive = async (scheme, way) => {
    await page.goto(levelUrl, { waitUntil: 'load' });
    await waitForFrames(page, 1);
    await at(scheme.control);
    expect(`the ${scheme.name} scheme shows in the level`, await call('stunthaul_object_active', [`Controls scheme ${scheme.no}`]));
    const fingers = new Fingers(page, cdp);
    await scheme.go(fingers, at);
    const underWay = await page
      .waitForFunction(() => window.Module.ccall('stunthaul_truck_speed', 'number', [], []) > 2, { timeout: 15000, polling: 50 })
      .then(() => true, () => false);
    const straight = await call('stunthaul_truck_steer');
    const speed = await call('stunthaul_truck_speed');
    const before = await call('stunthaul_truck_heading');
    // Steered until the truck has turned a couple of degrees (held longer, it meets the start gate's
    // posts or the rails), then let go.
    await scheme.steer(fingers, at, way, tilt);
    await page.waitForFunction((from) => {
      const now = window.Module.ccall('stunthaul_truck_heading', 'number', [], []);
      return Math.abs(((now - from + 540) % 360) - 180) >= 2;
    }, { timeout: 5000, polling: 20 }, before).catch(() => {});
    const steer = await call('stunthaul_truck_steer');
    const turn = turned(before, await call('stunthaul_truck_heading'));
    const failedOnTheTurn = await call('stunthaul_object_active', ['levelFail']);
    await shot(`scheme-${scheme.no}-${way === LEFT ? 'left' : 'right'}`);
    // The steering let go with the gas still held, then everything (on the gas a while longer, at an
    // angle, the truck would meet the rails: that is the course, not the controls).
    await scheme.straighten(fingers, at, tilt);
    await page.waitForFunction(() => Math.abs(window.Module.ccall('stunthaul_truck_steer', 'number', [], [])) < 0.05,
      { timeout: 3000, polling: 20 }).catch(() => {});
    const letGo = await call('stunthaul_truck_steer');
    await fingers.liftAll();
    await pause(3000);
    const failed = await call('stunthaul_object_active', ['levelFail']);
    const seen = { underWay, speed, straight, steer, turn, letGo, failedOnTheTurn, failed };
    console.log(`${scheme.name} ${way === LEFT ? 'left' : 'right'}: ${JSON.stringify(seen)}`);
    expect(`${scheme.name}: the truck goes forward on the scheme's control (${speed} m/s)`, underWay);
    expect(`${scheme.name}: under way without steering, it goes straight`, Math.abs(straight) < 0.05);
    expect(`${scheme.name}: steered ${way === LEFT ? 'left' : 'right'}, the truck steers that way`,
      Math.sign(steer) === way && Math.abs(steer) > 0.1);
    expect(`${scheme.name}: let go, it goes straight again`, Math.abs(letGo) < 0.05);
    expect(`${scheme.name}: no level failed on the way`, !failed);
    return turn;
  };

  for (const scheme of schemes) {
    // The scheme chosen in the settings by touch; the choice is on disk before the level opens.
    if (scheme !== schemes[0]) {
      await page.goto(menuUrl, { waitUntil: 'load' });
      await waitForFrames(page, 1);
      await tapElement(page, 'closeSplashScreen');
    }
    await tapElement(page, 'openSettings');
    await tapElement(page, `Controls ${scheme.no}`);
    await page.waitForFunction(
      (no) => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], ['CarControls']) === no,
      { timeout: 10000, polling: 50 }, scheme.no).catch(() => {});
    await shot(`settings-scheme-${scheme.no}`);
    expect(`the ${scheme.name} scheme is chosen (CarControls ${await call('stunthaul_pref_int', ['CarControls'])})`,
      (await call('stunthaul_pref_int', ['CarControls'])) === scheme.no);
    await waitForStateKept(page);

    const left = await drive(scheme, LEFT);
    const right = await drive(scheme, RIGHT);
    expect(`${scheme.name}: steered left the truck turned one way, right the other (${left}, ${right} degrees)`,
      Math.sign(left) === -Math.sign(right) && Math.abs(left) > 1 && Math.abs(right) > 1);
  }
  console.log(`web control schemes: ${schemes.map((s) => s.name).join(', ')}: each drove the truck forward and steered it both ways`);
});
process.exit(status);
