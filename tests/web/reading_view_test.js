// The reading view: the screen's text and its choices as the page's own
// text and large buttons, the default on every phone; the switch between it
// and the picture; a whole interview by taps in it.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const driver = require('./page_driver.js');
const reading = require('./reading.js');

const session = driver.openSession();

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kPhoneOnItsSide = { ...kPhone, width: 740, height: 360 };
const kAnswers = ['Very true', 'Fairly true', 'Not so true', 'Not true at all'];
// From the greeting to statement 2, whose screen has every kind of button.
const kToStatement2 = ['Fine!', 'Brother', 'Continue', 'Continue', 'Very true'];

async function openAt(viewport) {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  await driver.setClock(page);
  await page.evaluateOnNewDocument(() => {
    window.printed = [];
    window.print = () => window.printed.push(document.getElementById('printout').textContent);
  });
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(session.site.url);
  return page;
}

// What the view shows: its kind, what overflows, the picture's box, the
// text's sizes and every button's box (CSS pixels).
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    return {
      reading: document.documentElement.classList.contains('reading'),
      overflow: document.documentElement.scrollWidth - window.innerWidth,
      picture: box(document.getElementById('screen')),
      view: box(document.getElementById('view')),
      text: [...document.querySelectorAll('#screen-text p')].map((p) => ({
        size: parseFloat(getComputedStyle(p).fontSize),
        width: p.getBoundingClientRect().width,
      })),
      answers: [...document.querySelectorAll('#answers button')].map(box),
      apart: [...document.querySelectorAll('#apart button')].map(box),
    };
  });
}

// How far apart two boxes are: the widest gap between them on either axis.
function gap(a, b) {
  return Math.max(b.top - a.bottom, a.top - b.bottom, b.left - a.right, a.left - b.right);
}

const kViewports = [
  { viewport: { width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true, isMobile: true }, reading: true },
  { viewport: kPhone, reading: true },
  { viewport: kPhoneOnItsSide, reading: true },
  { viewport: { width: 768, height: 1024, deviceScaleFactor: 2, hasTouch: true, isMobile: true }, reading: false },
  { viewport: { width: 1366, height: 768 }, reading: false },
  { viewport: { width: 1920, height: 937 }, reading: false },
  { viewport: { width: 3840, height: 2160 }, reading: false },
];

test('each window gets its view: large type and buttons on phones, the picture filling the rest', async () => {
  for (const { viewport, reading: expected } of kViewports) {
    const page = await openAt(viewport);
    const at = `at ${viewport.width} x ${viewport.height}`;
    for (const caption of expected ? kToStatement2 : []) await reading.tap(page, caption);
    await reading.untilAvailable(page, 'Quit');
    const shown = await layout(page);
    assert.strictEqual(shown.reading, expected, `the reading view ${at}`);
    assert.ok(shown.overflow <= 0, `nothing overflows ${at} (${shown.overflow} px)`);
    if (!expected) {
      const limiting = Math.max(shown.picture.width / viewport.width, shown.picture.height / viewport.height);
      assert.ok(limiting >= 0.95, `the picture fills ${limiting} ${at}`);
      assert.ok(gap(shown.view, shown.picture) >= 0, `the switch is off the picture ${at}`);
      await page.close();
      continue;
    }
    assert.strictEqual(shown.text.length, 3, at);
    for (const { size, width } of shown.text) {
      assert.ok(size >= 16, `text of ${size} px ${at}`);
      assert.ok(width <= 34 * size + 0.5, `lines ${width} px wide ${at}`);
    }
    const buttons = [shown.view, ...shown.answers, ...shown.apart];
    assert.strictEqual(buttons.length, 7, at);
    for (const [i, button] of buttons.entries()) {
      assert.ok(button.height >= 48, `button ${i} is ${button.height} px tall ${at}`);
      for (const other of buttons.slice(i + 1)) {
        assert.ok(gap(button, other) >= 8, `button ${i} is ${gap(button, other)} px from another ${at}`);
      }
    }
    // The answers span a narrow screen, less its margins; "Back up" and
    // "Quit" stand well below them.
    if (viewport.width < 640) {
      for (const answer of shown.answers) assert.strictEqual(answer.width, viewport.width - 32, at);
    }
    const lowest = Math.max(...shown.answers.map((answer) => answer.bottom));
    for (const apart of shown.apart) assert.ok(apart.top - lowest >= 32, `"Back up" and "Quit" apart ${at}`);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  }
});

test('while the program answers a tap its buttons stay put, unavailable, and the next come in place', async () => {
  const page = await openAt(kPhone);
  for (const caption of kToStatement2.slice(0, 4)) await reading.tap(page, caption);
  await reading.untilAvailable(page, 'Very true');
  const before = await layout(page);
  await reading.tapOn(page, '#choices button', 'Very true');
  const withdrawn = await page.evaluate(() =>
    [...document.querySelectorAll('#choices button')].map((button) => button.getAttribute('aria-disabled')),
  );
  assert.deepStrictEqual(withdrawn, ['true', 'true', 'true', 'true', 'true']);
  // The chirp and its pause: the first statement stays, its buttons with it.
  await new Promise((resolve) => setTimeout(resolve, 200));
  assert.strictEqual(await reading.statement(page), 1);
  assert.deepStrictEqual((await layout(page)).answers, before.answers);
  await reading.untilAvailable(page, 'Back up');
  const after = await layout(page);
  assert.strictEqual(await reading.statement(page), 2);
  assert.deepStrictEqual(after.answers, before.answers, 'the answers stand where they stood');
  assert.deepStrictEqual(after.apart[1], before.apart[0], 'Quit stands where it stood');
  // A tap while nothing is available does nothing.
  await reading.tap(page, 'Back up');
  await reading.tapOn(page, '#choices button', 'Quit');
  await reading.untilAvailable(page, 'Very true');
  assert.strictEqual(await reading.statement(page), 1);
  await page.close();
});

