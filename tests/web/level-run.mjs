// The web build played as a phone's player would, in headless chromium with touch events (CDP's):
// consent, splash, Play, Drive, level 1, the gas held down to the finish (which asks the browser to
// keep the saved state for good); then the page is reloaded and the coins must still be there, from
// the saved state in IndexedDB. A screenshot at each stop.
//   node tests/web/level-run.mjs [OUT_DIR] [DIR]
// Each tap goes where the game reports the control of that name. Exits 1, saying why, on the first miss.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { centreOf, pause, runInBrowser, tapElement, waitForElement, waitForFrames, waitForStateKept } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-level-run';
const dir = process.argv[3] ?? 'build/web/site';
mkdirSync(outDir, { recursive: true });

const status = await runInBrowser(dir, async (page) => {
  const pref = (key) => page.evaluate((k) => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], [k]), key);
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  // A tap on the control of that name, then a look at what it opened once `next` is up.
  const tap = async (control, next, name) => {
    await tapElement(page, control);
    await waitForElement(page, next);
    await shot(name);
  };
  const expect = (what, ok) => {
    if (!ok) throw new Error(what);
  };

  await waitForFrames(page, 1);
  await waitForElement(page, 'ConsentYes');
  await shot('consent');
  expect(`a new player has no coins, found ${await pref('Coins')}`, (await pref('Coins')) === 0);
  await tap('ConsentYes', 'closeSplashScreen', 'splash');
  await tap('closeSplashScreen', 'PlayButton', 'main-menu');
  await tap('PlayButton', 'modesel', 'garage');
  await tap('modesel', 'Level 1', 'level-select');
  await tap('Level 1', 'Gas', 'level-1');
  const persistBefore = await page.evaluate(() => window.Module.offline.persist);
  expect(`no level completed yet, lasting storage not asked (${persistBefore})`, persistBefore === 'not asked');
  expect(`level 1 chosen, LevelNo is ${await pref('LevelNo')}`, (await pref('LevelNo')) === 1);

  // The gas held until the level pays (the finish line, then the panel's count), at most 60 s; the
  // frame rate while driving is measured on the way (every frame draws: the camera moves).
  const sample = () => page.evaluate(() => [window.Module.framesRun, performance.now(), window.Module.frameMs]);
  const before = await sample();
  const gas = centreOf(await waitForElement(page, 'Gas'));
  await page.touchscreen.touchStart(gas.x, gas.y);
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

  // The copy to IndexedDB follows each commit; the reload waits for it, as the page reports it.
  await waitForStateKept(page);
  // The first completed level asks the browser to keep the saved state for good.
  await page.waitForFunction(() => window.Module.offline.persist !== 'not asked', { timeout: 10000 }).catch(() => {});
  const persist = await page.evaluate(() => window.Module.offline.persist);
  expect(`the first completed level asked for lasting storage (${persist})`, /^(asked|granted|refused)$/.test(persist));
  await page.reload({ waitUntil: 'load' });
  await waitForFrames(page, 1);
  await waitForElement(page, 'closeSplashScreen');
  await shot('reloaded');
  expect(`after a reload the coins are ${await pref('Coins')}, not 1000`, (await pref('Coins')) === 1000);
  expect(`after a reload UnlockLevels is ${await pref('UnlockLevels')}, not 1`, (await pref('UnlockLevels')) === 1);
  console.log(`web level run: level 1 finished by touch (driving ${JSON.stringify(driving)}), lasting storage ${persist}, 1000 coins kept across a reload`);
});
process.exit(status);
