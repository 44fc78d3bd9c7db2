// Scenarios that run in any engine (engines.js), each a function of an
// engine handle, and the tests that run them in one engine: the picture at a
// large window, an interview by mouse from the greeting to statement 6, its
// screens equal to their golden pictures and no error on the way, and a
// whole interview by taps in the reading view on a phone's screen.
'use strict';
const assert = require('node:assert');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { serve } = require('./browser.js');
const { openEngine } = require('./engines.js');
const { readPng } = require('./png.js');
const driver = require('./page_driver.js');
const reading = require('./reading.js');
const { ScreenChecks } = require('./reading_checks.js');

const kGoldenDir = path.resolve(__dirname, '../golden');
// The arrow's box: its tip is the pointer's position.
const kArrow = { width: 12, height: 19 };
// A whole interview by taps takes about a minute and a half in any engine;
// one that has not ended within three is stuck, and says where.
const kReadingInterviewMs = 180000;

async function until(what, condition, timeoutMs = 10000) {
  const start = Date.now();
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() - start > timeoutMs) throw new Error(`${what} never came within ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// The first pixel outside the arrow's box at `pointer` where the canvas
// differs from the golden picture; null when there is none.
async function differenceFromGolden(engine, name, pointer) {
  const shown = await driver.readCanvas(engine);
  const golden = readPng(path.join(kGoldenDir, name + '.png'));
  if (shown.width !== golden.width || shown.height !== golden.height) {
    return `the canvas is ${shown.width} x ${shown.height}`;
  }
  for (let y = 0; y < golden.height; ++y) {
    for (let x = 0; x < golden.width; ++x) {
      const underArrow =
        x >= pointer.x && x < pointer.x + kArrow.width && y >= pointer.y && y < pointer.y + kArrow.height;
      const i = 4 * (y * golden.width + x);
      if (!underArrow && shown.rgba.readUInt32BE(i) !== golden.rgba.readUInt32BE(i)) {
        const hex = (bytes) => bytes.subarray(i, i + 3).toString('hex');
        return `(${x}, ${y}) shows #${hex(shown.rgba)} instead of #${hex(golden.rgba)}`;
      }
    }
  }
  return null;
}

// The page shown whole and centred in the viewport, at the page's shape and
// at least at its own size, the greeting drawn on it.
async function pictureAtWindow(engine) {
  await until('the greeting on the canvas', () =>
    engine.evaluate(() => {
      const canvas = document.querySelector('canvas');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      return canvas.width === 640 && canvas.height === 480 && pixels.some((v, i) => i % 4 !== 3 && v !== 0);
    }),
  );
  const shown = await engine.evaluate(() => {
    const box = document.querySelector('canvas').getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height,
             viewportWidth: innerWidth, viewportHeight: innerHeight };
  });
  const right = shown.viewportWidth - shown.left - shown.width;
  const bottom = shown.viewportHeight - shown.top - shown.height;
  assert.ok(shown.left >= 0 && shown.top >= 0 && right >= 0 && bottom >= 0,
            `the page is not all in the viewport: ${JSON.stringify(shown)}`);
  assert.ok(Math.abs(shown.left - right) <= 1, `not centred across: ${JSON.stringify(shown)}`);
  assert.ok(Math.abs(shown.width * 3 - shown.height * 4) <= 4, `not 4:3: ${JSON.stringify(shown)}`);
  assert.ok(shown.width >= 640, `smaller than the page: ${JSON.stringify(shown)}`);
  assert.deepStrictEqual(await engine.errors(), []);
}

// The mouse brought to page position (x, y) until the program's arrow
// stands there (a move to where the pointer already is makes no event: every
// other try goes a pixel aside).
async function point(engine, x, y) {
  const at = await driver.viewportPoint(engine, x, y);
  for (let attempt = 0; attempt < 20; ++attempt) {
    await engine.move(at.x + (attempt % 2), at.y);
    try {
      await until(`the arrow at (${x}, ${y})`, () => driver.arrowAt(engine, x, y), 1000);
      return;
    } catch (error) {
      // The screen placed the pointer itself after the move: move again.
    }
  }
  throw new Error(`the arrow never came to (${x}, ${y})`);
}

async function click(engine, x, y) {
  await engine.down();
  await until(
    `the press at (${x}, ${y}) to be taken`,
    async () => !(await driver.arrowAt(engine, x, y)),
  );
  await new Promise((resolve) => setTimeout(resolve, 50));
  await engine.up();
}