test('the switch changes the view and the choice holds, until the page loads again', async () => {
  const page = await openAt({ width: 1366, height: 768 });
  await reading.untilAvailable(page, 'Fine!');
  assert.strictEqual(await page.$eval('#view', (button) => button.textContent), 'Show as text');
  await reading.switchView(page);
  assert.strictEqual(await page.$eval('#view', (button) => button.textContent), 'Show the picture');
  await page.setViewport({ width: 1920, height: 937 });
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.strictEqual(await reading.inReadingView(page), true, 'a larger window keeps the choice');
  await page.reload();
  await reading.untilAvailable(page, 'Fine!');
  assert.strictEqual(await reading.inReadingView(page), false, 'a new page starts from the default');
  await page.close();
});

test('in the reading view what is shown is what assistive technology reads, once', async () => {
  const page = await openAt(kPhone);
  await reading.untilAvailable(page, 'Fine!');
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  const named = (...roles) => nodes.filter((node) => roles.includes(node.role)).map((node) => node.name);
  assert.deepStrictEqual(named('button'), ['Show the picture', 'Fine!', 'Middling', 'Terrible!', 'Quit']);
  assert.deepStrictEqual(named('img', 'image'), [], 'no picture');
  // The page itself (the first node) is named by its title.
  for (const line of await reading.paragraphs(page)) {
    const said = nodes.slice(1).filter((node) => node.name === line).length;
    assert.strictEqual(said, 1, `"${line}" is read ${said} times`);
  }
  assert.strictEqual(await page.$eval('#screen-text', (box) => box.getAttribute('aria-live')), 'polite');
  // The keyboard's focus goes on to the same caption on the next screen.
  for (const caption of kToStatement2.slice(0, 4)) await reading.tap(page, caption);
  await reading.untilAvailable(page, 'Fairly true');
  await page.focus('#answers button:nth-child(2)');
  await page.keyboard.press('Enter');
  await reading.untilAvailable(page, 'Back up');
  assert.strictEqual(await page.evaluate(() => document.activeElement.textContent), 'Fairly true');
  await page.close();
});

test('a whole interview by taps in the reading view, turned and switched on the way', async () => {
  const { plan } = session;
  const page = await openAt(kPhone);
  let turned = false;
  let switched = false;
  await reading.tapThrough(page, plan, async (click) => {
    const number = await reading.statement(page);
    const choices = await reading.available(page);
    if (number === 30 && !turned) {
      // Turning the phone round keeps the place and the view.
      turned = true;
      await page.setViewport(kPhoneOnItsSide);
      await new Promise((resolve) => setTimeout(resolve, 100));
      assert.strictEqual(await reading.inReadingView(page), true);
      assert.strictEqual(await reading.statement(page), 30);
      await page.setViewport(kPhone);
      assert.deepStrictEqual(await reading.available(page), choices);
    }
    if (number === 50 && !switched) {
      // To the picture and back: the interview waits where it was, and the
      // minister's choice of view outlasts a turn of the phone.
      switched = true;
      await reading.switchView(page);
      const picture = (await layout(page)).picture;
      assert.strictEqual(picture.width, 360, 'the picture spans the phone');
      await page.setViewport(kPhoneOnItsSide);
      await new Promise((resolve) => setTimeout(resolve, 100));
      assert.strictEqual(await reading.inReadingView(page), false, 'the chosen picture stays');
      await page.setViewport(kPhone);
      await reading.switchView(page);
      assert.strictEqual(await reading.statement(page), 50);
      assert.deepStrictEqual(await reading.available(page), choices);
    }
    if (click.screen === 'diagnosis_s1' && click.caption !== 'Quit') {
      assert.deepStrictEqual(choices, [...plan.shortlist, 'Quit'], 'the six areas in order');
    }
  });
  assert.ok(turned && switched);

  const closing = await driver.until('the closing notice', async () => {
    const lines = await reading.paragraphs(page);
    return lines.some((line) => line.includes('God bless you')) ? lines : null;
  });
  assert.ok(closing.length > 0);
  const printed = await page.evaluate(() => window.printed);
  assert.deepStrictEqual(printed, [driver.pageText(plan.printout)], 'the printer\'s lines, byte for byte');
  assert.strictEqual(printed[0].match(/\n/g).length, 19, 'the 19 lines of the page');

  // Start again: a large target, and the greeting's choices come back.
  const again = await page.$eval('#again a', (link) => link.getBoundingClientRect().height);
  assert.ok(again >= 48, `"Start again" is ${again} px tall`);
  await reading.tapOn(page, '#again a');
  await reading.untilAvailable(page, 'Fine!');
  assert.deepStrictEqual(page.errors, []);
  await page.close();
});
