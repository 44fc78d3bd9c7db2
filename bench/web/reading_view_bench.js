// The reading view in headless chromium, measured over a whole interview by
// taps on a phone-sized window: the page script's time for each change of
// the screen's description, the style and layout it causes, and how many
// display frames pass before the view shows it. Each figure is printed
// beside its limit.
//
//   taskset -c CPU,CPU node bench/web/reading_view_bench.js [BUILD_WEB_DIR]
//
// On a machine others work on, the figures are those of whatever else runs
// on the same cores: pin the bench and its browser to two cores nothing
// else is busy on (the least busy in /proc/stat, or top's "1" view), one
// for the page's main thread and one for the browser's other processes,
// which on a single core take turns with the page in the middle of a call.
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

// Wraps the page's describe() as the program calls it, and the frame and
// timer callbacks it leaves behind (the new screen's focus and guard): the
// page script's time for each screen change, and the style and layout that
// script causes (forced before and after each call), and the display
// frames until the view shows that description (a later one overtaking it
// is not counted).
function measureDescriptions() {
  window.described = { count: 0, changes: [], frames: [] };
  const frame = window.requestAnimationFrame.bind(window);
  const timer = window.setTimeout.bind(window);
  let change = { script: 0, layout: 0 };
  // The change a measured call of the page's is timed into, while it runs.
  let active = null;
  const measured = (call, bucket) =>
    function (...args) {
      if (active !== null) return call.apply(this, args);
      const into = bucket();
      active = into;
      // The style and layout left to do before the call, and what the call
      // leaves.
      const before = performance.now();
      void document.body.offsetHeight;
      const start = performance.now();
      try {
        return call.apply(this, args);
      } finally {
        const script = performance.now();
        void document.body.offsetHeight;
        into.script += script - start;
        into.layout += start - before + performance.now() - script;
        active = null;
      }
    };
  const leftBy = (callback) => {
    const into = active;
    return measured(callback, () => into);
  };
  window.requestAnimationFrame = (callback) => frame(active !== null ? leftBy(callback) : callback);
  window.setTimeout = (callback, ...rest) => timer(active !== null ? leftBy(callback) : callback, ...rest);
  let made;
  Object.defineProperty(window, 'Pastorion', {
    configurable: true,
    get: () => made,
    set(make) {
      made = (settings) => {
        const describe = measured(settings.page.describe, () => change);
        let latest = 0;
        settings.page.describe = function (text, choices, settled) {
          describe.call(this, text, choices, settled);
          ++window.described.count;
          // A screen change: every description from one screen waiting on
          // its choices to the next (the choices withdrawn, the text
          // written, the new choices), and what they left to do.
          if (settled) {
            window.described.changes.push(change);
            change = { script: 0, layout: 0 };
          }
          const mine = ++latest;
          const reading = document.documentElement.classList.contains('reading');
          const paragraphs = (text === '' ? [] : text.split('\n')).map((p) => (reading ? inReadingWords(p) : p));
          let frames = 0;
          const look = () => {
            if (mine !== latest) return;
            ++frames;
            const shown = [...document.getElementById('screen-text').children].map((p) => p.textContent);
            if (JSON.stringify(shown) === JSON.stringify(paragraphs)) window.described.frames.push(frames);
            else frame(look);
          };
          frame(look);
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
    // choice; Quit at the end, and "Leave".
    for (let tap = 0; tap < kTaps; ++tap) {
      await reading.untilAvailable(page, 'Quit');
      const choices = await reading.available(page);
      const answer = choices.includes(kAnswers[0]) ? kAnswers[tap % 4] : choices[0];
      await reading.tap(page, answer);
    }
    await reading.tap(page, 'Quit');
    await reading.answer(page, 'Leave');
    await until('the closing notice', async () =>
      (await reading.paragraphs(page)).some((line) => line.includes('God bless you')),
    );
    const { count, changes, frames } = await page.evaluate(() => window.described);
    if (!(await page.evaluate(() => window.crossOriginIsolated))) throw new Error('the page is not isolated');
    console.log(`descriptions: ${count} in ${changes.length} screen changes; ` +
                `seen in the view before the next came: ${frames.length}`);
    const script = changes.map((change) => change.script);
    const layout = changes.map((change) => change.layout);
    report('page script per screen change, 95th percentile', percentile(script, 0.95), 'ms', 1);
    console.log(`  median ${percentile(script, 0.5).toFixed(3)} ms, largest ${Math.max(...script).toFixed(3)} ms`);
    report('style and layout it causes per screen change, 95th percentile', percentile(layout, 0.95), 'ms', 4);
    console.log(`  median ${percentile(layout, 0.5).toFixed(3)} ms, largest ${Math.max(...layout).toFixed(3)} ms`);
    report('display frames from a description to the view showing it, most', Math.max(...frames), 'frames', 1);
  } finally {
    await browser.close();
    site.close();
  }
})();
