// The page itself: its shape and scale, the both-buttons gestures, the
// sound of a click, what it keeps and sends, the one-file form, and what it
// says when it cannot run.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { allowErrors, serve } = require('./browser.js');
const driver = require('./page_driver.js');

const session = driver.openSession();

// A fresh page at the greeting, the arrow on the "Fine!" button.
async function openGreeting(url = session.site.url, { viewport = { width: 1024, height: 768 }, hasTouch } = {}) {
  const page = await session.browser.newPage();
  await page.setViewport({ ...viewport, hasTouch: !!hasTouch });
  await driver.setClock(page);
  await page.goto(url);
  const first = session.plan.clicks[0];
  await new driver.Mouse(page).point(first.x, first.y);
  return page;
}

test('the program\'s canvas, titled, with the icon, taking the pointer', async () => {
  const page = await openGreeting(session.site.url, { viewport: { width: 1400, height: 1000 } });
  assert.strictEqual(await page.title(), 'Pastorion');
  assert.strictEqual(await page.$$eval('canvas:not([aria-hidden=true])', (all) => all.length), 1);
  assert.match(await page.$eval('link[rel=icon]', (link) => link.href), /^data:image\/svg\+xml,/);
  const iconWidth = await page.$eval('link[rel=icon]', async (link) => {
    const icon = new Image();
    icon.src = link.href;
    await icon.decode();
    return icon.naturalWidth;
  });
  assert.strictEqual(iconWidth, 64, 'the icon is a picture');
  const style = await page.$eval('#screen', (canvas) => {
    const { cursor, touchAction } = getComputedStyle(canvas);
    const box = canvas.getBoundingClientRect();
    const topmost = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return { cursor, touchAction, topmost: topmost === canvas };
  });
  assert.deepStrictEqual(style, { cursor: 'none', touchAction: 'none', topmost: true });
  const menu = await page.$eval('canvas', (canvas) => {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    canvas.dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.strictEqual(menu, true, 'no context menu over the page');
  await page.close();
});

// The program takes one button change a poll and reads the left button
// twice a round: whether it sees the left press alone first (and buzzes a
// miss, and draws the next question's buttons pressed) is down to the
// moment, so only the page above those buttons is held to the picture.
const kAboveTheNextButtons = 300;

test('both mouse buttons held skip the greeting choice', async () => {
  const page = await openGreeting();
  const blank = { x: 400, y: 440 };
  await new driver.Mouse(page).point(blank.x, blank.y);
  await page.mouse.down({ button: 'right' });
  await new Promise((resolve) => setTimeout(resolve, 30));
  await page.mouse.down({ button: 'left' });
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.mouse.up({ button: 'left' });
  await page.mouse.up({ button: 'right' });
  await driver.expectSoon(page, 'the next question', session.plan.skippedGreeting, {
    pointer: [blank, session.plan.skipped_greeting_pointer],
    rows: kAboveTheNextButtons,
  });
  await page.close();
});

test('a two-finger touch is the both-buttons gesture', async () => {
  const page = await openGreeting(session.site.url, { hasTouch: true });
  const blank = { x: 400, y: 440 };
  const at = await driver.viewportPoint(page, blank.x, blank.y);
  const first = await page.touchscreen.touchStart(at.x, at.y);
  const second = await page.touchscreen.touchStart(at.x + 40, at.y);
  await new Promise((resolve) => setTimeout(resolve, 500));
  await second.end();
  await first.end();
  await driver.expectSoon(page, 'the next question', session.plan.skippedGreeting, {
    pointer: [blank, session.plan.skipped_greeting_pointer],
    rows: kAboveTheNextButtons,
  });
  await page.close();
});

test('the first click starts the sound: the chirp of 100 cycles over 300 ms', async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await driver.setClock(page);
  // What the page's audio processor puts out, block after block, and how
  // often the page has disconnected it, which it does once the sound is over.
  await page.evaluateOnNewDocument(() => {
    window.heard = { contexts: [], samples: [], rate: 0, ended: 0 };
    const create = AudioContext.prototype.createScriptProcessor;
    const handlerProperty = Object.getOwnPropertyDescriptor(
      ScriptProcessorNode.prototype,
      'onaudioprocess',
    );
    AudioContext.prototype.createScriptProcessor = function (...args) {
      window.heard.contexts.push(this);
      window.heard.rate = this.sampleRate;
      const node = create.apply(this, args);
      const disconnect = node.disconnect;
      node.disconnect = function (...what) {
        ++window.heard.ended;
        return disconnect.apply(this, what);
      };
      Object.defineProperty(node, 'onaudioprocess', {
        set(handler) {
          handlerProperty.set.call(node, (event) => {
            handler(event);
            window.heard.samples.push(...event.outputBuffer.getChannelData(0));
          });
        },
      });
      return node;
    };
  });
  await page.goto(session.site.url);
  const first = session.plan.clicks[0];
  const mouse = new driver.Mouse(page);
  await mouse.point(first.x, first.y);
  assert.strictEqual(await page.evaluate(() => window.heard.contexts.length), 0, 'no sound before');
  await mouse.click(first.x, first.y);
  await driver.until('the chirp played to its end', () => page.evaluate(() => window.heard.ended > 0));
  const { state, rate, samples } = await page.evaluate(() => ({
    state: window.heard.contexts[0].state,
    rate: window.heard.rate,
    samples: window.heard.samples,
  }));
  assert.strictEqual(state, 'running');

  // The chirp: 100 cycles of 1000 Hz, 300 ms from its first tone to its end.
  const tones = 100;
  const length_s = 0.3;

  // From the first loud sample to the last, and the quiet gaps between:
  // one after each 1000 Hz cycle of the chirp.
  const loud = 0.05;
  const first_i = samples.findIndex((s) => Math.abs(s) > loud);
  let last_i = samples.length - 1;
  while (last_i > 0 && Math.abs(samples[last_i]) <= loud) --last_i;
  assert.ok(first_i >= 0, 'the click sounded');
  const heard_s = (last_i - first_i + 1) / rate;
  assert.ok(Math.abs(heard_s - length_s) < 0.002, `the chirp lasted ${heard_s} s`);
  let gaps = 0;
  let quiet = 0;
  for (let i = first_i; i <= last_i; ++i) {
    quiet = Math.abs(samples[i]) <= loud ? quiet + 1 : 0;
    if (quiet === Math.round(0.0004 * rate)) ++gaps;
  }
  assert.strictEqual(gaps, tones, 'a quiet gap after each cycle');
  await page.close();
});

test('a browser without WebAudio runs silently', async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await driver.setClock(page);
  await page.evaluateOnNewDocument(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.site.url);
  const mouse = new driver.Mouse(page);
  const [fine, brother] = session.plan.clicks;
  await mouse.point(fine.x, fine.y);
  await mouse.click(fine.x, fine.y);
  // The next question waits for its answer.
  await mouse.point(brother.x, brother.y);
  assert.deepStrictEqual(errors, []);
  await page.close();
});

