// A hand-run look at the web build: taps through the consent dialog, the splash, Play and Drive with
// touch events (CDP's, as a phone's finger), saving a screenshot at each stop, then reloads the page
// and saves one more (the consent answer is kept, so the dialog must not come back).
//   node tests/web/tour.mjs [OUT_DIR] [DIR]
// The taps are at the controls' places on a 1280x720 page.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { pause, runInBrowser, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-tour';
const dir = process.argv[3] ?? 'build/web/app';
mkdirSync(outDir, { recursive: true });
// [name, x, y, then wait ms]: a tap, or only a wait where x is null.
const stops = [
  ['consent', null, null, 3000],
  ['splash', 490, 485, 3000],
  ['main-menu', 640, 530, 4000],
  ['garage', 250, 350, 3000],
  ['level-select', 1090, 565, 3000],
];
const status = await runInBrowser(dir, async (page) => {
  await waitForFrames(page, 1);
  for (const [name, x, y, wait] of stops) {
    if (x !== null) await page.touchscreen.tap(x, y);
    await pause(wait);
    await page.screenshot({ path: join(outDir, `${name}.png`) });
  }
  await page.reload({ waitUntil: 'load' });
  await waitForFrames(page, 1);
  await pause(4000);
  await page.screenshot({ path: join(outDir, 'reloaded.png') });
});
process.exit(status);
