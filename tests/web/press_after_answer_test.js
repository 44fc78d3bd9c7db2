// A click with no time between its press and release, after such a click on
// an answer: made once the page has the next statement's description (the
// program then waits on it), it answers that statement; made while the first
// answer's chirp sounds, before that description came, it does not. The
// clicks are made inside the page, as pointer events stamped with the moment
// they are made: the page hears of the next statement's text when the
// program first gives way to it, in the first poll that waits on it. Whether
// the second was taken shows after a small move of the mouse: its arrow
// comes on the next statement, or on the one after.
'use strict';
const assert = require('node:assert');
const test = require('node:test');
const driver = require('./page_driver.js');

const session = driver.openSession();

// In the page: clicks "Very true" at (clientX, clientY) as a pointer event
// with no time between press and release, watches the screen's text for the
// next statement and, with `asItComes`, clicks again the moment it comes.
// Its findings stay in window.pressAfterAnswer.
function clickAndWatch(clientX, clientY, asItComes) {
  const canvas = document.getElementById('screen');
  const text = document.getElementById('screen-text');
  const seen = { before: text.textContent, next: null, clickedAt: null, clickedOn: null };
  const click = () => {
    const common = { bubbles: true, cancelable: true, clientX, clientY, pointerId: 1 };
    Object.assign(common, { pointerType: 'mouse', isPrimary: true, button: 0 });
    const down = new PointerEvent('pointerdown', { ...common, buttons: 1 });
    canvas.dispatchEvent(down);
    canvas.dispatchEvent(new PointerEvent('pointerup', { ...common, buttons: 0 }));
    return down.timeStamp;
  };
  seen.clickAgain = () => {
    seen.clickedAt = click();
    seen.clickedOn = text.textContent;
  };
  new MutationObserver((changes, observer) => {
    if (text.textContent === seen.before) return;
    observer.disconnect();
    seen.next = text.textContent;
    if (asItComes) seen.clickAgain();
  }).observe(text, { childList: true, subtree: true, characterData: true });
  window.pressAfterAnswer = seen;
  click();
}

const seen = (page) =>
  page.evaluate(() => {
    const { before, next, clickedAt, clickedOn } = window.pressAfterAnswer;
    return { before, next, clickedAt, clickedOn };
  });

const kCases = [
  { what: 'a click made as the next statement is described answers it', asItComes: true },
  { what: 'a click made while the answer still sounds is no answer', asItComes: false },
];

for (const c of kCases) {
  test(c.what, async () => {
    const page = await session.browser.newPage();
    try {
      await page.setViewport({ width: 1024, height: 768 });
      await driver.setClock(page);
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(session.site.url);
      const bar = await driver.toStatementOne(page, new driver.Mouse(page), session.plan);
      const at = await driver.viewportPoint(page, bar.x, bar.y);
      await page.evaluate(clickAndWatch, at.x, at.y, c.asItComes);
      if (!c.asItComes) {
        const taken = async () => !(await driver.arrowAt(page, bar.x, bar.y));
        await driver.until('the first click to be taken', taken);
        await page.evaluate(() => window.pressAfterAnswer.clickAgain());
      }
      await driver.until('the second click', async () => (await seen(page)).clickedAt !== null);
      const beside = { x: bar.x + 8, y: bar.y };
      const to = await driver.viewportPoint(page, beside.x, beside.y);
      await page.mouse.move(to.x, to.y);
      const arrowBeside = () => driver.arrowAt(page, beside.x, beside.y);
      await driver.until('the arrow beside the bar', arrowBeside);
      const found = await seen(page);
      const shown = await page.$eval('#screen-text', (text) => text.textContent);
      assert.notStrictEqual(found.next, null, 'the next statement came');
      // What the page showed as the second click was made says whether the
      // program was waiting on the next statement then.
      if (found.clickedOn === found.next) {
        assert.notStrictEqual(shown, found.next, 'the second click answers the next statement');
        assert.notStrictEqual(shown, found.before);
      } else {
        assert.strictEqual(found.clickedOn, found.before, 'clicked on statement 1');
        assert.strictEqual(shown, found.next, 'the next statement waits');
      }
      assert.deepStrictEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}
