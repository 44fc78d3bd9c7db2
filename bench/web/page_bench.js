// The page in headless chromium, measured: the first frame after a
// navigation, the bytes of the whole page gzipped, and the renderer's CPU
// while the greeting waits for a click. Each figure is printed beside its
// limit.
//
//   node bench/web/page_bench.js [BUILD_WEB_DIR]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, serve } = require('../../tests/web/browser.js');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '../../build/site'));

function report(what, value, unit, limit) {
  const within = value <= limit ? 'within' : 'OVER';
  console.log(`${what}: ${value.toFixed(unit === 'B' ? 0 : 2)} ${unit} (limit ${limit} ${unit}, ${within})`);
}

function gzipped(names) {
  return names.reduce((sum, name) => {
    const bytes = fs.readFileSync(path.join(dir, name));
    return sum + zlib.gzipSync(bytes, { level: 9 }).length;
  }, 0);
}

async function firstFrame(browser, url) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(() => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      if (window.firstFrameAt === undefined) window.firstFrameAt = performance.now();
      return put.apply(this, args);
    };
  });
  await page.goto(url);
  const at = await page.waitForFunction(() => window.firstFrameAt, { polling: 5 });
  const ms = await at.jsonValue();
  await page.close();
  return ms;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function rendererCpuSeconds(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
}

(async () => {
  report('gzip bytes of index.html, pastorion.js and pastorion.wasm',
         gzipped(['index.html', 'pastorion.js', 'pastorion.wasm']), 'B', 130000);
  // Sent as a file rather than served: its WebAssembly is base64 text.
  console.log(`gzip bytes of the one-file pastorion.html: ${gzipped(['pastorion.html'])} B`);

  const site = await serve(dir);
  const browser = await launch();
  try {
    await firstFrame(browser, site.url);  // the browser's own start-up, not counted
    for (const [name, url] of [
      ['served', site.url],
      ['one file', 'file://' + path.join(dir, 'pastorion.html')],
    ]) {
      const runs = [];
      for (let i = 0; i < 10; ++i) runs.push(await firstFrame(browser, url));
      report(`first frame after navigation, ${name} (median of 10; ${Math.min(...runs).toFixed(0)}` +
             `-${Math.max(...runs).toFixed(0)} ms)`, median(runs), 'ms', 200);
    }

    const page = await browser.newPage();
    await page.goto(site.url);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const before = await rendererCpuSeconds(browser);
    const start = Date.now();
    await new Promise((resolve) => setTimeout(resolve, 10000));
    const used = (await rendererCpuSeconds(browser)) - before;
    const share = (100 * used) / ((Date.now() - start) / 1000);
    report(`renderer CPU while the greeting waits, over 10 s (${used.toFixed(3)} s)`, share,
           '% of a core', 1);
  } finally {
    await browser.close();
    site.close();
  }
})();