// The planned interview by mouse from the greeting until statement
// `statement` shows; the screens kept on the way that do not tell the time
// of day are held to their golden pictures.
async function mouseInterview(engine, plan, statement = 6) {
  const kDialogueClicks = 4;
  for (const planned of plan.clicks.slice(0, kDialogueClicks + statement - 1)) {
    if (planned.placed !== null) {
      const { x, y } = planned.placed;
      await until(`the arrow placed at (${x}, ${y})`, () => driver.arrowAt(engine, x, y));
    }
    await point(engine, planned.x, planned.y);
    if (planned.screen !== null && planned.screen !== 'dialogue_1_greeting') {
      assert.strictEqual(await differenceFromGolden(engine, planned.screen, planned), null,
                         `the canvas is not ${planned.screen}`);
    }
    await click(engine, planned.x, planned.y);
  }
  const shows = new RegExp(`^${statement}\\. `);
  await until(`statement ${statement}`, () =>
    engine.evaluate(
      (source) => [...document.querySelectorAll('p')].some((p) => new RegExp(source).test(p.textContent)),
      shows.source,
    ),
  );
  assert.deepStrictEqual(await engine.errors(), []);
}

// The whole planned interview by taps in the reading view at a phone's
// 360 x 740: statements 1 to 10, the diagnosis, an advice page and back
// checked as the chromium runs check every screen (reading_checks.js), the
// diagnosis offering the planned six areas in order, the page handing the
// print dialog the printer's 19 lines, and the closing notice, with no error
// on the way. `checks`: as reading_checks.js takes them; `fontSize`: the
// browser's text size.
async function readingInterview(engine, plan, { checks = {}, fontSize = 16 } = {}) {
  await reading.untilAvailable(engine, plan.clicks[0].caption);
  assert.deepStrictEqual(await engine.evaluate(() => [innerWidth, innerHeight]), [360, 740], 'a phone\'s window');
  const text = await engine.evaluate(() => getComputedStyle(document.documentElement).fontSize);
  assert.strictEqual(text, `${fontSize}px`, 'the browser\'s text size');
  assert.strictEqual(await reading.inReadingView(engine), true, 'the reading view on a phone');
  // The page looks up the print dialog when it prints: a stand-in taken now
  // keeps what it was given.
  await engine.evaluate(() => {
    window.printed = [];
    window.print = () => window.printed.push(document.getElementById('printout').textContent);
  });
  const screens = new ScreenChecks(checks);
  const kDialogueClicks = 4;
  const kCheckedStatements = 10;
  const diagnosis = plan.clicks.findIndex((click) => click.screen === 'diagnosis_s1');
  let offered = null;
  await reading.tapThrough(engine, plan, async (click, index) => {
    if (index < kDialogueClicks + kCheckedStatements || index >= diagnosis) await screens.check(engine, 'the screen');
    if (click.screen === 'diagnosis_s1' && offered === null) offered = await reading.available(engine);
  });
  assert.deepStrictEqual(offered, [...plan.shortlist, 'Quit'], 'the six areas in order');
  await until('the closing notice', async () =>
    (await reading.paragraphs(engine)).some((line) => line.includes('God bless you')),
  );
  const printed = await engine.evaluate(() => window.printed);
  assert.deepStrictEqual(printed, [driver.pageText(plan.printout)], 'the printer\'s lines');
  assert.strictEqual(printed[0].match(/\n/g).length, 19, 'the 19 lines of the page');
  assert.deepStrictEqual(await engine.errors(), []);
}

// Each test in an engine opened for it, on the built page served for the
// file's tests.
function engineSession(name) {
  const session = {};
  before(async () => {
    session.plan = driver.loadPlan();
    session.site = await serve(driver.pageDir());
  });
  after(() => session.site && session.site.close());
  session.inEngine = async (viewport, scenario, options) => {
    const engine = await openEngine(name, session.site.url, viewport, options);
    try {
      await scenario(engine);
    } finally {
      await engine.close();
    }
  };
  return session;
}

// The picture and the interview by mouse as tests in the engine named.
function registerEngineTests(name) {
  const session = engineSession(name);
  test(`${name}: the picture at a window of 1366 x 768`, () =>
    session.inEngine({ width: 1366, height: 768 }, pictureAtWindow));
  test(`${name}: an interview by mouse from the greeting to statement 6, with no error`, () =>
    session.inEngine({ width: 1366, height: 768 }, (engine) => mouseInterview(engine, session.plan)));
}

// The whole interview by taps in the reading view as a test in the engine
// named, on a phone of three device pixels a CSS pixel; `fontSize`, the
// browser's text size, at which the answers may move.
function registerReadingTest(name, { fontSize } = {}) {
  const session = engineSession(name);
  const size = fontSize === undefined ? '' : ` with ${fontSize} px text`;
  const checks = fontSize === undefined ? {} : { answersStay: false };
  const phone = { width: 360, height: 740, deviceScaleFactor: 3 };
  const title = `${name}: a whole interview by taps in the reading view at 360 x 740${size}`;
  const scenario = (engine) => readingInterview(engine, session.plan, { checks, fontSize });
  test(title, { timeout: kReadingInterviewMs }, () => session.inEngine(phone, scenario, { fontSize }));
}

module.exports = { mouseInterview, pictureAtWindow, readingInterview, registerEngineTests, registerReadingTest };
