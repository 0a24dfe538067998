// The browser's back (a phone's back button) in the shipped page, as a player meets it: on the main
// menu one back opens the exit dialog and a second closes it, QUIT on it leaves for the page before;
// in a level a back pauses the drive. The backs come in a row with no touch between (the player's
// activation has lapsed), and every history entry the page makes must have been made with one: a
// phone's back button skips entries made without, and a back would then leave the game.
// The menu is reached by touch (consent, splash), each tap where the game reports its control.
//   node tests/web/back-key.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { askGame, expect, pause, runInBrowser, tapElement, touchToMainMenu, waitForElement, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-back-key';
const dir = process.argv[3] ?? 'build/web/app';
mkdirSync(outDir, { recursive: true });

// Every history entry the page makes, and whether the player's activation was live as it did.
function recordEntries() {
  window.entriesMade = [];
  const push = History.prototype.pushState;
  History.prototype.pushState = function (...args) {
    window.entriesMade.push({ withActivation: navigator.userActivation.isActive });
    return push.apply(this, args);
  };
}

const status = await runInBrowser(dir, async (page) => {
  const active = async (name) => (await askGame(page, 'stunthaul_object_active', [name])) === 1;
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  // The browser's own back, as its button does it (from the browser, not the page's script, so it
  // gives the page no activation); the game's answer is given time to show (and to go wrong later:
  // a back seen twice, a panel that shuts again).
  const cdp = await page.target().createCDPSession();
  const back = async (name) => {
    const { currentIndex, entries } = await cdp.send('Page.getNavigationHistory');
    await cdp.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
    await pause(2500);
    await shot(name);
  };

  await touchToMainMenu(page);
  expect('no exit dialog before Back', !(await active('exitparent')));
  await page.waitForFunction(() => !navigator.userActivation.isActive, { timeout: 30000, polling: 100 });
  const entries = await page.evaluate(() => history.length);

  await back('menu-back-1');
  expect('one back on the main menu opens the exit dialog', await active('exitparent'));
  await back('menu-back-2');
  expect('a second back closes the exit dialog', !(await active('exitparent')));
  expect('the main menu stays', await active('mainMenu'));
  expect(`the page keeps its history entry (${await page.evaluate(() => history.length)} entries, was ${entries})`,
    (await page.evaluate(() => history.length)) === entries);

  const made = await page.evaluate(() => window.entriesMade);
  expect(`the page made its entry once, at a touch (${JSON.stringify(made)})`, made.length === 1 && made[0].withActivation);

  // Leaving: Back, then QUIT on the dialog, and the browser is back where it was before the game.
  const gameUrl = page.url();
  await back('menu-back-3');
  expect('a third back opens the exit dialog again', await active('exitparent'));
  await tapElement(page, 'exitgame');
  await page.waitForFunction(() => location.href === 'about:blank', { timeout: 10000 }).catch(() => {});
  await pause(2000);
  expect(`QUIT leaves the game for the page before it (at ${page.url()})`, page.url() === 'about:blank');

  // A level, opened by the game's command line on a page of its own; the player's first touch (on
  // the road, clear of the controls) is what lets the page keep its entry.
  await page.goto(gameUrl.replace(/\?.*$/, '?arg=--level&arg=1'), { waitUntil: 'load' });
  await waitForFrames(page, 1);
  await waitForElement(page, 'Gas');
  await page.touchscreen.tap(640, 300);
  await pause(1000);
  expect('the level is driving, not paused', (await active('controlsPanel')) && !(await active('pausePanel')));
  await back('level-back');
  expect('a back in a level pauses it', await active('pausePanel'));
  await pause(2000);
  expect('the level stays paused', await active('pausePanel'));
  console.log('web back key: the exit dialog opened and closed on the main menu by backs in a row, QUIT left the page, a level paused');
}, { prepare: (page) => page.evaluateOnNewDocument(recordEntries) });
process.exit(status);
