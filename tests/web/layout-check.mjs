// The controls a thumb meets, on a phone's screen in landscape at 780x360 and 780x300 CSS px (the
// browser's bars shown) with a notch's and a home bar's safe-area insets emulated: on each screen a
// player passes (consent, main menu, settings, garage, level select, a level's controls, its pause
// panel), every control the page can reach is listed against three rules: inside the safe area,
// at least 48x48 CSS px (about 9 mm), at least 8 CSS px from its neighbours. It prints every control
// that breaks one, screen by screen. A control outside the safe area fails the check; the sizes and
// the gaps are listed (LAYOUT_STRICT=1 fails on them too).
//   node tests/web/layout-check.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { expect, pause, phoneScreen, runInBrowser, tapElement, waitForElement } from './browser.mjs';

const outDir = process.argv[2] ?? 'web-layout';
const dir = process.argv[3] ?? 'build/web/site';
mkdirSync(outDir, { recursive: true });

const kTarget = 48;
const kGap = 8;
// A phone in landscape with its notch on the left, rounded corners on the right and a home bar.
const insets = { top: 0, left: 44, right: 44, bottom: 21 };
const sizes = [[780, 360], [780, 300]];
const strict = process.env.LAYOUT_STRICT === '1';

const gapBetween = (a, b) => Math.max(
  Math.max(a.x, b.x) - Math.min(a.x + a.width, b.x + b.width),
  Math.max(a.y, b.y) - Math.min(a.y + a.height, b.y + b.height));

// What breaks a rule on one screen, one line each.
function offenders(controls, width, height) {
  const lines = [];
  const slack = 0.5;
  for (const c of controls) {
    const where = `${c.name} ${c.width.toFixed(0)}x${c.height.toFixed(0)} at ${c.x.toFixed(0)},${c.y.toFixed(0)}`;
    if (c.x < insets.left - slack || c.y < insets.top - slack || c.x + c.width > width - insets.right + slack ||
        c.y + c.height > height - insets.bottom + slack) lines.push({ rule: 'safe area', what: `${where}: outside the safe area` });
    if (c.width < kTarget - slack || c.height < kTarget - slack) lines.push({ rule: 'size', what: `${where}: smaller than ${kTarget}x${kTarget}` });
  }
  for (let i = 0; i < controls.length; ++i) {
    for (let j = i + 1; j < controls.length; ++j) {
      const gap = gapBetween(controls[i], controls[j]);
      // Overlapping controls are one inside the other (a button on its panel), not neighbours.
      if (gap >= 0 && gap < kGap - slack) lines.push({ rule: 'gap', what: `${controls[i].name} and ${controls[j].name}: ${gap.toFixed(1)} px apart` });
    }
  }
  return lines;
}

const report = [];
for (const [width, height] of sizes) {
  const status = await runInBrowser(dir, async (page, log) => {
    await page.setViewport(phoneScreen(width, height, 3));
    const cdp = await page.target().createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    const controls = async () => JSON.parse(await page.evaluate(() => window.Module.ccall('stunthaul_controls', 'string', [], [])));
    // A screen once its controls have come to rest (two looks alike, a moment apart).
    const settled = async () => {
      let last = '';
      for (let tries = 0; tries < 40; ++tries) {
        const now = JSON.stringify(await controls());
        if (now === last) return JSON.parse(now);
        last = now;
        await pause(400);
      }
      return JSON.parse(last);
    };
    const look = async (screen) => {
      // A screen's controls may come in one after another (the main menu's row after its PLAY).
      await pause(2500);
      const found = await settled();
      await page.screenshot({ path: join(outDir, `${width}x${height}-${screen}.png`) });
      for (const line of offenders(found, width, height)) report.push({ size: `${width}x${height}`, screen, ...line });
      return found;
    };
    await page.waitForFunction(() => (window.Module?.framesRun ?? 0) > 5, { timeout: 60000 });
    const seenInsets = await page.evaluate(() => window.Module.safeAreaInsets);
    expect(`the page reads the safe area (${seenInsets})`, JSON.stringify(seenInsets) === JSON.stringify([insets.left, insets.top, insets.right, insets.bottom]));
    await waitForElement(page, 'ConsentYes');
    await look('consent');
    await tapElement(page, 'ConsentYes');
    await tapElement(page, 'closeSplashScreen');
    await waitForElement(page, 'PlayButton');
    await look('main-menu');
    await tapElement(page, 'openSettings');
    await waitForElement(page, 'backFromSettings');
    await look('settings');
    await tapElement(page, 'backFromSettings');
    await tapElement(page, 'PlayButton');
    await waitForElement(page, 'modesel');
    await look('garage');
    await tapElement(page, 'modesel');
    await waitForElement(page, 'Level 1');
    await look('level-select');
    await tapElement(page, 'Level 1');
    await waitForElement(page, 'Gas');
    await look('level');
    await tapElement(page, 'PauseButton');
    await waitForElement(page, 'Resume');
    await look('pause');
    const errors = log.filter((line) => /page error|abort/i.test(line));
    expect(`no page errors (${errors})`, errors.length === 0);
  });
  if (status !== 0) process.exit(status);
}

for (const line of report) console.log(`${line.size} ${line.screen}: ${line.what}`);
const count = (rule) => report.filter((line) => line.rule === rule).length;
const summary = `safe area ${count('safe area')}, size ${count('size')}, gap ${count('gap')}`;
if (count('safe area') > 0 || (strict && report.length > 0)) {
  console.log(`web layout: controls break the rules at ${sizes.map((s) => s.join('x')).join(' and ')}: ${summary}`);
  process.exit(1);
}
console.log(`web layout: every control inside the safe area at ${sizes.map((s) => s.join('x')).join(' and ')}; still too small or too close: ${summary}`);
