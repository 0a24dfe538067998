// Runs one of the game's automation scripts in the browser, in the scripted page
// (stunthaul-scripted.html, built apart in build/web/test-pages), and exits with the script's status; the files its `screenshot` lines
// write in the page are copied to OUT_DIR.
//   node tests/web/script-run.mjs SCRIPT [OUT_DIR [GAME ARGUMENTS...]]
//   e.g. node tests/web/script-run.mjs tests/web/level1-autopilot.script web-out --level 1
// The script has at most 10 minutes. STUNTHAUL_WEB_CPU_SLOWDOWN=N runs the page's thread N times
// slower (CDP's CPU throttling), a weak phone's stand-in.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { runInBrowser } from './browser.mjs';

const [scriptFile, outDir = 'web-script', ...args] = process.argv.slice(2);
const script = readFileSync(scriptFile, 'utf8');
const dir = process.env.STUNTHAUL_WEB_TEST_DIR ?? 'build/web/test-pages';
mkdirSync(outDir, { recursive: true });
let scriptStatus = 1;
const status = await runInBrowser(dir, async (page) => {
  await page.waitForFunction(() => window.Module?.scriptStatus !== undefined, { timeout: 600000, polling: 200 });
  scriptStatus = await page.evaluate(() => window.Module.scriptStatus);
  // A screenshot line names its file: `screenshot FILE` or `screenshot "FILE"`.
  for (const [, name] of script.matchAll(/^\s*screenshot\s+"?([^"\n]+?)"?\s*$/gm)) {
    const bytes = await page.evaluate((path) => Array.from(window.Module.FS.readFile(path)), name);
    writeFileSync(join(outDir, basename(name)), Buffer.from(bytes));
  }
}, {
  args,
  script,
  file: 'stunthaul-scripted.html',
  prepare: async (page) => {
    const slowdown = Number(process.env.STUNTHAUL_WEB_CPU_SLOWDOWN ?? 1);
    if (slowdown > 1) await (await page.target().createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  },
});
console.log(`web script ${scriptFile}: status ${scriptStatus}`);
process.exit(status || scriptStatus);
