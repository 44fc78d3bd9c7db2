// Drives the page as a person would (a mouse or a finger on the canvas) and
// reads back what the canvas shows, for the page tests.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { after, before } = require('node:test');
const { launch, serve } = require('./browser.js');
const { readPng } = require('./png.js');

const kSourceDir = path.resolve(__dirname, '../..');
const kGoldenDir = path.join(kSourceDir, 'tests/golden');
const kFixtureDir = path.join(__dirname, 'fixtures');
// The arrow's box: its tip is the pointer's position.
const kArrowWidth = 12;
const kArrowHeight = 19;

// The planned whole interview and its outcome, written down once and kept
// in tests/web/fixtures: the clicks (with the golden picture each is made on
// and where the screen itself placed the pointer before it), the six areas
// in order, the printer's bytes of the printed page (CR LF lines), the
// closing text screen (640 x 400) and the greeting after both buttons were
// held on it (640 x 480).
function loadPlan() {
  const plan = JSON.parse(fs.readFileSync(path.join(kFixtureDir, 'planned_interview.json'), 'utf8'));
  plan.printout = fs.readFileSync(path.join(kFixtureDir, 'printout.txt'));
  plan.closingScreen = readPng(path.join(kFixtureDir, 'closing_screen.png')).rgba;
  plan.skippedGreeting = readPng(path.join(kFixtureDir, 'skipped_greeting.png')).rgba;
  return plan;
}

// What the page hands the browser's print dialog for the printer's bytes: the
// same text, each CR LF one line break. Only CR LF lines are taken; a lone
// CR or LF in the bytes makes no page text.
function pageText(printerBytes) {
  const text = printerBytes.toString('utf8');
  assert.strictEqual(text.replace(/\r\n/g, '').search(/[\r\n]/), -1, 'the printer\'s lines end in CR LF');
  return text.replace(/\r\n/g, '\n');
}

// Which planned click a step was on, for a message: "click 6 of 108, \"Very
// true\" (statement 2)".
function planStep(plan, index) {
  const kDialogueClicks = 4;
  const kStatements = 100;
  const click = plan.clicks[index];
  const number = index - kDialogueClicks + 1;
  const where = click.screen || (number >= 1 && number <= kStatements ? `statement ${number}` : null);
  return `click ${index + 1} of ${plan.clicks.length}, "${click.caption}"${where ? ` (${where})` : ''}`;
}

// Runs `step`; an error it throws says which planned click it was on.
async function onStep(plan, index, step) {
  try {
    return await step();
  } catch (error) {
    error.message = `${planStep(plan, index)}: ${error.message}`;
    throw error;
  }
}

// The built page: PASTORION_WEB_DIR, or build/site of the source tree.
function pageDir() {
  return process.env.PASTORION_WEB_DIR || path.join(kSourceDir, 'build/site');
}

// What the script host's clock shows: the greeting's golden picture is of a
// morning. The page's clock is set to it, and goes on from there.
async function setClock(page) {
  await page.emulateTimezone('UTC');
  await page.evaluateOnNewDocument(() => {
    const RealDate = Date;
    const offset = RealDate.UTC(2026, 0, 1, 9, 0, 0) - RealDate.now();
    class MorningDate extends RealDate {
      constructor(...args) {
        if (args.length === 0) super(RealDate.now() + offset);
        else super(...args);
      }
      static now() {
        return RealDate.now() + offset;
      }
    }
    window.Date = MorningDate;
  });
}

