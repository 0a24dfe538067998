// The page on a phone held upright and then on its side: upright, "turn your phone" covers the game;
// the first touch asks for full screen and the landscape lock, and the page says how that went (a
// browser may refuse: the page must go on); on its side the game shows, redrawn at the new size, and
// keeps running.
//   node tests/web/landscape.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { expect, pause, phoneScreen, runInBrowser, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-landscape';
const dir = process.argv[3] ?? 'build/web/app';
mkdirSync(outDir, { recursive: true });

const status = await runInBrowser(dir, async (page, log) => {
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  // What covers the middle of the page, whether the hint shows, the canvas's pixels, frames run.
  const look = () => page.evaluate(() => ({
    onTop: document.elementFromPoint(innerWidth / 2, innerHeight / 2)?.closest('[id]')?.id,
    hint: getComputedStyle(document.getElementById('turn-phone')).display !== 'none',
    canvas: [Module.canvas.width, Module.canvas.height],
    frames: Module.framesRun,
    orientation: screen.orientation.type,
  }));

  await page.setViewport(phoneScreen(360, 780, 3));
  await waitForFrames(page, 1);
  await pause(3000);
  const upright = await look();
  await shot('upright');
  expect(`upright, the hint covers the game (${JSON.stringify(upright)})`, upright.hint && upright.onTop === 'turn-phone');

  await page.touchscreen.tap(180, 390);
  await page.waitForFunction(() => window.Module.landscapeLock !== 'not asked yet', { timeout: 10000 });
  const lock = await page.evaluate(() => window.Module.landscapeLock);
  await pause(2000);

  await page.setViewport(phoneScreen(780, 360, 3));
  await pause(3000);
  const sideways = await look();
  await pause(3000);
  const later = await look();
  await shot('on-its-side');
  console.log(`landscape: lock ${lock}; upright ${JSON.stringify(upright)}; on its side ${JSON.stringify(later)}`);
  expect('on its side, the hint is gone and the game shows', !sideways.hint && sideways.onTop === 'canvas');
  expect(`the game draws at the new size, 780x360 at 3 (${later.canvas})`, later.canvas[0] === 2340 && later.canvas[1] === 1080);
  expect('the game keeps running', later.frames > sideways.frames && sideways.frames > upright.frames);
  const errors = log.filter((line) => /page error|abort/i.test(line));
  expect(`no page errors (${errors})`, errors.length === 0);
  console.log(`web landscape: the hint shown upright and gone on its side; the lock ${lock}`);
});
process.exit(status);
