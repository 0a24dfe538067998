// Opens the web build in headless chromium, waits for its first frame, measures the frame rate over a
// few seconds of the menu and saves a screenshot.
//   node tests/web/menu-screenshot.mjs [OUT.png] [DIR]
// Prints one JSON line: first frame (ms after the navigation started), frames per second, the GL.
import { pause, runInBrowser, waitForFrames } from './browser.mjs';

const out = process.argv[2] ?? 'menu.png';
const dir = process.argv[3] ?? 'build/web/app';
const status = await runInBrowser(dir, async (page, log) => {
  const firstFrameMs = await waitForFrames(page, 1);
  // The menu's opening tweens take a few seconds; the rate is measured after them.
  await pause(4000);
  const [frames0, t0] = await page.evaluate(() => [window.Module.framesRun, performance.now()]);
  await pause(3000);
  const [frames1, t1] = await page.evaluate(() => [window.Module.framesRun, performance.now()]);
  await page.screenshot({ path: out });
  const gl = log.find((line) => line.startsWith('window ')) ?? '';
  const failed = log.filter((line) => /abort|error/i.test(line));
  const fps = +((1000 * (frames1 - frames0)) / (t1 - t0)).toFixed(1);
  console.log(JSON.stringify({ firstFrameMs: Math.round(firstFrameMs), fps, gl, screenshot: out, failed }));
  return failed.length === 0;
});
process.exit(status);