async function until(what, condition, timeoutMs = 10000, everyMs = 10) {
  const start = Date.now();
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() - start > timeoutMs) throw new Error(`${what} never came within ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, everyMs));
  }
}

// A new window size, once the page has seen it: its resize steps come
// before the frame's callbacks.
async function resize(page, viewport) {
  await page.setViewport(viewport);
  await until(`the window at ${viewport.width} x ${viewport.height}`, () =>
    page.evaluate(({ width, height }) => innerWidth === width && innerHeight === height, viewport),
  );
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
}

// The canvas as RGBA bytes, with its size, of a puppeteer page or an engine
// handle (both evaluate a function in the page).
async function readCanvas(page) {
  const { width, height, data } = await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < pixels.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, data: btoa(binary) };
  });
  return { width, height, rgba: Buffer.from(data, 'base64') };
}

// A PNG as RGBA bytes, decoded by the browser itself on a page of its own,
// without colour management.
async function decodePng(browser, png) {
  const page = await browser.newPage();
  try {
    const { width, height, data } = await page.evaluate(async (base64) => {
      const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
      const bitmap = await createImageBitmap(blob, {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
      });
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let binary = '';
      for (let i = 0; i < pixels.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
      }
      return { width: bitmap.width, height: bitmap.height, data: binary };
    }, Buffer.from(png).toString('base64'));
    return { width, height, rgba: Buffer.from(data, 'latin1') };
  } finally {
    await page.close();
  }
}

// A golden picture as RGBA bytes.
async function readGolden(browser, name) {
  return (await decodePng(browser, fs.readFileSync(path.join(kGoldenDir, name + '.png')))).rgba;
}

// What the viewport shows, in device pixels, as RGBA bytes with its size.
async function readScreenshot(browser, page) {
  return decodePng(browser, await page.screenshot({ type: 'png' }));
}

// The first pixel, outside the arrow's box at `pointer` (a position, or a
// list of the places it may stand), where the two pictures differ; null when
// there is none.
function firstDifference(shown, expected, pointer, rows = 480) {
  if (shown.width !== 640 || shown.height !== 480) return `the canvas is ${shown.width} x ${shown.height}`;
  const boxes = pointer === undefined ? [] : [pointer].flat();
  const underArrow = (x, y) =>
    boxes.some((p) => x >= p.x && x < p.x + kArrowWidth && y >= p.y && y < p.y + kArrowHeight);
  for (let y = 0; y < rows; ++y) {
    for (let x = 0; x < 640; ++x) {
      if (underArrow(x, y)) continue;
      const i = 4 * (y * 640 + x);
      if (shown.rgba.readUInt32BE(i) !== expected.readUInt32BE(i)) {
        const hex = (b, at) => b.subarray(at, at + 3).toString('hex');
        return `(${x}, ${y}) shows #${hex(shown.rgba, i)} instead of #${hex(expected, i)}`;
      }
    }
  }
  return null;
}

async function expectGolden(browser, page, name, pointer) {
  const difference = firstDifference(await readCanvas(page), await readGolden(browser, name), pointer);
  assert.strictEqual(difference, null, `the canvas is not ${name}: ${difference}`);
}

// The canvas comes to the expected picture (RGBA bytes), or to its first
// `rows` rows, within the time.
async function expectSoon(page, name, expected, { pointer, rows = 480, timeoutMs = 5000 } = {}) {
  let difference = null;
  try {
    await until(name, async () => {
      difference = firstDifference(await readCanvas(page), expected, pointer, rows);
      return difference === null;
    }, timeoutMs, 50);
  } catch (error) {
    assert.fail(`the canvas never came to ${name}: ${difference}`);
  }
}

// The program's arrow at (x, y): a black tip over a white body.
async function arrowAt(page, x, y) {
  return page.evaluate(
    (x, y) => {
      const context = document.querySelector('canvas').getContext('2d');
      const tip = context.getImageData(x, y, 1, 1).data;
      const body = context.getImageData(x + 1, y + 3, 1, 1).data;
      return tip[0] + tip[1] + tip[2] === 0 && body[0] + body[1] + body[2] === 3 * 255;
    },
    x,
    y,
  );
}

// Where page pixel (x, y) is in the viewport, in whole CSS pixels as touches
// come: the first of its block.
async function viewportPoint(page, x, y) {
  return page.evaluate(
    (x, y) => {
      const canvas = document.querySelector('canvas');
      const box = canvas.getBoundingClientRect();
      return {
        x: Math.ceil(box.left + (x * box.width) / canvas.width),
        y: Math.ceil(box.top + (y * box.height) / canvas.height),
      };
    },
    x,
    y,
  );
}

