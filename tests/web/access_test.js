// The page for a keyboard and a screen reader: the mirror of the screen
// beside the canvas, its new text announced once a screen waits, its choices
// real buttons that move the program's pointer and click.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const driver = require('./page_driver.js');

const session = driver.openSession();

async function openPage() {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await driver.setClock(page);
  await page.goto(session.site.url);
  return page;
}

// The choices the program takes now: while it answers one, its buttons stand
// unavailable.
const captions = (page) =>
  page.$$eval('#choices button:not([aria-disabled="true"])', (buttons) =>
    buttons.map((button) => button.textContent),
  );
const focused = (page) =>
  page.evaluate(() =>
    document.activeElement.closest('#choices') ? document.activeElement.textContent : null,
  );
const paragraphs = (page, box) =>
  page.$eval(box, (element) => [...element.children].map((p) => p.textContent));

async function untilChoices(page, expected) {
  await driver.until(`the buttons ${expected.join(', ')}`, async () => {
    return JSON.stringify(await captions(page)) === JSON.stringify(expected);
  });
}

// Tab until the button of that caption has the focus, Enter, and wait until
// the program has taken it (its choices are withdrawn while it answers).
async function choose(page, caption) {
  await driver.until('buttons to choose from', async () => (await captions(page)).length > 0);
  for (let tabs = 0; (await focused(page)) !== caption; ++tabs) {
    assert.ok(tabs < 12, `no button "${caption}" among ${await captions(page)}`);
    await page.keyboard.press('Tab');
  }
  await page.keyboard.press('Enter');
  await driver.until(`"${caption}" to be taken`, async () => (await captions(page)).length === 0);
}

const kAnswers = ['Very true', 'Fairly true', 'Not so true', 'Not true at all'];

test('the greeting holds its text and its buttons by name for assistive technology', async () => {
  const page = await openPage();
  await untilChoices(page, ['Fine!', 'Middling', 'Terrible!', 'Quit']);
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  const named = (...roles) =>
    nodes.filter((node) => roles.includes(node.role)).map((node) => node.name);
  assert.deepStrictEqual(named('button'), ['Show as text', 'Español', 'Fine!', 'Middling', 'Terrible!', 'Quit']);
  const said = nodes.map((node) => node.name || '');
  for (const line of ['Good morning!', "How's the ministry treating you this morning?"]) {
    assert.ok(said.includes(line), `the tree says "${line}"`);
  }
  // The canvas is a picture with a name; chromium calls the role "image".
  assert.deepStrictEqual(named('img', 'image'), [await page.$eval('canvas', (c) => c.ariaLabel)]);
  await page.close();
});

test('a statement is announced whole, and a button of the mirror answers it', async () => {
  const page = await openPage();
  for (const caption of ['Fine!', 'Brother', 'Continue', 'Continue']) await choose(page, caption);
  await untilChoices(page, [...kAnswers, 'Quit']);
  // Activating a button clicks there: statement 1 is answered.
  await page.$$eval('#choices button', (buttons) => buttons[0].click());
  await untilChoices(page, [...kAnswers, 'Back up', 'Quit']);
  assert.deepStrictEqual(await paragraphs(page, '#announcement'), [
    '2. I regularly set aside time to spend with my wife and children.',
  ]);
  // Back to statement 1: what is new is the statement alone, its broken
  // word whole.
  await choose(page, 'Back up');
  await untilChoices(page, [...kAnswers, 'Quit']);
  assert.deepStrictEqual(await paragraphs(page, '#announcement'), [
    '1. Church leaders have overridden or cancelled my instructions.',
  ]);
  await page.close();
});

test('a whole interview by keyboard reaches the mouse run\'s diagnosis and ends in text', async () => {
  const page = await openPage();
  const diagnosis = session.plan.clicks.findIndex((click) => click.screen === 'diagnosis_s1');
  for (const click of session.plan.clicks.slice(0, diagnosis)) await choose(page, click.caption);
  await untilChoices(page, [...session.plan.shortlist, 'Quit']);
  // The focus came back to the first button, and the arrow with it, on the
  // centre the C++ hosts point at (the planned click).
  const first = session.plan.clicks[diagnosis];
  await driver.until('the arrow on the first area', () => driver.arrowAt(page, first.x, first.y));
  await driver.expectGolden(session.browser, page, 'diagnosis_s1', { x: first.x, y: first.y });
  await choose(page, 'Quit');
  await driver.until('the closing notice in the mirror', async () =>
    (await paragraphs(page, '#screen-text')).some((line) => line.includes('God bless you')),
  );
  assert.deepStrictEqual(await captions(page), []);
  await page.close();
});
