// The page installable and playable offline, on a copy of build/web/site: chromium finds its manifest
// with no installability errors; after a first visit the service worker holds the version's files,
// so with the network gone a reload starts the game and it plays (consent, splash, the main menu);
// then a new version is served: it fills a cache of its own, and once the old version's page is
// closed the next visit gets the new page and only the new version's cache is left.
//   node tests/web/offline.mjs [DIR]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, openBrowser, openGame, pause, tapElement, waitForElement, waitForFrames } from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] ?? 'build/web/site';
const copy = mkdtempSync(join(tmpdir(), 'stunthaul-offline-'));
cpSync(dir, copy, { recursive: true });
// A served copy's files changed: the compressed ones go, so the server sends what was written.
const rewrite = (name, change) => {
  writeFileSync(join(copy, name), change(readFileSync(join(copy, name), 'utf8')));
  rmSync(join(copy, `${name}.br`), { force: true });
  rmSync(join(copy, `${name}.gz`), { force: true });
};

const server = await serve(copy);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await openBrowser();
let status = 0;
try {
  const log = [];
  const page = await openGame(browser, url, log);
  await waitForFrames(page, 1);
  const cdp = await page.target().createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  const installability = await cdp.send('Page.getInstallabilityErrors');
  console.log(`manifest ${manifest.url}: errors ${JSON.stringify(manifest.errors)}; installability errors ${JSON.stringify(installability.installabilityErrors)}`);
  expect(`the manifest reads without errors (${JSON.stringify(manifest.errors)})`, manifest.url.endsWith('manifest.webmanifest') && manifest.errors.length === 0);
  expect(`no installability errors (${JSON.stringify(installability.installabilityErrors)})`, installability.installabilityErrors.length === 0);

  // The first visit: the worker installs, its cache holds the version's files, and it takes the page.
  const version = /const VERSION = '([^']+)'/.exec(readFileSync(join(copy, 'service-worker.js'), 'utf8'))[1];
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const cached = await page.evaluate(async () => Promise.all((await caches.keys()).map(async (name) =>
    [name, (await (await caches.open(name)).keys()).length])));
  console.log(`after the first visit, caches ${JSON.stringify(cached)}`);
  expect(`the version's cache holds the page's files (${JSON.stringify(cached)})`,
    cached.length === 1 && cached[0][0] === `stunthaul-${version}` && cached[0][1] >= 8);

  // No network: the reload starts the game from the cache, and it plays.
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await waitForFrames(page, 1);
  await tapElement(page, 'ConsentYes');
  await tapElement(page, 'closeSplashScreen');
  await waitForElement(page, 'PlayButton');
  await tapElement(page, 'PlayButton');
  await waitForElement(page, 'modesel');
  console.log('offline: the reload started the game and it played to the garage');
  await page.setOfflineMode(false);

  // A new version served: the old page keeps its files while the new worker fills its own cache.
  rewrite('stunthaul.html', (text) => text.replace('<title>Stunt Haul</title>', '<title>Stunt Haul</title><!-- the second version -->'));
  rewrite('service-worker.js', (text) => text.replace(`const VERSION = '${version}'`, "const VERSION = 'second'"));
  await page.reload({ waitUntil: 'load' });
  await waitForFrames(page, 1);
  await page.waitForFunction(async () => (await caches.keys()).includes('stunthaul-second'), { timeout: 30000, polling: 200 });
  const during = await page.evaluate(() => document.documentElement.outerHTML.includes('the second version'));
  expect('while the old version plays its page is the old one', !during);
  await page.close();
  // The old page closed, the new worker takes over once no page of the old version is open; a visit
  // that came too soon is still the old version's (and holds the new one back): it is closed and
  // made again, as a player would come back later.
  let next = null;
  let after = [];
  for (let visit = 0; visit < 10; ++visit) {
    await pause(1000);
    next = await openGame(browser, url, log);
    await waitForFrames(next, 1);
    after = await next.evaluate(() => caches.keys());
    if (after.length === 1 && after[0] === 'stunthaul-second') break;
    await next.close();
  }
  await next.reload({ waitUntil: 'load' });
  await waitForFrames(next, 1);
  const isNew = await next.evaluate(() => document.documentElement.outerHTML.includes('the second version'));
  console.log(`after the update: caches ${JSON.stringify(after)}, the new page ${isNew}`);
  expect(`only the new version's cache is left (${JSON.stringify(after)})`, after.length === 1 && after[0] === 'stunthaul-second');
  expect('the next visit gets the new version', isNew);
  // The player's consent was kept: the returning player meets the splash.
  await waitForElement(next, 'closeSplashScreen');
  const errors = log.filter((line) => /page error|abort/i.test(line));
  expect(`no page errors (${errors})`, errors.length === 0);
  console.log('web offline: installable, the game started and played offline after a first visit, a new version took over cleanly');
} catch (error) {
  console.error(`web: ${error.message}`);
  status = 1;
} finally {
  await browser.close();
  server.close();
  rmSync(copy, { recursive: true, force: true });
}
process.exit(status);
