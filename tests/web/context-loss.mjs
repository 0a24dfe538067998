// The page's WebGL context taken away and given back, as a phone's browser does under memory
// pressure (WEBGL_lose_context stands in for it): on the main menu and in a paused level, the game
// runs on while lost, and once the context is back it draws the same picture again (shaders,
// meshes, pictures, glyphs and the shadow map made again); the level then drives on, drawn.
//   node tests/web/context-loss.mjs [OUT_DIR [DIR]]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  askGame, comparePictures, expect, pause, runInBrowser, tapElement, touchToMainMenu, waitForElement,
} from './browser.mjs';

const outDir = process.argv[2] ?? 'web-context-loss';
const dir = process.argv[3] ?? 'build/web/site';
mkdirSync(outDir, { recursive: true });

const status = await runInBrowser(dir, async (page, log) => {
  const shot = async (name) => {
    const png = await page.screenshot();
    writeFileSync(join(outDir, `${name}.png`), png);
    return png;
  };
  const frames = () => page.evaluate(() => window.Module.framesRun);
  // The extension is taken while the context lives: a lost one gives out none.
  const loseContext = (lose) => page.evaluate((l) => {
    window.loseContext ??= window.Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    if (l) window.loseContext.loseContext();
    else window.loseContext.restoreContext();
  }, lose);
  const counted = (name, n) => page.waitForFunction((k, c) => (window.Module[k] ?? 0) >= c, { timeout: 20000, polling: 50 }, name, n);

  // The picture at rest, lost and given back. What moves on its own (the menu's turning truck) is
  // measured first: two pictures as far apart as the loss and the restore take; the restored picture
  // may differ from the last one before the loss by that much, and no more.
  let losses = 0;
  const kGapMs = 3000;
  const loseAndRestore = async (where) => {
    const first = await shot(`${where}-before`);
    await pause(kGapMs);
    const before = await shot(`${where}-before-again`);
    const still = await comparePictures(page, first, before);
    await loseContext(true);
    await counted('contextLosses', ++losses);
    const lostAt = await frames();
    await pause(kGapMs / 2);
    const lostFrames = (await frames()) - lostAt;
    expect(`${where}: the context is lost`, await page.evaluate(() => window.Module.canvas.getContext('webgl2').isContextLost()));
    await loseContext(false);
    await counted('contextRestores', losses);
    await pause(kGapMs / 2);
    const back = await comparePictures(page, before, await shot(`${where}-restored`));
    console.log(`${where}: at rest ${JSON.stringify(still)}, frames while lost ${lostFrames}, restored ${JSON.stringify(back)}`);
    expect(`${where}: the game runs on while the context is lost (${lostFrames} frames)`, lostFrames > 10);
    expect(`${where}: the same picture once the context is back (${JSON.stringify(back)} against ${JSON.stringify(still)} at rest)`,
      back.differing <= 1.5 * still.differing + 0.01 && back.colours > 50);
  };

  await touchToMainMenu(page);
  await pause(3000);
  await loseAndRestore('main-menu');
  await tapElement(page, 'PlayButton');
  await tapElement(page, 'modesel');
  await tapElement(page, 'Level 1');
  await tapElement(page, 'PauseButton');
  await waitForElement(page, 'Resume');
  await loseAndRestore('level-paused');
  await tapElement(page, 'Resume');
  await waitForElement(page, 'Gas');
  const gas = await waitForElement(page, 'Gas');
  await page.touchscreen.touchStart(gas.x + gas.width / 2, gas.y + gas.height / 2);
  await pause(3000);
  await page.touchscreen.touchEnd();
  const speed = await askGame(page, 'stunthaul_truck_speed');
  const drivingShot = await shot('level-driving-after');
  const driving = await comparePictures(page, drivingShot, drivingShot);
  expect(`the level drives on after the restore (speed ${speed}), drawn (${driving.colours} colours)`, speed > 3 && driving.colours > 50);
  const errors = log.filter((line) => /page error|abort|cannot start/i.test(line));
  expect(`no page errors (${errors})`, errors.length === 0);
  console.log('web context loss: the main menu and a paused level drawn again the same after the context came back, the level drove on');
});
process.exit(status);
