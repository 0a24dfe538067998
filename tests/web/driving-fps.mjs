// Frames per second while driving on a phone's screen (780x360 at 3: a 2340x1080 canvas), on
// levels 1, 7 and 45 with the gas held, beside the machine's floor in the same run: a page that
// draws one triangle on a canvas of the same size every animation frame. Prints a table; it times
// nothing it checks (the rates are this machine's and are for reading), and fails only when a level
// did not drive or the page broke.
//   node tests/web/driving-fps.mjs [DIR]
import { expect, pause, runInBrowser, waitForElement, waitForFrames, openBrowser } from './browser.mjs';

const dir = process.argv[2] ?? 'build/web/site';
const levels = (process.env.STUNTHAUL_FPS_LEVELS ?? '1,7,45').split(',').map(Number);
const kSeconds = 4;

// The floor: the least a page can do per frame at this canvas size.
const floorPage = `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1, viewport-fit=cover">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{position:fixed;inset:0;width:100vw;height:100vh}</style>
<canvas id="c"></canvas><script>
const canvas = document.getElementById('c');
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const gl = canvas.getContext('webgl2');
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, '#version 300 es\\nin vec2 p; void main() { gl_Position = vec4(p, 0, 1); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, '#version 300 es\\nprecision mediump float; out vec4 c; void main() { c = vec4(1, 0.6, 0.1, 1); }'));
gl.linkProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
window.framesRun = 0;
(function frame() { gl.viewport(0, 0, canvas.width, canvas.height); gl.clearColor(0.1, 0.1, 0.2, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  gl.useProgram(program); gl.drawArrays(gl.TRIANGLES, 0, 3); window.framesRun++; requestAnimationFrame(frame); })();
</script>`;

const rows = [];
const rate = async (page, counter) => {
  const sample = () => page.evaluate((c) => [eval(c), performance.now()], counter);
  const [f0, t0] = await sample();
  await pause(kSeconds * 1000);
  const [f1, t1] = await sample();
  return +((1000 * (f1 - f0)) / (t1 - t0)).toFixed(1);
};

const browser = await openBrowser();
try {
  const page = await browser.newPage();
  await page.setContent(floorPage);
  await pause(1000);
  const canvas = await page.evaluate(() => [document.getElementById('c').width, document.getElementById('c').height]);
  rows.push({ what: `one-triangle floor page (${canvas.join('x')})`, fps: await rate(page, 'window.framesRun') });
} finally {
  await browser.close();
}

let failed = 0;
for (const level of levels) {
  failed += await runInBrowser(dir, async (page, log) => {
    await waitForFrames(page, 1);
    const gas = await waitForElement(page, 'Gas', 60000);
    await page.touchscreen.touchStart(gas.x + gas.width / 2, gas.y + gas.height / 2);
    await pause(1000);
    const fps = await rate(page, 'window.Module.framesRun');
    const speed = await page.evaluate(() => window.Module.ccall('stunthaul_truck_speed', 'number', [], []));
    await page.touchscreen.touchEnd();
    const busy = await page.evaluate(() => window.Module.frameMs / window.Module.framesRun);
    // AUTO detail may have stepped the world down meanwhile (it says so in the log).
    const stepped = log.filter((line) => /the world is drawn at/.test(line)).map((line) => line.replace(/.*the world is drawn at /, ''));
    rows.push({ what: `level ${level}, driving`, fps, speed: +speed.toFixed(1), gameMsPerFrame: +busy.toFixed(2), autoDetail: stepped.join('; ') || 'full' });
    const errors = log.filter((line) => /page error|abort/i.test(line));
    expect(`level ${level}: no page errors (${errors})`, errors.length === 0);
    expect(`level ${level}: the truck drove (speed ${speed})`, speed > 1 || (await page.evaluate(() => window.Module.ccall('stunthaul_object_active', 'number', ['string'], ['levelFail']))) === 1);
  }, { args: ['--level', String(level)] });
}
for (const row of rows) console.log(JSON.stringify(row));
console.log(`web driving fps at ${process.env.STUNTHAUL_WEB_VIEWPORT ?? '1280x720'}: ${rows.map((r) => `${r.what} ${r.fps}`).join('; ')}`);
process.exit(failed ? 1 : 0);
