// The reading view in headless chromium, measured over a whole interview by
// taps on a phone-sized window: the page script's time for each change of
// the screen's description (with and without the style and layout it
// causes), and how many display frames pass before the view shows it. Each
// figure is printed beside its limit.
//
//   node bench/web/reading_view_bench.js [BUILD_WEB_DIR]
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { launch } = require('../../tests/web/browser.js');
const reading = require('../../tests/web/reading.js');
const { until } = require('../../tests/web/page_driver.js');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '../../build/site'));
const kTaps = 110;
const kAnswers = ['Very true', 'Fairly true', 'Not so true', 'Not true at all'];

// The page as a web server gives it, isolated from other origins so that
// the page's clock is fine enough (5 us rather than 100 us) to time a call.
function serveIsolated() {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(dir, name === '/' ? 'index.html' : path.basename(name));
    if (types[path.extname(file)] === undefined || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)],
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

function report(what, value, unit, limit) {
  const within = value <= limit ? 'within' : 'OVER';
  console.log(`${what}: ${value.toFixed(unit === 'ms' ? 3 : 0)} ${unit} (limit ${limit} ${unit}, ${within})`);
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

// Wraps the page's describe() as the program calls it: its time, the time
// with the style and layout it causes, and the display frames until the
// view shows that description (a later one overtaking it is not counted).
function measureDescriptions() {
  window.described = { script: [], laidOut: [], settled: [], frames: [] };
  let made;
  Object.defineProperty(window, 'Pastorion', {
    configurable: true,
    get: () => made,
    set(make) {
      made = (settings) => {
        const describe = settings.page.describe;
        let latest = 0;
        settings.page.describe = function (text, choices, settled) {
          const start = performance.now();
          describe.call(this, text, choices, settled);
          const script = performance.now() - start;
          void document.body.offsetHeight;
          window.described.script.push(script);
          window.described.laidOut.push(performance.now() - start);
          window.described.settled.push(settled);
          const mine = ++latest;
          const paragraphs = text === '' ? [] : text.split('\n');
          let frames = 0;
          const look = () => {
            if (mine !== latest) return;
            ++frames;
            const shown = [...document.querySelectorAll('#screen-text p')].map((p) => p.textContent);
            if (JSON.stringify(shown) === JSON.stringify(paragraphs)) window.described.frames.push(frames);
            else requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        };
        return make(settings);
      };
    },
  });
}

(async () => {
  const site = await serveIsolated();
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await page.evaluateOnNewDocument(measureDescriptions);
    await page.evaluateOnNewDocument(() => {
      window.print = () => {};
    });
    await page.goto(site.url);
    // Every statement answered in turn down the scale; elsewhere the first
    // choice; Quit at the end.
    for (let tap = 0; tap < kTaps; ++tap) {
      await reading.untilAvailable(page, 'Quit');
      const choices = await reading.available(page);
      const answer = choices.includes(kAnswers[0]) ? kAnswers[tap % 4] : choices[0];
      await reading.tap(page, answer);
    }
    await reading.tap(page, 'Quit');
    await until('the closing notice', async () =>
      (await reading.paragraphs(page)).some((line) => line.includes('God bless you')),
    );
    const { script, laidOut, settled, frames } = await page.evaluate(() => window.described);
    // A screen change: every description from one screen waiting on its
    // choices to the next (the choices withdrawn, the text written, the new
    // choices).
    const changes = [];
    const changesLaidOut = [];
    let sum = 0;
    let sumLaidOut = 0;
    settled.forEach((done, i) => {
      sum += script[i];
      sumLaidOut += laidOut[i];
      if (!done) return;
      changes.push(sum);
      changesLaidOut.push(sumLaidOut);
      sum = sumLaidOut = 0;
    });
    if (!(await page.evaluate(() => window.crossOriginIsolated))) throw new Error('the page is not isolated');
    console.log(`descriptions: ${script.length} in ${changes.length} screen changes; ` +
                `seen in the view before the next came: ${frames.length}`);
    report('page script per screen change, 95th percentile', percentile(changes, 0.95), 'ms', 1);
    console.log(`  median ${percentile(changes, 0.5).toFixed(3)} ms, largest ${Math.max(...changes).toFixed(3)} ms`);
    console.log(`  with the style and layout it causes: median ${percentile(changesLaidOut, 0.5).toFixed(3)} ms, ` +
                `95th percentile ${percentile(changesLaidOut, 0.95).toFixed(3)} ms`);
    report('display frames from a description to the view showing it, most', Math.max(...frames), 'frames', 1);
  } finally {
    await browser.close();
    site.close();
  }
})();
