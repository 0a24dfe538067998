// The loading bar while the page downloads, on a slow connection (CDP's network emulation, 1 MB/s):
// the bar follows the bytes received of the wasm and the packed files together, grows through values
// between empty and full while they come in, ends full with every byte of both counted, and hides
// when the game starts.
//   node tests/web/loading-bar.mjs [DIR]
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { expect, pause, runInBrowser, waitForFrames } from './browser.mjs';

const dir = process.argv[2] ?? 'build/web/site';
const size = (name) => statSync(join(dir, name)).size;

const status = await runInBrowser(dir, async (page) => {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 1e6, uploadThroughput: -1 });
  await page.reload({ waitUntil: 'domcontentloaded' });
  // The bar's width (percent of its track) as the page shows it, until the game runs.
  const widths = [];
  const read = () => page.evaluate(() => {
    const bar = document.querySelector('#loading > div');
    const track = bar.parentNode.getBoundingClientRect().width;
    return { width: (100 * bar.getBoundingClientRect().width) / track, started: (window.Module.framesRun ?? 0) > 0 };
  });
  for (;;) {
    const now = await read().catch(() => null);
    if (now?.started) break;
    if (now && now.width !== widths.at(-1)) widths.push(now.width);
    await pause(100);
  }
  await waitForFrames(page, 1);
  await pause(3000);
  const end = await page.evaluate(() => ({ downloads: window.Module.downloads, hidden: document.getElementById('loading').hidden }));
  const between = widths.filter((w) => w > 1 && w < 99);
  console.log(`loading bar: ${widths.length} widths seen, ${between.length} between empty and full; downloads ${JSON.stringify(end.downloads)}`);
  expect(`the wasm counted to its last byte (${end.downloads.wasm} of ${size('stunthaul.wasm')})`,
    end.downloads.wasm[0] === size('stunthaul.wasm') && end.downloads.wasm[1] === size('stunthaul.wasm'));
  expect(`the packed files counted to their last byte (${end.downloads.data} of ${size('stunthaul.data')})`,
    end.downloads.data[0] === size('stunthaul.data'));
  expect(`the bar grew through the download (${widths.map((w) => w.toFixed(0))})`,
    between.length >= 5 && widths.every((w, i) => i === 0 || w >= widths[i - 1]));
  expect('the bar hides once the game starts', end.hidden);
  console.log('web loading bar: the wasm and the packed files followed byte by byte on a slow connection');
  // Sent as they are: the bar counts the wasm's bytes as they reach the compiler, which a compressed
  // response's length does not measure. Past the service worker: the reload is a first visit's
  // download, not the files it kept.
}, { compressed: false, prepare: (page) => page.setBypassServiceWorker(true) });
process.exit(status);
