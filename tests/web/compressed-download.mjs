// The page's download, compressed: every file of build/web/site has its .br and .gz beside it that
// decompress to the file; the test server sends brotli to a browser that takes it, gzip to one that
// takes only that, the file itself to one that takes neither; the page then starts in chromium on the
// compressed files (the wasm arriving as fewer bytes than it holds). Prints the sizes: raw, gzip,
// brotli, per file and in all.
//   node tests/web/compressed-download.mjs [DIR]
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { expect, runInBrowser, waitForFrames, waitForElement } from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2] ?? 'build/web/site';
const files = ['stunthaul.html', 'stunthaul.js', 'stunthaul.wasm', 'stunthaul.data'];

const get = (port, path, acceptEncoding) => new Promise((done, fail) => {
  request({ host: '127.0.0.1', port, path, headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (response) => {
    const parts = [];
    response.on('data', (part) => parts.push(part));
    response.on('end', () => done({ headers: response.headers, body: Buffer.concat(parts) }));
  }).on('error', fail).end();
});

let failed = false;
const check = (what, ok) => {
  if (!ok) {
    console.log(`FAILED: ${what}`);
    failed = true;
  }
};

const sizes = [];
const server = await serve(dir);
const { port } = server.address();
for (const name of files) {
  const raw = readFileSync(join(dir, name));
  const br = readFileSync(join(dir, `${name}.br`));
  const gz = readFileSync(join(dir, `${name}.gz`));
  check(`${name}.br decompresses to ${name}`, brotliDecompressSync(br).equals(raw));
  check(`${name}.gz decompresses to ${name}`, gunzipSync(gz).equals(raw));
  sizes.push({ name, raw: raw.length, gzip: gz.length, brotli: br.length });
  for (const [accept, encoding, body] of [['gzip, deflate, br', 'br', br], ['gzip', 'gzip', gz], ['', undefined, raw]]) {
    const answer = await get(port, `/${name}`, accept);
    check(`${name} asked with "${accept}": sent ${answer.headers['content-encoding']}, not ${encoding}`,
      answer.headers['content-encoding'] === encoding);
    check(`${name} asked with "${accept}": the ${encoding ?? 'plain'} file`, answer.body.equals(body));
    check(`${name}: its own type`, !!answer.headers['content-type'] && answer.headers['content-type'] !== 'application/x-brotli');
  }
}
server.close();
const total = sizes.reduce((sum, s) => ({ raw: sum.raw + s.raw, gzip: sum.gzip + s.gzip, brotli: sum.brotli + s.brotli }), { raw: 0, gzip: 0, brotli: 0 });
const mb = (bytes) => (bytes / 1e6).toFixed(2);
for (const s of [...sizes, { name: 'all', ...total }]) console.log(`${s.name}: raw ${mb(s.raw)} MB, gzip ${mb(s.gzip)} MB, brotli ${mb(s.brotli)} MB`);

const status = await runInBrowser(dir, async (page) => {
  await waitForFrames(page, 1);
  await waitForElement(page, 'ConsentYes');
  const wasm = await page.evaluate(() => {
    const entry = performance.getEntriesByType('resource').find((e) => e.name.endsWith('stunthaul.wasm'));
    return entry ? { encoded: entry.encodedBodySize, decoded: entry.decodedBodySize } : null;
  });
  console.log(`the wasm in the browser: ${JSON.stringify(wasm)}`);
  expect(`the page started on the compressed wasm (${JSON.stringify(wasm)})`, wasm && wasm.encoded < wasm.decoded / 2);
});
if (failed || status) process.exit(1);
console.log(`web compressed download: brotli ${mb(total.brotli)} MB, gzip ${mb(total.gzip)} MB of ${mb(total.raw)} MB; each encoding served to the browser that takes it, the game starts on it`);
