// The folder a host serves (build/web/site) holds the player's page and nothing else: no automation
// page (a crafted link to one on the player's origin could change the player's saved state), none
// of the build's own files; and the player's page runs no script from its address: opened with
// ?script=..., it plays as without.
//   node tests/web/deploy-folder.mjs [DIR]
import { readdirSync } from 'node:fs';
import { expect, runInBrowser, waitForFrames, waitForElement } from './browser.mjs';

const dir = process.argv[2] ?? 'build/web/site';
// The page, its code, its packed files, its install and offline files, each maybe compressed.
const playersFile = /^(stunthaul\.(html|js|wasm|data)|manifest\.webmanifest|service-worker\.js|icon-\d+\.png)(\.br|\.gz)?$/;

const files = readdirSync(dir, { recursive: true });
const strangers = files.filter((name) => !playersFile.test(name));
console.log(`${dir}: ${files.join(' ')}`);
if (strangers.length > 0) {
  console.log(`web deploy folder: files that are not the player's page: ${strangers.join(' ')}`);
  process.exit(1);
}

const status = await runInBrowser(dir, async (page, log) => {
  await waitForFrames(page, 30);
  await waitForElement(page, 'ConsentYes');
  const ran = await page.evaluate(() => ({ status: window.Module.scriptStatus, args: window.Module.arguments }));
  expect(`the player's page ran no script from its address (${JSON.stringify(ran)})`,
    ran.status === undefined && !ran.args.includes('--script'));
  const refused = log.filter((line) => /automation script|--script/i.test(line));
  expect(`nothing said of scripts (${refused})`, refused.length === 0);
  console.log(`web deploy folder: ${files.length} files, all the player's page's; ?script= on it is ignored, the game starts`);
}, { script: 'set-pref Coins 999999\nquit' });
process.exit(status);
