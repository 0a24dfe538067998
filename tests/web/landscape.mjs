// The page on a phone held upright and then on its side: upright, "turn your phone" covers the game;
// the first touch asks for full screen and the landscape lock, and the page says how that went; on
// its side the game shows, redrawn at the new size, keeps running and answers a touch. Each way a
// browser answers the lock: headless chromium's own refusal, a lock that is granted and one that is
// refused (the two put in place of the browser's before the page loads, as a phone's browser would).
//   node tests/web/landscape.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { askGame, expect, pause, phoneScreen, runInBrowser, tapElement, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-landscape';
const dir = process.argv[3] ?? 'build/web/site';
mkdirSync(outDir, { recursive: true });

// The lock a phone's browser gives the page: granted, or refused as a browser refuses it outside full
// screen. Every orientation asked for is kept in window.landscapeLocksAsked.
function answerLocks(granted) {
  window.landscapeLocksAsked = [];
  ScreenOrientation.prototype.lock = function (orientation) {
    window.landscapeLocksAsked.push(orientation);
    return granted ? Promise.resolve() : Promise.reject(new DOMException('the lock is refused here', 'NotAllowedError'));
  };
}

const answers = [
  { name: 'headless chromium', lock: undefined, said: /^refused: / },
  { name: 'granted', lock: true, said: /^locked$/ },
  { name: 'refused', lock: false, said: /^refused: the lock is refused here$/ },
];

async function holdAndTurn(answer) {
  const prepare = answer.lock === undefined ? undefined : (page) => page.evaluateOnNewDocument(answerLocks, answer.lock);
  return runInBrowser(dir, async (page, log) => {
    const shot = (name) => page.screenshot({ path: join(outDir, `${answer.name.replace(/ /g, '-')}-${name}.png`) });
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
    // Asked at the first touch only: a second does not ask again.
    await page.touchscreen.tap(180, 390);
    await pause(2000);
    const asked = await page.evaluate(() => window.landscapeLocksAsked);

    await page.setViewport(phoneScreen(780, 360, 3));
    await pause(3000);
    const sideways = await look();
    await pause(3000);
    const later = await look();
    await shot('on-its-side');
    console.log(`landscape, ${answer.name}: lock ${lock} (asked ${JSON.stringify(asked)}); upright ${JSON.stringify(upright)}; on its side ${JSON.stringify(later)}`);
    expect(`${answer.name}: the page says how the lock went (${lock})`, answer.said.test(lock));
    if (asked) expect(`${answer.name}: the page asks for landscape once (${JSON.stringify(asked)})`, asked.length === 1 && asked[0] === 'landscape');
    expect('on its side, the hint is gone and the game shows', !sideways.hint && sideways.onTop === 'canvas');
    expect(`the game draws at the new size, 780x360 at 3 (${later.canvas})`, later.canvas[0] === 2340 && later.canvas[1] === 1080);
    expect('the game keeps running', later.frames > sideways.frames && sideways.frames > upright.frames);
    // Played on its side by touch at the phone's pixel ratio: the consent answered where the game
    // reports its YES (the page's CSS pixels, a third of the canvas's).
    await tapElement(page, 'ConsentYes');
    await page.waitForFunction(() => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], ['showConsent']) === 1,
      { timeout: 10000, polling: 50 }).catch(() => {});
    expect('on its side, a touch on YES answers the consent', (await askGame(page, 'stunthaul_pref_int', ['showConsent'])) === 1);
    const errors = log.filter((line) => /page error|abort/i.test(line));
    expect(`no page errors (${errors})`, errors.length === 0);
  }, { prepare });
}

let failed = 0;
for (const answer of answers) failed += await holdAndTurn(answer);
console.log(failed ? `web landscape: ${failed} of ${answers.length} failed` :
  `web landscape: the hint shown upright and gone on its side, the lock ${answers.map((a) => a.name).join(', ')}`);
process.exit(failed ? 1 : 0);
