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

// A page of the game that logs what it prints and fails loudly on an uncaught error.
export async function openGame(browser, url, log = []) {
  const page = await browser.newPage();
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
// returned false. The page's saved state belongs to its origin, the port included.
export async function runInBrowser(dir, body, { args = [], script, userDataDir, port = 0, file = '' } = {}) {
  const server = await serve(dir, port);
  const browser = await openBrowser(userDataDir);
  try {
    const log = [];
    const query = new URLSearchParams(args.map((arg) => ['arg', arg]));
    if (script !== undefined) query.append('script', script);
    const page = await openGame(browser, `http://127.0.0.1:${server.address().port}/${file}?${query}`, log);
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

// From a new player's first frame to the main menu by touch, on a 1280x720 page: consent, the
// splash's way on, each given the time its panel takes.
export async function touchToMainMenu(page) {
  await waitForFrames(page, 1);
  await pause(2000);
  await page.touchscreen.tap(490, 485);
  await pause(3000);
  await page.touchscreen.tap(640, 530);
  await pause(4000);
  expect('the main menu is up after consent and splash', (await askGame(page, 'stunthaul_object_active', ['mainMenu'])) === 1);
}