test('nothing kept, and no connection once the program runs', async () => {
  const page = await openGreeting();
  const kept = await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
  }));
  assert.deepStrictEqual(kept, { cookie: '', local: 0, session: 0, databases: 0 });
  assert.deepStrictEqual(await page.cookies(), []);
  allowErrors(page, /connect-src|Refused to connect/);
  const sent = await page.evaluate(async () => {
    try {
      await fetch('index.html');
      return 'fetched';
    } catch (error) {
      return 'refused';
    }
  });
  assert.strictEqual(sent, 'refused');
  await page.close();
});

test('the one-file page works from a file: address, loading nothing else', async () => {
  const file = 'file://' + path.join(driver.pageDir(), 'pastorion.html');
  const page = await session.browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.close();
  const opened = await openGreeting(file);
  opened.on('request', (request) => requests.push(request.url()));
  await driver.expectGolden(session.browser, opened, session.plan.clicks[0].screen, session.plan.clicks[0]);
  await opened.close();
  assert.deepStrictEqual(requests, []);
});

test('a browser without WebAssembly gets a plain message', async () => {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.WebAssembly;
  });
  await page.goto(session.site.url);
  const message = await driver.until('the message', () =>
    page.$eval('#message', (p) => (p.hidden ? null : p.textContent)),
  );
  assert.match(message, /needs a browser with WebAssembly/);
  assert.strictEqual(await page.$eval('canvas', (canvas) => canvas.hidden), true);
  await page.close();
});

test('a failed load says what failed', async () => {
  for (const [missing, says] of [
    ['pastorion.wasm', /could not load pastorion\.wasm: 404/],
    ['pastorion.js', /could not load pastorion\.js/],
  ]) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pastorion-page-'));
    for (const name of ['index.html', 'pastorion.js', 'pastorion.wasm']) {
      if (name !== missing) fs.copyFileSync(path.join(driver.pageDir(), name), path.join(dir, name));
    }
    const partial = await serve(dir);
    const page = await session.browser.newPage();
    allowErrors(page, /404/);
    await page.goto(partial.url);
    const message = await driver.until('the message', () =>
      page.$eval('#message', (p) => (p.hidden ? null : p.textContent)),
    );
    assert.match(message, says, `without ${missing}`);
    await page.close();
    partial.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the served page opened from disk points to the one-file page', async () => {
  const page = await session.browser.newPage();
  await page.goto('file://' + path.join(driver.pageDir(), 'index.html'));
  const message = await driver.until('the message', () =>
    page.$eval('#message', (p) => (p.hidden ? null : p.textContent)),
  );
  assert.match(message, /open pastorion\.html instead/);
  await page.close();
});
