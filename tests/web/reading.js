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
  return page.evaluate(() => [...document.getElementById('screen-text').children].map((p) => p.textContent));
}

// The number of the statement on the screen, or null.
async function statement(page) {
  const numbered = (await paragraphs(page)).find((text) => /^\d+\. /.test(text));
  return numbered === undefined ? null : parseInt(numbered, 10);
}

function inReadingView(page) {
  return page.evaluate(() => document.documentElement.classList.contains('reading'));
}

// The screen's paragraphs and its choices, each marked where it takes no
// tap: what a failed wait says it saw.
function shown(page) {
  return page.evaluate(() => ({
    text: [...document.getElementById('screen-text').children].map((p) => p.textContent),
    choices: [...document.querySelectorAll('#choices button')].map(
      (button) => button.textContent + (button.getAttribute('aria-disabled') === 'true' ? ' (unavailable)' : ''),
    ),
  }));
}

async function untilAvailable(page, caption) {
  try {
    await until(`"${caption}" to be available`, async () => (await available(page)).includes(caption));
  } catch (error) {
    error.message += `; the page shows ${JSON.stringify(await shown(page))}`;
    throw error;
  }
}

// A finger on the middle of the element `selector` picks (scrolled into
// view first where it is not, as a finger would scroll to it).
async function tapOn(page, selector, caption) {
  const at = await page.evaluate(
    (selector, caption) => {
      const element = [...document.querySelectorAll(selector)].find(
        (candidate) => caption === undefined || candidate.textContent === caption,
      );
      element.scrollIntoView({ block: 'nearest' });
      const box = element.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    },
    selector,
    caption,
  );
  await page.touchscreen.tap(at.x, at.y);
}

// The question Quit asks in the reading view, while it is open; else null.
function question(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('question');
    return dialog.open ? document.getElementById('question-text').textContent : null;
  });
}

// Taps the choice and waits until the program has taken it; in the reading
// view Quit is taken when it asks.
async function tap(page, caption) {
  await untilAvailable(page, caption);
  const asks = caption === 'Quit' && (await inReadingView(page));
  await tapOn(page, '#choices button', caption);
  if (asks) await until('the question before Quit', async () => (await question(page)) !== null);
  else await until(`"${caption}" to be taken`, async () => (await available(page)).length === 0);
}

// Taps "Leave" or "Stay" on the question Quit asks once it takes a tap, and
// waits until it has gone: with "Stay" back to the screen's choices, with
// "Leave" to the program taking its Quit.
async function answer(page, caption) {
  await until(`"${caption}" to be available`, () =>
    page.evaluate(
      (caption) =>
        document.getElementById('question').open &&
        [...document.querySelectorAll('#question button')].some(
          (button) => button.textContent === caption && button.getAttribute('aria-disabled') === 'false',
        ),
      caption,
    ),
  );
  await tapOn(page, '#question button', caption);
  await until(`"${caption}" to be taken`, async () => (await question(page)) === null);
  if (caption === 'Leave') await until('Quit to be taken', async () => (await available(page)).length === 0);
}

// Taps the view switch and waits until the other view shows.
async function switchView(page) {
  const reading = await inReadingView(page);
  await tapOn(page, '#view');
  await until('the other view', async () => (await inReadingView(page)) !== reading);
}

// Taps the planned choices in order (the first `count` of them), and
// "Leave" after Quit; `before(click, index)` runs once each choice is
// available, before its tap. A step that fails says which click.
async function tapThrough(page, plan, before = async () => {}, count = plan.clicks.length) {
  for (const [index, click] of plan.clicks.slice(0, count).entries()) {
    await onStep(plan, index, async () => {
      await untilAvailable(page, click.caption);
      await before(click, index);
      await tap(page, click.caption);
      if (click.caption === 'Quit') await answer(page, 'Leave');
    });
  }
}

module.exports = {
  answer,
  available,
  inReadingView,
  paragraphs,
  question,
  statement,
  switchView,
  tap,
  tapOn,
  tapThrough,
  untilAvailable,
};
