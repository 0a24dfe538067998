// The web build played as a phone's player would, in headless chromium with touch events (CDP's):
// consent, splash, Play, Drive, level 1, the gas held down to the finish; then the page is reloaded
// and the coins must still be there, from the saved state in IndexedDB. A screenshot at each stop.
//   node tests/web/level-run.mjs [OUT_DIR] [DIR]
// The taps are at the controls' places on a 1280x720 page. Exits 1, saying why, on the first miss.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pause, runInBrowser, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-level-run';
const dir = process.argv[3] ?? 'build/web/app';
mkdirSync(outDir, { recursive: true });

const status = await runInBrowser(dir, async (page) => {
  const pref = (key) => page.evaluate((k) => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], [k]), key);
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  const tap = async (name, x, y, ms) => {
    await page.touchscreen.tap(x, y);
    await pause(ms);
    await shot(name);
  };
  const expect = (what, ok) => {
    if (!ok) throw new Error(what);
  };

  await waitForFrames(page, 1);
  await pause(2000);
  await shot('consent');
  expect(`a new player has no coins, found ${await pref('Coins')}`, (await pref('Coins')) === 0);
  await tap('splash', 490, 485, 3000);
  await tap('main-menu', 640, 530, 4000);
  await tap('garage', 250, 350, 3000);
  await tap('level-select', 1090, 565, 3000);
  await tap('level-1', 82, 146, 9000);
  expect(`level 1 chosen, LevelNo is ${await pref('LevelNo')}`, (await pref('LevelNo')) === 1);

  // The gas held until the level pays (the finish line, then the panel's count), at most 60 s; the
  // frame rate while driving is measured on the way (every frame draws: the camera moves).
  const sample = () => page.evaluate(() => [window.Module.framesRun, performance.now(), window.Module.frameMs]);
  const before = await sample();
  await page.touchscreen.touchStart(1145, 565);
  const paid = await page
    .waitForFunction(() => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], ['Coins']) >= 1000, {
      timeout: 60000,
      polling: 250,
    })
    .then(() => true, () => false);
  const after = await sample();
  await page.touchscreen.touchEnd();
  const frames = after[0] - before[0];
  const driving = { fps: +((1000 * frames) / (after[1] - before[1])).toFixed(1), msPerFrame: +((after[2] - before[2]) / frames).toFixed(2) };
  await pause(3000);
  await shot('level-complete');
  expect(`level 1 driven with the gas held: coins ${await pref('Coins')}, not 1000`, paid);

  // The copy to IndexedDB follows each commit; a few seconds is far more than it takes.
  await pause(2000);
  await page.reload({ waitUntil: 'load' });
  await waitForFrames(page, 1);
  await pause(3000);
  await shot('reloaded');
  expect(`after a reload the coins are ${await pref('Coins')}, not 1000`, (await pref('Coins')) === 1000);
  expect(`after a reload UnlockLevels is ${await pref('UnlockLevels')}, not 1`, (await pref('UnlockLevels')) === 1);
  console.log(`web level run: level 1 finished by touch (driving ${JSON.stringify(driving)}), 1000 coins kept across a reload`);
});
process.exit(status);
