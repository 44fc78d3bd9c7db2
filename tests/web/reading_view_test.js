// The reading view: the screen's text and its choices as the page's own
// text and large buttons, the default on every phone; the switch between it
// and the picture; what assistive technology reads; Quit's question; its
// colours. Whole interviews by taps in it are reading_WINDOW_test.js.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const driver = require('./page_driver.js');
const reading = require('./reading.js');

const session = driver.openSession();

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kPhoneOnItsSide = { ...kPhone, width: 740, height: 360 };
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
      switches: ['view', 'language'].map((id) => ({
        ...box(document.getElementById(id)),
        text: parseFloat(getComputedStyle(document.getElementById(id)).fontSize),
      })),
      text: [...document.getElementById('screen-text').children].map((p) => ({
        size: parseFloat(getComputedStyle(p).fontSize),
        width: p.getBoundingClientRect().width,
      })),
      answers: [...document.querySelectorAll('#answers button')].map(box),
      apart: [...document.querySelectorAll('#apart button')].map(box),
      last: [...document.querySelectorAll('#choices button')].pop().textContent,
    };
  });
}

// How far apart two boxes are: the widest gap between them on either axis.
function gap(a, b) {
  return Math.max(b.top - a.bottom, a.top - b.bottom, b.left - a.right, a.left - b.right);
}

// Phones either way up; a touch screen where the picture's text would be
// under 12 px (less than 1.5 CSS pixels a page pixel); a mouse-driven window
// from 640 x 480 up keeps the picture, as does a 1024 x 768 touch screen.
const kViewports = [
  { viewport: { width: 320, height: 568, deviceScaleFactor: 2, hasTouch: true, isMobile: true }, reading: true },
  { viewport: kPhone, reading: true },
  { viewport: kPhoneOnItsSide, reading: true },
  { viewport: { width: 768, height: 1024, deviceScaleFactor: 2, hasTouch: true, isMobile: true }, reading: true },
  { viewport: { width: 959, height: 720, hasTouch: true }, reading: true },
  { viewport: { width: 960, height: 720, hasTouch: true }, reading: false },
  { viewport: { width: 1024, height: 768, hasTouch: true }, reading: false },
  { viewport: { width: 639, height: 480 }, reading: true },
  { viewport: { width: 640, height: 479 }, reading: true },
  { viewport: { width: 640, height: 480 }, reading: false },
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
    // For a finger each switch is a target of its own; for a mouse they
    // leave the picture 95 % of the window.
    for (const button of viewport.hasTouch ? shown.switches : []) {
      assert.ok(button.width >= 44 && button.height >= 44, `a switch ${JSON.stringify(button)} ${at}`);
      assert.strictEqual(button.text, 16, `a switch's text ${at}`);
    }
    if (!expected) {
      const limiting = Math.max(shown.picture.width / viewport.width, shown.picture.height / viewport.height);
      if (!viewport.hasTouch) assert.ok(limiting >= 0.95, `the picture fills ${limiting} ${at}`);
      for (const button of shown.switches) assert.ok(gap(button, shown.picture) >= 0, `the switches are off the picture ${at}`);
      await page.close();
      continue;
    }
    assert.strictEqual(shown.text.length, 3, at);
    for (const { size, width } of shown.text) {
      assert.ok(size >= 16, `text of ${size} px ${at}`);
      assert.ok(width <= 34 * size + 0.5, `lines ${width} px wide ${at}`);
    }
    const buttons = [...shown.switches, ...shown.answers, ...shown.apart];
    assert.strictEqual(buttons.length, 8, at);
    for (const [i, button] of buttons.entries()) {
      assert.ok(button.height >= 48, `button ${i} is ${button.height} px tall ${at}`);
      for (const other of buttons.slice(i + 1)) {
        assert.ok(gap(button, other) >= 8, `button ${i} is ${gap(button, other)} px from another ${at}`);
      }
    }
    // The answers span a narrow upright screen, less its margins (on its
    // side they stand beside the statement); "Back up" stands
    // well below them, and Quit on a row of its own below that, the last
    // choice.
    if (viewport.width < 640 && viewport.width < viewport.height) {
      for (const answer of shown.answers) assert.strictEqual(answer.width, viewport.width - 32, at);
    }
    const lowest = Math.max(...shown.answers.map((answer) => answer.bottom));
    const [backUp, quit] = shown.apart;
    assert.ok(backUp.top - lowest >= 32, `"Back up" ${backUp.top - lowest} px below the answers ${at}`);
    assert.ok(quit.top - backUp.bottom >= 24, `Quit ${quit.top - backUp.bottom} px below "Back up" ${at}`);
    assert.strictEqual(shown.last, 'Quit', `Quit the last choice ${at}`);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  }
});

