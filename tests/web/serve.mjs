// Serves the web build on 127.0.0.1 (the page needs http: a file:// page cannot fetch its .wasm), as a
// host should: a file's NAME.br to a browser that accepts brotli, else its NAME.gz to one that accepts
// gzip, with the encoding said (Content-Encoding) and the type of the file itself; the file as it is
// otherwise, or when `compressed` is false.
//   node tests/web/serve.mjs [DIR] [PORT]     DIR defaults to build/web/site, PORT to 8024 (0: any free)
// As a module, serve(dir, port, { compressed }) resolves to the server once it listens.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The size of a plain file under root, or -1.
function sizeOf(root, file) {
  try {
    return file.startsWith(root) && statSync(file).isFile() ? statSync(file).size : -1;
  } catch {
    return -1;
  }
}

const encodings = [['br', '.br'], ['gzip', '.gz']];

export function serve(dir, port = 0, { compressed = true } = {}) {
  const root = resolve(dir);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path === '/' ? 'stunthaul.html' : path));
    if (sizeOf(root, file) < 0) {
      response.writeHead(404).end();
      return;
    }
    const accepted = (request.headers['accept-encoding'] ?? '').split(',').map((e) => e.trim().split(';')[0]);
    let sent = file;
    const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    for (const [encoding, suffix] of compressed ? encodings : []) {
      if (accepted.includes(encoding) && sizeOf(root, file + suffix) >= 0) {
        sent = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    headers['Content-Length'] = sizeOf(root, sent);
    response.writeHead(200, headers);
    createReadStream(sent).pipe(response);
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] ?? 'build/web/site';
  const port = Number(process.argv[3] ?? 8024);
  const server = await serve(dir, port);
  console.log(`serving ${resolve(dir)} on http://127.0.0.1:${server.address().port}/`);
}
