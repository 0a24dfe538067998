// Debian's chromium, headless, drawing WebGL 2 on SwiftShader (no GPU here), through puppeteer-core
// (which downloads no browser of its own). The page's console goes to our stderr.
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

// The page's size: a 1280x720 desktop window, or a phone's screen from STUNTHAUL_WEB_VIEWPORT
// "WIDTHxHEIGHT@RATIO" (CSS pixels and the device's pixel ratio, with touch), e.g. 780x360@3.
function viewport() {
  const phone = /^(\d+)x(\d+)@([\d.]+)$/.exec(process.env.STUNTHAUL_WEB_VIEWPORT ?? '');
  if (!phone) return { width: 1280, height: 720 };
  return phoneScreen(+phone[1], +phone[2], +phone[3]);
}

// A phone's screen, WIDTHxHEIGHT CSS pixels at RATIO device pixels each, with touch, held as its
// shape says (the screen's orientation reads landscape, angle 90, when it is wider than high).
export function phoneScreen(width, height, ratio) {
  return { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true, isLandscape: width > height };
}

// `userDataDir`, when given, is the browser's profile (its IndexedDB with it), kept after it closes.
export async function openBrowser(userDataDir) {
  const args = [
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir,
    defaultViewport: viewport(),
  });
}

// A page of the game that logs what it prints and fails loudly on an uncaught error; `prepare(page)`,
// when given, runs before the page loads (to set up what its scripts will find).
export async function openGame(browser, url, log = [], prepare = async () => {}) {
  const page = await browser.newPage();
  await prepare(page);
  page.on('console', (message) => {
    log.push(message.text());
    process.stderr.write(`page: ${message.text()}\n`);
  });
  page.on('pageerror', (error) => {
    log.push(`page error: ${error.message}`);
    process.stderr.write(`page error: ${error.message}\n`);
  });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Waits until the game has run `count` frames in all; resolves to the page's clock (ms since the
// navigation started) at its first frame.
export async function waitForFrames(page, count, timeoutMs = 60000) {
  await page.waitForFunction((n) => (window.Module?.framesRun ?? 0) >= n, { timeout: timeoutMs, polling: 50 }, count);
  return page.evaluate(() => window.Module.firstFrameAt);
}

// Serves DIR (on `port`, else any free one), opens the game's page (`file`, stunthaul.html unless
// said) in a new browser with `args` as the game's command line, `script` as its automation script
// (the scripted page) and `userDataDir` as its profile, runs `body(page, log, browser)` and closes
// everything; resolves to the exit status: 0, or 1 when the body threw (its message printed) or
// returned false. The page's saved state belongs to its origin, the port included. The files go
// compressed where the browser accepts it (serve.mjs), unless `compressed` is false.
export async function runInBrowser(dir, body, { args = [], script, userDataDir, port = 0, file = '', prepare, compressed = true } = {}) {
  const server = await serve(dir, port, { compressed });
  const browser = await openBrowser(userDataDir);
  try {
    const log = [];
    const query = new URLSearchParams(args.map((arg) => ['arg', arg]));
    if (script !== undefined) query.append('script', script);
    const page = await openGame(browser, `http://127.0.0.1:${server.address().port}/${file}?${query}`, log, prepare);
    return (await body(page, log, browser)) === false ? 1 : 0;
  } catch (error) {
    console.error(`web: ${error.message}`);
    return 1;
  } finally {
    // A body may have killed the browser (a kill test): there is nothing left to close then.
    await browser.close().catch(() => {});
    server.close();
  }
}

export const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Throws `what` unless `ok`: a check's failure, which runInBrowser prints.
export function expect(what, ok) {
  if (!ok) throw new Error(what);
}

// One of the page's hooks for its tests (app/PageHooks.cpp), with text arguments, to a number.
export const askGame = (page, name, args = []) =>
  page.evaluate((n, a) => window.Module.ccall(n, 'number', a.map(() => 'string'), a), name, args);

// Where the game has the topmost element of that name (app/PageHooks.cpp's stunthaul_element_rect):
// {x, y, width, height, reachable} in the page's CSS pixels, or null when none is on screen.
export async function elementRect(page, name) {
  const json = await page.evaluate((n) => window.Module.ccall('stunthaul_element_rect', 'string', ['string'], [n]), name);
  return json ? JSON.parse(json) : null;
}

export const centreOf = (rect) => ({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });

// Waits until the element of that name is on screen, reachable by a finger at its centre and still
// (the same rectangle two looks apart: its panel has finished sliding or growing in); resolves to its
// rectangle. Throws, naming it and where it was last seen, after `timeoutMs`.
export async function waitForElement(page, name, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  let last = null;
  for (;;) {
    const now = await elementRect(page, name);
    if (now?.reachable && JSON.stringify(now) === JSON.stringify(last)) return now;
    if (Date.now() > until) throw new Error(`${name} is not on screen and reachable (last seen ${JSON.stringify(now)})`);
    last = now;
    await pause(150);
  }
}

// A touch on the element of that name, at its centre, once it is there to be touched.
export async function tapElement(page, name) {
  const { x, y } = centreOf(await waitForElement(page, name));
  await page.touchscreen.tap(x, y);
}

// Resolves once every commit of the saved state has been copied to IndexedDB (engine/web/stored-files.js).
export const waitForStateKept = (page) =>
  page.waitForFunction(() => window.Module.storedFilesKept === window.Module.storedFilesCommits, { timeout: 20000, polling: 50 });

// From a new player's first frame to the main menu by touch: consent, the splash's way on.
export async function touchToMainMenu(page) {
  await waitForFrames(page, 1);
  await tapElement(page, 'ConsentYes');
  await tapElement(page, 'closeSplashScreen');
  await waitForElement(page, 'PlayButton');
  expect('the main menu is up after consent and splash', (await askGame(page, 'stunthaul_object_active', ['mainMenu'])) === 1);
}

// Two screenshots (PNG buffers) of the same size compared in the page: the share of their pixels
// that differ by more than 8 in a channel, and how many distinct colours the second holds (a
// screen of one colour holds 1).
export async function comparePictures(page, first, second) {
  return page.evaluate(async (a, b) => {
    const pixels = async (base64) => {
      const picture = new Image();
      picture.src = `data:image/png;base64,${base64}`;
      await picture.decode();
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      return context.getImageData(0, 0, picture.width, picture.height).data;
    };
    const [pa, pb] = [await pixels(a), await pixels(b)];
    if (pa.length !== pb.length) return { differing: 1, colours: 0 };
    let differing = 0;
    const colours = new Set();
    for (let i = 0; i < pa.length; i += 4) {
      if (Math.abs(pa[i] - pb[i]) > 8 || Math.abs(pa[i + 1] - pb[i + 1]) > 8 || Math.abs(pa[i + 2] - pb[i + 2]) > 8) differing++;
      if (colours.size < 1000) colours.add((pb[i] << 16) | (pb[i + 1] << 8) | pb[i + 2]);
    }
    return { differing: differing / (pa.length / 4), colours: colours.size };
  }, Buffer.from(first).toString('base64'), Buffer.from(second).toString('base64'));
}
