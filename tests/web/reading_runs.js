// The whole planned interview by taps in the reading view, in chromium, at
// each window of a table: every screen checked as its choices become
// available (reading_checks.js), the six areas in order, the printer's
// lines, Quit asking before it leaves. Each run is a test file of its own
// (reading_WINDOW_test.js), within its own time.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const { launch, serve } = require('./browser.js');
const driver = require('./page_driver.js');
const reading = require('./reading.js');
const { ScreenChecks } = require('./reading_checks.js');

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kPhoneOnItsSide = { ...kPhone, width: 740, height: 360 };
const kRuns = {
  '360x740': { viewport: kPhone, turnAndSwitch: true, quitAt: 13 },
  '390x844': { viewport: { ...kPhone, width: 390, height: 844 }, accessibility: true },
  '320x568': {
    viewport: { ...kPhone, width: 320, height: 568, deviceScaleFactor: 2 },
    checks: { answersInView: true },
  },
  '740x360': { viewport: kPhoneOnItsSide, checks: { whole: true } },
  '768x1024': { viewport: { width: 768, height: 1024, deviceScaleFactor: 2, hasTouch: true } },
  // The browser's text at 200 %: the answers may move, and keep off the
  // statement.
  '360x740_large_text': { viewport: kPhone, fontSize: 32, checks: { answersStay: false } },
};
const kAnswersLost = 'Leave Pastorion? Your answers will be lost.';
const kResultsLost = 'Leave Pastorion? Your results will be lost.';
const kRunMs = 280000;

// The name of the choices' group at each planned click: the opening
// dialogue's two questions and its two steps on, the 100 statements, the
// diagnosis, the advice page, the print confirmation, the diagnosis again.
function expectedGroup(index) {
  if (index <= 1) return 'Your answer';
  if (index <= 3) return 'Next step';
  if (index <= 103) return 'Your answer';
  return ['Areas', 'Advice page', 'Printing', 'Areas'][index - 104];
}

// What assistive technology is told: a heading (the screen's first
// paragraph after the title) with the focus, and the choices' group named.
async function checkTree(page, index, where) {
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children || []) walk(child);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  const headings = nodes.filter((node) => node.role === 'heading');
  assert.strictEqual(headings.length, 1, `${where}: one heading`);
  assert.strictEqual(headings[0].focused, true, `${where}: the focus on the heading`);
  assert.strictEqual(headings[0].name, await page.$eval('#screen-text h1', (h) => h.textContent), where);
  const groups = nodes.filter((node) => node.role === 'group').map((node) => node.name);
  assert.deepStrictEqual(groups, [expectedGroup(index)], `${where}: the choices' group`);
}

function box(page, selector, caption) {
  return page.evaluate(
    (selector, caption) => {
      const element = [...document.querySelectorAll(selector)].find((found) => found.textContent === caption);
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    },
    selector,
    caption,
  );
}

// Quit asks; "Stay" stands where Quit was and keeps the statement, its
// choices and the focus; a double tap on Quit leaves nothing.
async function quitAndStay(page, number) {
  const quit = await box(page, '#choices button', 'Quit');
  const focus = () => page.evaluate(() => [document.activeElement.tagName, document.activeElement.textContent]);
  const focusedBefore = await focus();
  await reading.tap(page, 'Quit');
  assert.strictEqual(await reading.question(page), kAnswersLost);
  const stay = await box(page, '#question button', 'Stay');
  for (const edge of Object.keys(quit)) {
    assert.ok(Math.abs(stay[edge] - quit[edge]) <= 1, `"Stay" where Quit was: ${JSON.stringify({ stay, quit })}`);
  }
  const focused = await page.evaluate(() => document.activeElement.id);
  assert.strictEqual(focused, 'question-text', 'the focus on the question');
  await reading.answer(page, 'Stay');
  assert.strictEqual(await reading.statement(page), number);
  await reading.untilAvailable(page, 'Very true');
  assert.deepStrictEqual(await focus(), focusedBefore, 'the focus where it was');

  // The second tap lands on "Stay", which takes no tap yet, or stays.
  await reading.tapOn(page, '#choices button', 'Quit');
  await reading.tapOn(page, '#choices button', 'Quit');
  const asking = await driver.until('the question, or the statement again', () =>
    page.evaluate(() => {
      const open = document.getElementById('question').open;
      const ready = (selector) => document.querySelector(selector).getAttribute('aria-disabled') === 'false';
      if (open && ready('#stay')) return 'asking';
      return !open && ready('#choices button') ? 'stayed' : null;
    }),
  );
  if (asking === 'asking') await reading.answer(page, 'Stay');
  assert.strictEqual(await reading.statement(page), number, 'a double tap on Quit stays');
  await reading.untilAvailable(page, 'Very true');
}

