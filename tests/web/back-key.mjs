// The browser's back (a phone's back button) in the shipped page, as a player meets it: on the main
// menu one back opens the exit dialog and a second closes it, QUIT on it leaves for the page before;
// in a level a back pauses the drive. The backs come in a row with no touch between (the player's
// activation has lapsed), and every history entry the page makes must have been made with one: a
// phone's back button skips entries made without, and a back would then leave the game.
// The menu is reached by touch (consent, splash), each tap where the game reports its control.
//   node tests/web/back-key.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { expect, pause, runInBrowser, tapElement, touchToMainMenu, waitForElement, waitForFrames } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-back-key';
const dir = process.argv[3] ?? 'build/web/site';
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
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  // The browser's own back, as its button does it (from the browser, not the page's script, so it
  // gives the page no activation); the game's answer is given time to show (and to go wrong later:
  // a back seen twice, a panel that shuts again).
  const cdp = await page.target().createCDPSession();
  // What the page says, asked through CDP without a gesture (puppeteer's evaluate gives the page
  // the activation a player's touch would).
  const look = async (expression) =>
    (await cdp.send('Runtime.evaluate', { expression, returnByValue: true, userGesture: false })).result.value;
  const active = async (name) =>
    (await look(`Module.ccall('stunthaul_object_active', 'number', ['string'], [${JSON.stringify(name)}])`)) === 1;
  const back = async (name) => {
    const { currentIndex, entries } = await cdp.send('Page.getNavigationHistory');
    await cdp.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
    await pause(2500);
    await shot(name);
  };

  await touchToMainMenu(page);
  expect('no exit dialog before Back', !(await active('exitparent')));
  // The touches' activation lapses (a few seconds) before the backs.
  for (const until = Date.now() + 30000; (await look('navigator.userActivation.isActive')) && Date.now() < until;) await pause(100);
  const entries = await look('history.length');

  // Backs in a row, the page holding no activation, as with no touch since: none makes an entry.
  const backWithNoTouch = async (name) => {
    expect(`no activation before ${name}`, !(await look('navigator.userActivation.isActive')));
    await back(name);
  };
  await backWithNoTouch('menu-back-1');
  expect('one back on the main menu opens the exit dialog', await active('exitparent'));
  await backWithNoTouch('menu-back-2');
  expect('a second back closes the exit dialog', !(await active('exitparent')));
  expect('the main menu stays', await active('mainMenu'));
  expect(`the page keeps its history entry (${await look('history.length')} entries, was ${entries})`,
    (await look('history.length')) === entries);

  const made = await look('window.entriesMade');
  expect(`the page made its entry once, at a touch (${JSON.stringify(made)})`, made.length === 1 && made[0].withActivation);

  // Leaving: Back, then QUIT on the dialog, and the browser is back where it was before the game.
  const gameUrl = page.url();
  await backWithNoTouch('menu-back-3');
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