// Each change the reading view goes through, as it happens: the number of
// the statement shown, the answers' boxes and whether each choice is
// unavailable.
function watchChanges() {
  window.changes = [];
  const look = () => {
    const heading = document.querySelector('#screen-text h1');
    window.changes.push({
      statement: heading ? parseInt(heading.textContent, 10) : null,
      answers: [...document.querySelectorAll('#answers button')].map((button) => {
        const { left, top, right, bottom } = button.getBoundingClientRect();
        return { left, top, right, bottom };
      }),
      unavailable: [...document.querySelectorAll('#choices button')].map(
        (button) => button.getAttribute('aria-disabled') === 'true',
      ),
    });
  };
  new MutationObserver(look).observe(document.getElementById('mirror'), {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
  });
}

test('while the program answers a tap its buttons stay put, unavailable, and the next come in place', async () => {
  const page = await openAt(kPhone);
  for (const caption of kToStatement2.slice(0, 4)) await reading.tap(page, caption);
  await reading.untilAvailable(page, 'Very true');
  const before = await layout(page);
  await page.evaluate(watchChanges);
  await reading.tapOn(page, '#choices button', 'Very true');
  await reading.untilAvailable(page, 'Back up');
  const after = await layout(page);
  assert.strictEqual(await reading.statement(page), 2);
  assert.deepStrictEqual(after.answers, before.answers, 'the answers stand where they stood');
  assert.deepStrictEqual(after.apart[1], before.apart[0], 'Quit stands where it stood');
  // From the tap until statement 2 takes taps: statement 1, its choices
  // unavailable (the chirp and its pause), then statement 2, its choices
  // unavailable until the last change; the answers never move.
  const changes = await page.evaluate(() => window.changes);
  const statements = changes.map((change) => change.statement);
  const first = statements.lastIndexOf(1);
  assert.ok(first >= 0 && statements.slice(0, first + 1).every((number) => number === 1), `${statements}`);
  assert.ok(statements.slice(first + 1).every((number) => number === 2), `${statements}`);
  changes.slice(0, -1).forEach((change, i) => {
    assert.ok(change.unavailable.every(Boolean), `change ${i} of ${changes.length}: ${JSON.stringify(change)}`);
  });
  assert.ok(changes[changes.length - 1].unavailable.every((off) => !off), 'statement 2 takes taps');
  const edges = before.answers.map(({ left, top, right, bottom }) => ({ left, top, right, bottom }));
  for (const change of changes) assert.deepStrictEqual(change.answers, edges, 'the answers stay put');
  // A tap while nothing is available does nothing.
  await reading.tap(page, 'Back up');
  await reading.tapOn(page, '#choices button', 'Quit');
  await reading.untilAvailable(page, 'Very true');
  assert.strictEqual(await reading.statement(page), 1);
  assert.strictEqual(await reading.question(page), null, 'Quit was not asked');
  await page.close();
});