// What the page holds of the program's description of its screen: its
// text, and how many of its choices the program takes now.
function describedScreen(page) {
  return page.evaluate(() => ({
    text: document.getElementById('screen-text').textContent,
    available: document.querySelectorAll('#choices button:not([aria-disabled="true"])').length,
  }));
}

// A move to where the pointer already is makes no event: every other move
// made again goes a pixel aside, and the next one back.
function nudge(attempt) {
  return attempt % 2;
}

// A hand on the page: `point` brings the arrow to a page position and waits
// until it stands there (the program shows it once it waits for a click);
// `click` then presses and releases as the device does.
class Mouse {
  constructor(page) {
    this.page = page;
  }
  async point(x, y) {
    const at = await viewportPoint(this.page, x, y);
    for (let attempt = 0; attempt < 20; ++attempt) {
      await this.page.mouse.move(at.x + nudge(attempt), at.y);
      try {
        await until('the arrow', () => arrowAt(this.page, x, y), 1000);
        return;
      } catch (error) {
        // The screen placed the pointer itself after the move: move again.
      }
    }
    throw new Error(`the arrow never came to (${x}, ${y})`);
  }
  async click(x, y) {
    await this.page.mouse.down();
    await until('the press to be taken', async () => !(await arrowAt(this.page, x, y)));
    await new Promise((resolve) => setTimeout(resolve, 50));
    await this.page.mouse.up();
  }
}

class Finger {
  constructor(page) {
    this.page = page;
  }
  async point(x, y) {
    const at = await viewportPoint(this.page, x, y);
    await this.page.touchscreen.touchStart(at.x, at.y);
    for (let attempt = 0; attempt < 20; ++attempt) {
      try {
        await until('the arrow', () => arrowAt(this.page, x, y), 1000);
        return;
      } catch (error) {
        await this.page.touchscreen.touchMove(at.x + nudge(attempt), at.y);
      }
    }
    throw new Error(`the arrow never came to the finger at (${x}, ${y})`);
  }
  // The arrow goes as soon as the program sees the press, but it reads the
  // pointer again to tell which choice the tap is on: a finger put down
  // before it has answered would move the pointer under that test. It has
  // answered once its choices are withdrawn, or its screen is another. A new
  // screen's choices also look unavailable for the page's first moments on
  // it, which says nothing of the tap: the finger lifts once they are open.
  async click() {
    const tapped = await until('the choices open', async () => {
      const shown = await describedScreen(this.page);
      return shown.available > 0 ? shown : null;
    });
    await this.page.touchscreen.touchEnd();
    await until('the tap to be taken', async () => {
      const shown = await describedScreen(this.page);
      return shown.available === 0 || shown.text !== tapped.text;
    });
  }
}

// One browser (started with `browserArgs`) and one server of the built page
// for a file of tests, and the planned interview: ready before its first
// test, gone after its last.
function openSession(browserArgs = []) {
  const session = {};
  before(async () => {
    session.plan = loadPlan();
    session.site = await serve(pageDir());
    session.browser = await launch(browserArgs);
  });
  after(async () => {
    if (session.browser) await session.browser.close();
    if (session.site) session.site.close();
  });
  return session;
}

// The plan's clicks up to statement 1, taken as `hand` takes them; gives the
// click that answers statement 1, with the arrow standing on it. The page
// cannot move the system pointer: where a screen places the arrow, it stands
// until the hand moves.
async function toStatementOne(page, hand, plan) {
  for (const click of plan.clicks) {
    if (click.placed !== null) {
      const { x, y } = click.placed;
      await until(`the arrow placed at (${x}, ${y})`, () => arrowAt(page, x, y));
    }
    await hand.point(click.x, click.y);
    if (click.screen === 'questionnaire_statement_1') return click;
    await hand.click(click.x, click.y);
  }
  throw new Error('the plan has no statement 1');
}

module.exports = {
  Finger,
  decodePng,
  arrowAt,
  Mouse,
  expectGolden,
  expectSoon,
  firstDifference,
  loadPlan,
  onStep,
  openSession,
  pageDir,
  pageText,
  readCanvas,
  readGolden,
  readScreenshot,
  resize,
  setClock,
  toStatementOne,
  until,
  viewportPoint,
};
