// The reading view as a minister on a phone takes it: taps on its buttons.
// Only DOM reads and pointer taps, which any engine's driver gives.
'use strict';
const { onStep, until } = require('./page_driver.js');

// The captions of the choices the program takes now.
function available(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#choices button')]
      .filter((button) => button.getAttribute('aria-disabled') !== 'true')
      .map((button) => button.textContent),
  );
}

function paragraphs(page) {
  return page.evaluate(() => [...document.querySelectorAll('#screen-text p')].map((p) => p.textContent));
}

// The number of the statement on the screen, or null.
async function statement(page) {
  const numbered = (await paragraphs(page)).find((text) => /^\d+\. /.test(text));
  return numbered === undefined ? null : parseInt(numbered, 10);
}

function inReadingView(page) {
  return page.evaluate(() => document.documentElement.classList.contains('reading'));
}

async function untilAvailable(page, caption) {
  await until(`"${caption}" to be available`, async () => (await available(page)).includes(caption));
}

// A finger on the middle of the element `selector` picks (scrolled into
// view first, as a finger would scroll to it).
async function tapOn(page, selector, caption) {
  const at = await page.evaluate(
    (selector, caption) => {
      const element = [...document.querySelectorAll(selector)].find(
        (candidate) => caption === undefined || candidate.textContent === caption,
      );
      element.scrollIntoView({ block: 'center' });
      const box = element.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    },
    selector,
    caption,
  );
  await page.touchscreen.tap(at.x, at.y);
}

// Taps the choice and waits until the program has taken it.
async function tap(page, caption) {
  await untilAvailable(page, caption);
  await tapOn(page, '#choices button', caption);
  await until(`"${caption}" to be taken`, async () => (await available(page)).length === 0);
}

// Taps the view switch and waits until the other view shows.
async function switchView(page) {
  const reading = await inReadingView(page);
  await tapOn(page, '#view');
  await until('the other view', async () => (await inReadingView(page)) !== reading);
}

// Taps the planned choices in order; `before(click, index)` runs once each
// choice is available, before its tap. A step that fails says which click.
async function tapThrough(page, plan, before = async () => {}) {
  for (const [index, click] of plan.clicks.entries()) {
    await onStep(plan, index, async () => {
      await untilAvailable(page, click.caption);
      await before(click, index);
      await tap(page, click.caption);
    });
  }
}

module.exports = {
  available,
  inReadingView,
  paragraphs,
  statement,
  switchView,
  tap,
  tapOn,
  tapThrough,
  untilAvailable,
};