test('the switch changes the view and the choice holds, until the page loads again', async () => {
  const page = await openAt({ width: 1366, height: 768 });
  await reading.untilAvailable(page, 'Fine!');
  assert.strictEqual(await page.$eval('#view', (button) => button.textContent), 'Show as text');
  await reading.switchView(page);
  assert.strictEqual(await page.$eval('#view', (button) => button.textContent), 'Show the picture');
  await driver.resize(page, { width: 1920, height: 937 });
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
  assert.deepStrictEqual(named('button'), ['Show the picture', 'Español', 'Fine!', 'Middling', 'Terrible!', 'Quit']);
  assert.deepStrictEqual(named('img', 'image'), [], 'no picture');
  assert.deepStrictEqual(named('heading'), ['Good morning!']);
  // The page itself (the first node) is named by its title.
  for (const line of await reading.paragraphs(page)) {
    const said = nodes.slice(1).filter((node) => node.name === line).length;
    assert.strictEqual(said, 1, `"${line}" is read ${said} times`);
  }
  // The focus on the new screen's heading does the announcing: nothing is
  // read as it changes.
  const live = await page.$$eval('[aria-live]', (all) => all.filter((element) => element.getClientRects().length > 0));
  assert.deepStrictEqual(live, []);
  // Enter on a choice: the focus goes to the next screen's heading, from
  // which Tab reaches its first choice.
  for (const caption of kToStatement2.slice(0, 4)) await reading.tap(page, caption);
  await reading.untilAvailable(page, 'Fairly true');
  await page.focus('#answers button:nth-child(2)');
  await page.keyboard.press('Enter');
  await reading.untilAvailable(page, 'Back up');
  const focused = () => page.evaluate(() => [document.activeElement.tagName, document.activeElement.textContent]);
  assert.deepStrictEqual(await focused(), ['H1', '2. I regularly set aside time to spend with my wife and children.']);
  await page.keyboard.press('Tab');
  assert.deepStrictEqual(await focused(), ['BUTTON', 'Very true']);
  await page.close();
});

test('Quit on the greeting asks, and "Stay" or Escape keeps the greeting', async () => {
  const page = await openAt(kPhone);
  await reading.tap(page, 'Quit');
  assert.strictEqual(await reading.question(page), 'Leave Pastorion?');
  await reading.answer(page, 'Stay');
  await reading.untilAvailable(page, 'Fine!');
  await reading.tap(page, 'Quit');
  await page.keyboard.press('Escape');
  await driver.until('the question gone', async () => (await reading.question(page)) === null);
  await reading.tap(page, 'Fine!');
  await reading.untilAvailable(page, 'Brother');
  await page.close();
});

// The contrast of two colours, as WCAG reckons it.
function contrast(a, b) {
  const luminance = ([r, g, b]) => {
    const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('light or dark as the system is, the reading view\'s text and buttons stand out at 4.5:1', async () => {
  for (const scheme of ['light', 'dark']) {
    const page = await session.browser.newPage();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.setViewport(kPhone);
    await driver.setClock(page);
    await page.goto(session.site.url);
    for (const caption of kToStatement2) await reading.tap(page, caption);
    await reading.untilAvailable(page, 'Back up');
    // Each text's colour, its background's (the nearest that is not
    // transparent) and, for a button, its border's; computed colours.
    const colours = await page.evaluate(() => {
      const rgb = (colour) => colour.match(/[\d.]+/g).map(Number);
      const opaque = (colour) => !/^rgba\(.*, 0\)$|^transparent$/.test(colour);
      const background = (element) => {
        for (let at = element; at !== null; at = at.parentElement) {
          const colour = getComputedStyle(at).backgroundColor;
          if (opaque(colour)) return rgb(colour);
        }
        return [255, 255, 255];
      };
      const page = background(document.body);
      const texts = [...document.getElementById('screen-text').children, ...document.querySelectorAll('button')]
        .filter((element) => element.getClientRects().length > 0);
      return {
        page,
        texts: texts.map((element) => ({
          what: element.textContent,
          text: rgb(getComputedStyle(element).color),
          behind: background(element),
          border: element.tagName === 'BUTTON' ? rgb(getComputedStyle(element).borderTopColor) : null,
        })),
      };
    });
    const pageLight = contrast(colours.page, [0, 0, 0]) > contrast(colours.page, [255, 255, 255]);
    assert.strictEqual(pageLight, scheme === 'light', `a ${scheme} page: ${colours.page}`);
    assert.strictEqual(colours.texts.length, 11, 'the title, the statement, its instruction and 8 buttons');
    for (const { what, text, behind, border } of colours.texts) {
      const ratio = contrast(text, behind);
      assert.ok(ratio >= 4.5, `"${what}" in ${scheme}: ${text} on ${behind} is ${ratio.toFixed(2)}:1`);
      if (border === null) continue;
      const edge = contrast(border, colours.page);
      const says = `the edge of "${what}" in ${scheme}: ${border} on ${colours.page} is ${edge.toFixed(2)}:1`;
      assert.ok(edge >= 4.5, says);
    }
    await page.close();
  }
});
