// Opens the web build in headless chromium, waits for its first frame, measures the frame rate over a
// few seconds and saves a screenshot: of the menu, or of what the game's arguments open.
//   node tests/web/screenshot.mjs [OUT.png [GAME ARGUMENTS...]]     e.g. level.png --level 7
// The build is build/web/site, or STUNTHAUL_WEB_DIR; STUNTHAUL_WEB_VIEWPORT=780x360@3 makes the page a
// phone's screen (see browser.mjs). Prints one JSON line: first frame (ms after the
// navigation started), frames per second, the milliseconds of a frame on the main thread, the GL.
import { pause, runInBrowser, waitForFrames } from './browser.mjs';

const out = process.argv[2] ?? 'menu.png';
const args = process.argv.slice(3);
const dir = process.env.STUNTHAUL_WEB_DIR ?? 'build/web/site';
const status = await runInBrowser(dir, async (page, log) => {
  const firstFrameMs = await waitForFrames(page, 1);
  // The menu's opening tweens (or a level's start) take a few seconds; the rate is measured after.
  await pause(4000);
  const sample = () => page.evaluate(() => [window.Module.framesRun, performance.now(), window.Module.frameMs]);
  const [frames0, t0, busy0] = await sample();
  await pause(3000);
  const [frames1, t1, busy1] = await sample();
  await page.screenshot({ path: out });
  const gl = log.find((line) => line.startsWith('window ')) ?? '';
  const failed = log.filter((line) => /abort|error/i.test(line));
  const fps = +((1000 * (frames1 - frames0)) / (t1 - t0)).toFixed(1);
  // The main thread's time in the game's frames, which the browser's compositing does not include.
  const msPerFrame = +((busy1 - busy0) / (frames1 - frames0)).toFixed(2);
  const summary = { args: args.join(' '), firstFrameMs: Math.round(firstFrameMs), fps, msPerFrame, gl, screenshot: out, failed };
  console.log(JSON.stringify(summary));
  return failed.length === 0;
  // At the debug level the log names the GL context the page got.
}, { args: ['--log', 'debug', ...args] });
process.exit(status);
