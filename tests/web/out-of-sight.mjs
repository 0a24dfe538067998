// The page out of the player's sight, on a phone's screen (780x360 at 3), each way a phone takes it
// away: another tab brought to the front (the page hidden, its window unfocused), the phone turned
// upright (the "turn your phone" cover), the window's focus lost alone (the address bar, a system
// dialog) and the page being left (pagehide). Each time, in level 1 with the truck on its way: the
// frames stop, the sound's audio context is suspended (and stays so through a touch on the cover),
// and the level is paused; back in sight the frames and the sound go on, the pause panel is up and
// the truck stands where it stood until RESUME. On the main menu the frames stop and start the same.
//   node tests/web/out-of-sight.mjs [OUT_DIR [DIR]]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  askGame, centreOf, expect, pause, phoneScreen, runInBrowser, tapElement, touchToMainMenu, waitForElement,
} from './browser.mjs';

const outDir = process.argv[2] ?? 'web-out-of-sight';
const dir = process.argv[3] ?? 'build/web/site';
mkdirSync(outDir, { recursive: true });

const landscape = phoneScreen(780, 360, 3);

// Each way out of sight and back; `browser` is the page's browser (another tab is opened in it).
const ways = [
  {
    name: 'another tab',
    away: async (page, browser) => {
      const other = await browser.newPage();
      await other.bringToFront();
      return other;
    },
    back: async (page, browser, other) => {
      await page.bringToFront();
      await other.close();
    },
  },
  {
    name: 'held upright',
    away: async (page) => {
      await page.setViewport(phoneScreen(360, 780, 3));
      await pause(500);
      // SDL resumes a suspended audio context at a touch: one on the cover must not bring the sound back.
      await page.touchscreen.tap(180, 390);
    },
    back: (page) => page.setViewport(landscape),
  },
  {
    name: 'focus lost',
    away: (page) => page.evaluate(() => window.dispatchEvent(new FocusEvent('blur'))),
    back: (page) => page.evaluate(() => window.dispatchEvent(new FocusEvent('focus'))),
  },
  {
    name: 'page left',
    away: (page) => page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true }))),
    back: (page) => page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true }))),
  },
];

const status = await runInBrowser(dir, async (page, log, browser) => {
  await page.setViewport(landscape);
  const shot = (name) => page.screenshot({ path: join(outDir, `${name}.png`) });
  const active = async (name) => (await askGame(page, 'stunthaul_object_active', [name])) === 1;
  // Frames run over a second, the audio context's state, what the page says of its sight.
  const look = async () => {
    const [frames0] = await page.evaluate(() => [window.Module.framesRun]);
    await pause(1000);
    return page.evaluate((f0) => ({
      frames: window.Module.framesRun - f0,
      sound: window.Module.SDL2?.audioContext?.state,
      outOfSight: window.Module.pageOutOfSight,
    }), frames0);
  };
  const truck = () => page.evaluate(() => [window.Module.ccall('stunthaul_truck_speed', 'number', [], []),
    window.Module.ccall('stunthaul_truck_heading', 'number', [], [])]);

  // Each way on the main menu: the frames stop and come back; nothing else changes.
  await touchToMainMenu(page);
  for (const way of ways) {
    const before = await look();
    const other = await way.away(page, browser);
    const away = await look();
    await way.back(page, browser, other);
    const back = await look();
    console.log(`main menu, ${way.name}: before ${JSON.stringify(before)}, away ${JSON.stringify(away)}, back ${JSON.stringify(back)}`);
    expect(`main menu, ${way.name}: frames run before (${before.frames})`, before.frames > 10 && !before.outOfSight);
    expect(`main menu, ${way.name}: no frame while out of sight (${away.frames})`, away.frames <= 1 && away.outOfSight);
    expect(`main menu, ${way.name}: the sound is held (${away.sound})`, away.sound === 'suspended');
    expect(`main menu, ${way.name}: frames and sound again (${JSON.stringify(back)})`, back.frames > 10 && back.sound === 'running');
    expect(`main menu, ${way.name}: the main menu is still up`, await active('mainMenu'));
  }

  await tapElement(page, 'PlayButton');
  await tapElement(page, 'modesel');
  await tapElement(page, 'Level 1');
  await waitForElement(page, 'Gas');
  for (const way of ways) {
    // The truck on its way, the gas held a second and let go: it rolls on.
    const gas = centreOf(await waitForElement(page, 'Gas'));
    await page.touchscreen.touchStart(gas.x, gas.y);
    await pause(1200);
    await page.touchscreen.touchEnd();
    const before = await look();
    const rolling = await truck();
    expect(`level, ${way.name}: the truck rolls (${rolling})`, rolling[0] > 1);
    const other = await way.away(page, browser);
    const away = await look();
    const paused = await active('pausePanel');
    await way.back(page, browser, other);
    const back = await look();
    const standing = [await truck()];
    await pause(1000);
    standing.push(await truck());
    await shot(`level-back-${way.name.replace(/ /g, '-')}`);
    console.log(`level 1, ${way.name}: before ${JSON.stringify(before)}, away ${JSON.stringify(away)}, back ${JSON.stringify(back)}, truck ${JSON.stringify(standing)}`);
    expect(`level, ${way.name}: frames run before (${before.frames})`, before.frames > 10);
    expect(`level, ${way.name}: no frame while out of sight (${away.frames})`, away.frames <= 1 && away.outOfSight);
    expect(`level, ${way.name}: the sound is held (${away.sound})`, away.sound === 'suspended');
    expect(`level, ${way.name}: the level paused as it went`, paused);
    expect(`level, ${way.name}: frames and sound again (${JSON.stringify(back)})`, back.frames > 10 && back.sound === 'running');
    expect(`level, ${way.name}: back to the pause panel`, (await active('pausePanel')) && !(await active('controlsPanel')));
    expect(`level, ${way.name}: the truck stands still under the pause panel (${JSON.stringify(standing)})`,
      JSON.stringify(standing[0]) === JSON.stringify(standing[1]));
    await tapElement(page, 'Resume');
    await waitForElement(page, 'Gas');
    expect(`level, ${way.name}: RESUME drives on`, !(await active('pausePanel')));
  }
  const errors = log.filter((line) => /page error|abort/i.test(line));
  expect(`no page errors (${errors})`, errors.length === 0);
  console.log(`web out of sight: ${ways.map((w) => w.name).join(', ')}: frames stopped, sound held, level paused, each come back`);
});
process.exit(status);