function registerRun(name) {
  const run = kRuns[name];
  const session = {};
  test.before(async () => {
    session.plan = driver.loadPlan();
    session.site = await serve(driver.pageDir());
    session.browser = await launch([], { fontSize: run.fontSize });
  });
  test.after(async () => {
    if (session.browser) await session.browser.close();
    if (session.site) session.site.close();
  });

  const { width, height } = run.viewport;
  const size = run.fontSize === undefined ? '' : ` with ${run.fontSize} px text`;
  const title = `a whole interview by taps in the reading view at ${width} x ${height}${size}`;
  test(title, { timeout: kRunMs }, async () => {
    const { plan } = session;
    const page = await session.browser.newPage();
    await page.setViewport(run.viewport);
    await driver.setClock(page);
    await page.evaluateOnNewDocument(() => {
      window.printed = [];
      window.print = () => window.printed.push(document.getElementById('printout').textContent);
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(session.site.url);
    assert.strictEqual(await reading.inReadingView(page), true, 'the reading view');
    const text = await page.evaluate(() => getComputedStyle(document.documentElement).fontSize);
    assert.strictEqual(text, `${run.fontSize || 16}px`, 'the browser\'s text size');

    const checks = new ScreenChecks(run.checks);
    let turned = false;
    let switched = false;
    let asked = false;
    const last = plan.clicks.length - 1;
    await reading.tapThrough(page, plan, async (click, index) => {
      await checks.check(page, 'the screen');
      if (run.accessibility) await checkTree(page, index, 'the tree');
      const number = await reading.statement(page);
      const choices = await reading.available(page);
      if (run.quitAt === number && !asked) {
        asked = true;
        await quitAndStay(page, number);
      }
      if (run.turnAndSwitch && number === 30 && !turned) {
        // Turning the phone round keeps the place and the view.
        turned = true;
        await driver.resize(page, kPhoneOnItsSide);
        assert.strictEqual(await reading.inReadingView(page), true);
        assert.strictEqual(await reading.statement(page), 30);
        await driver.resize(page, kPhone);
        assert.deepStrictEqual(await reading.available(page), choices);
      }
      if (run.turnAndSwitch && number === 50 && !switched) {
        // To the picture and back: the interview waits where it was, and the
        // minister's choice of view outlasts a turn of the phone.
        switched = true;
        const instruction = async () => (await reading.paragraphs(page)).at(-1);
        assert.strictEqual(await instruction(), 'Choose the answer that fits best.');
        await reading.switchView(page);
        const picture = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().width);
        assert.strictEqual(picture, 360, 'the picture spans the phone');
        // Beside the picture the screen reader's mirror has the program's words.
        assert.strictEqual(await instruction(), 'Please click on the bar that reflects your choice.');
        await driver.resize(page, kPhoneOnItsSide);
        assert.strictEqual(await reading.inReadingView(page), false, 'the chosen picture stays');
        await driver.resize(page, kPhone);
        await reading.switchView(page);
        assert.strictEqual(await instruction(), 'Choose the answer that fits best.');
        assert.strictEqual(await reading.statement(page), 50);
        assert.deepStrictEqual(await reading.available(page), choices);
      }
      if (click.screen === 'diagnosis_s1') {
        assert.deepStrictEqual(choices, [...plan.shortlist, 'Quit'], 'the six areas in order');
      }
    }, last);
    assert.ok(!run.turnAndSwitch || (turned && switched));
    assert.ok(run.quitAt === undefined || asked);
    // The plan ends on Quit at the diagnosis: it asks of the results.
    await driver.onStep(plan, last, async () => {
      await reading.untilAvailable(page, 'Quit');
      await checks.check(page, 'the screen');
      if (run.accessibility) await checkTree(page, last, 'the tree');
      await reading.tap(page, 'Quit');
      assert.strictEqual(await reading.question(page), kResultsLost);
      await reading.answer(page, 'Leave');
    });

    await driver.until('the closing notice', async () =>
      (await reading.paragraphs(page)).some((line) => line.includes('God bless you')),
    );
    const printed = await page.evaluate(() => window.printed);
    assert.deepStrictEqual(printed, [driver.pageText(plan.printout)], 'the printer\'s lines, byte for byte');
    assert.strictEqual(printed[0].match(/\n/g).length, 19, 'the 19 lines of the page');

    // Start again: a large target, and the greeting's choices come back.
    const again = await page.$eval('#again a', (link) => link.getBoundingClientRect().height);
    assert.ok(again >= 48, `"Start again" is ${again} px tall`);
    await reading.tapOn(page, '#again a');
    await reading.untilAvailable(page, 'Fine!');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });
}

module.exports = { registerRun };
