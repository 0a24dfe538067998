// Tilt steering in the shipped page: the tilt scheme chosen in the settings by touch, a level, the
// gas held on its pedal, and the device's orientation set through the browser (CDP's
// device-orientation override, which the page reads as a phone's deviceorientation events): tipped
// to the right the truck steers right, tipped to the left it steers left (and turns the other way),
// held level it goes straight. A 1280x720 page with touch, as level-run.mjs.
//   node tests/web/tilt.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { askGame, expect, pause, runInBrowser, touchToMainMenu, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-tilt';
const dir = process.argv[3] ?? 'build/web/app';
mkdirSync(outDir, { recursive: true });

// The phone held up facing the player, leaning back 20 degrees from upright (beta 70), its right
// edge lowered by `right` degrees (gamma).
const held = (right) => ({ alpha: 0, beta: 70, gamma: right });
// Degrees from one heading to the next, the short way round.
const turned = (from, to) => ((to - from + 540) % 360) - 180;

const status = await runInBrowser(dir, async (page) => {
  const call = (name, args) => askGame(page, name, args);
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  const cdp = await page.target().createCDPSession();
  const hold = (right) => cdp.send('DeviceOrientation.setDeviceOrientationOverride', held(right));
  await hold(0);

  await touchToMainMenu(page);
  await page.touchscreen.tap(145, 577);  // SETTINGS
  await pause(3000);
  await page.touchscreen.tap(565, 232);  // TILT
  await pause(1000);
  await shot('settings-tilt');
  expect(`the tilt scheme is chosen (CarControls ${await call('stunthaul_pref_int', ['CarControls'])})`,
    (await call('stunthaul_pref_int', ['CarControls'])) === 1);

  // Level 1 from the game's command line (the saved choice has been copied to IndexedDB by then),
  // under way on the gas, held, and the phone tipped a little, briefly (tipped longer, the truck
  // meets the rails), then level again. Each way from the same start, on a page of its own.
  await pause(2000);
  const levelUrl = page.url().replace(/\?.*$/, '?arg=--level&arg=1');
  const drive = async (right, name) => {
    await page.goto(levelUrl, { waitUntil: 'load' });
    await waitForFrames(page, 1);
    await pause(5000);
    expect('the tilt scheme shows in the level', await call('stunthaul_object_active', ['Controls scheme 1']));
    await page.touchscreen.touchStart(1145, 565);
    await pause(800);
    const straight = await call('stunthaul_truck_steer');
    const before = await call('stunthaul_truck_heading');
    await hold(right);
    await pause(600);
    const steer = await call('stunthaul_truck_steer');
    const turn = turned(before, await call('stunthaul_truck_heading'));
    await shot(name);
    await hold(0);
    await pause(1500);
    const levelAgain = await call('stunthaul_truck_steer');
    await page.touchscreen.touchEnd();
    await pause(2000);
    const failed = await call('stunthaul_object_active', ['levelFail']);
    console.log(`tilt ${right}: ${JSON.stringify({ straight, steer, turn, levelAgain, failed })}`);
    expect('held level, the truck goes straight', Math.abs(straight) < 0.05);
    expect(`tipped ${right} degrees, the truck steers that way`, Math.sign(steer) === Math.sign(right) && Math.abs(steer) > 0.1);
    expect('held level again, it goes straight', Math.abs(levelAgain) < 0.05);
    expect('no level failed on the way', !failed);
    return turn;
  };
  const left = await drive(-10, 'tipped-left');
  const right = await drive(10, 'tipped-right');
  expect(`tipped left the truck turned one way, tipped right the other (${left}, ${right} degrees)`,
    Math.sign(left) === -Math.sign(right) && Math.abs(left) > 1 && Math.abs(right) > 1);
  console.log('web tilt: the device tipped right and left steered the truck right and left');
});
process.exit(status);
