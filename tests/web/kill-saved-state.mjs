// The browser killed (SIGKILL, as a phone's system ends a page) right after the saved state's copy
// to IndexedDB has completed: the next visit finds the commit. The player answers the consent
// dialog; once the page reports every commit kept, the browser is killed; a new browser on the same
// profile must not ask again, and must have the answer given.
//   node tests/web/kill-saved-state.mjs [DIR]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { runInBrowser, tapElement, waitForElement, waitForFrames } from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] ?? 'build/web/site';
const userDataDir = mkdtempSync(join(tmpdir(), 'stunthaul-profile-'));
// Both visits on one origin: a free port, taken for both.
const probe = await serve(dir);
const port = probe.address().port;
await new Promise((done) => probe.close(done));
const pref = (page, key) => page.evaluate((k) => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], [k]), key);
const expect = (what, ok) => {
  if (!ok) throw new Error(what);
};

const answered = await runInBrowser(dir, async (page, log, browser) => {
  await waitForFrames(page, 1);
  await waitForElement(page, 'ConsentYes');
  expect('a new player is asked for consent', (await pref(page, 'showConsent')) === 0);
  await tapElement(page, 'ConsentYes');
  // The answer's commit first (the dialog closes with a tween), then every commit's copy.
  await page.waitForFunction(
    () => window.Module.ccall('stunthaul_pref_int', 'number', ['string'], ['showConsent']) === 1,
    { timeout: 10000, polling: 10 });
  expect('the answer is consent given', (await pref(page, 'setConsent')) === 1);
  await page.waitForFunction(() => window.Module.storedFilesKept === window.Module.storedFilesCommits, {
    timeout: 10000,
    polling: 10,
  });
  browser.process().kill('SIGKILL');
}, { userDataDir, port });

const found = answered !== 0 ? 1 : await runInBrowser(dir, async (page) => {
  await waitForFrames(page, 1);
  await waitForElement(page, 'closeSplashScreen');
  const [shown, given] = [await pref(page, 'showConsent'), await pref(page, 'setConsent')];
  expect(`after the kill: showConsent ${shown}, setConsent ${given}; both should be 1`, shown === 1 && given === 1);
  console.log('web kill: the consent answer kept across a browser kill once its copy had completed');
}, { userDataDir, port });
rmSync(userDataDir, { recursive: true, force: true });
process.exit(found);
