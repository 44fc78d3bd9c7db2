// A tap meant for the last screen never answers this one: a new screen's
// choices take no tap for 300 ms from the frame that first shows them (the
// page marks that frame "choices shown"), and a tap taken withdraws them at
// once. Each tap is timed by the page's own clock (its event's time) against
// that mark; a trial the machine was too slow to time as planned is made
// again on the next statement.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const driver = require('./page_driver.js');
const reading = require('./reading.js');

const session = driver.openSession();
const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kGuardMs = 300;
const kTrials = 5;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the page hands the program: each press it takes (events of four
// numbers, kind first, 1 a press), and each tap on a choice with the
// presses taken before it.
function watchTaps() {
  window.presses = [];
  window.taps = [];
  let made;
  Object.defineProperty(window, 'Pastorion', {
    configurable: true,
    get: () => made,
    set(make) {
      made = (settings) => {
        const take = settings.page.takeEvents;
        settings.page.takeEvents = function (maxEvents) {
          const events = take.call(this, maxEvents);
          // Five numbers an event (src/host/web/page_bridge.cpp): kind, x, y,
          // button, time; kind 1 is a press.
          for (let i = 0; i < events.length; i += 5) if (events[i] === 1) window.presses.push(performance.now());
          return events;
        };
        return make(settings);
      };
    },
  });
  document.addEventListener(
    'click',
    (event) => {
      if (event.target.closest('#choices')) window.taps.push({ at: event.timeStamp, before: window.presses.length });
    },
    true,
  );
}

async function openAtStatement() {
  const page = await session.browser.newPage();
  await page.setViewport(kPhone);
  await driver.setClock(page);
  await page.evaluateOnNewDocument(watchTaps);
  await page.goto(session.site.url);
  for (const caption of ['Fine!', 'Brother', 'Continue', 'Continue']) await reading.tap(page, caption);
  await reading.untilAvailable(page, 'Very true');
  return page;
}

// The time of the next "choices shown" mark after `after`, on the page's
// clock.
function nextMark(page, after) {
  return page.evaluate(
    (after) =>
      new Promise((resolve) => {
        const find = () => performance.getEntriesByName('choices shown').find((mark) => mark.startTime > after);
        const found = find();
        if (found) return resolve(found.startTime);
        const observer = new PerformanceObserver(() => {
          const mark = find();
          if (!mark) return;
          observer.disconnect();
          resolve(mark.startTime);
        });
        observer.observe({ type: 'mark' });
      }),
    after,
  );
}

const lastMark = (page) =>
  page.evaluate(() => Math.max(0, ...performance.getEntriesByName('choices shown').map((mark) => mark.startTime)));

// A tap on "Very true" once the page's clock shows `time`.
async function tapAt(page, time) {
  const now = await page.evaluate(() => performance.now());
  await sleep(time - now);
  await reading.tapOn(page, '#choices button', 'Very true');
}

// Each tap since `from` (an index of window.taps): when, from `mark`, and
// whether the program took a press for it.
async function tapsSince(page, from, mark) {
  const { taps, presses } = await page.evaluate(() => ({ taps: window.taps, presses: window.presses.length }));
  return taps.slice(from).map((tap, i, mine) => ({
    after: Math.round(tap.at - mark),
    taken: (i + 1 < mine.length ? mine[i + 1].before : presses) - tap.before,
  }));
}

async function statementTaking(page, number) {
  const shown = await driver.until(`statement ${number} taking taps`, async () => {
    const now = await reading.statement(page);
    return now >= number && (await reading.available(page)).includes('Very true') && now;
  });
  assert.strictEqual(shown, number, `statement ${shown} instead of ${number}`);
}

test('taps 0, 150 and 250 ms after the choices show are not taken; at 400 ms and 1000 ms, once each', async () => {
  const page = await openAtStatement();
  const timed = [];
  for (let trial = 0; trial < kTrials; ++trial) {
    // A tap on this statement brings the next, whose frame is waited for;
    // the tap at 400 ms answers that, and the one at 1000 ms the one after.
    const number = await reading.statement(page);
    const from = await page.evaluate(() => window.taps.length);
    const before = await lastMark(page);
    await reading.tapOn(page, '#choices button', 'Very true');
    const shown = await nextMark(page, before);
    for (const after of [0, 150, 250, 400]) await tapAt(page, shown + after);
    await statementTaking(page, number + 2);
    const next = await lastMark(page);
    await tapAt(page, next + 1000);
    await statementTaking(page, number + 3);
    const [answer, ...onNew] = (await tapsSince(page, from, shown)).slice(0, 5);
    const later = await tapsSince(page, from + 5, next);
    assert.strictEqual(answer.taken, 1, 'the tap that brought the statement');
    timed.push(JSON.stringify([...onNew, ...later]));
    // Planned too early, a tap must have come within the guard to count.
    if (onNew.slice(0, 3).some((tap) => tap.after >= kGuardMs)) continue;
    assert.deepStrictEqual(onNew.map((tap) => tap.taken), [0, 0, 0, 1], `taps after the frame: ${timed.at(-1)}`);
    assert.deepStrictEqual(later.map((tap) => tap.taken), [1], `a tap 1000 ms after the frame: ${timed.at(-1)}`);
    await page.close();
    return;
  }
  assert.fail(`no trial tapped within 300 ms of the frame as planned: ${timed.join('; ')}`);
});

test('two taps at the same place 700 ms apart answer one statement', async () => {
  const page = await openAtStatement();
  const timed = [];
  for (let trial = 0; trial < kTrials; ++trial) {
    const number = await reading.statement(page);
    const from = await page.evaluate(() => window.taps.length);
    const before = await lastMark(page);
    await reading.tapOn(page, '#choices button', 'Very true');
    const first = await page.evaluate((from) => window.taps[from].at, from);
    await tapAt(page, first + 700);
    await statementTaking(page, number + 1);
    const shown = await nextMark(page, before);
    const [one, two] = await tapsSince(page, from, first);
    timed.push(`the second ${two.after} ms after the first, ${Math.round(shown - first)} ms after the frame`);
    // The second tap counts only once the next statement has taken taps for
    // a while: a machine that slow has not tested anything.
    if (first + two.after >= shown + kGuardMs) continue;
    assert.deepStrictEqual([one.taken, two.taken], [1, 0], timed.at(-1));
    assert.strictEqual(await reading.statement(page), number + 1);
    await page.close();
    return;
  }
  assert.fail(`no trial came before the next statement took taps: ${timed.join('; ')}`);
});

test('a choice activated twice at once is passed on once', async () => {
  const page = await openAtStatement();
  const presses = await page.evaluate(() => window.presses.length);
  await page.$$eval('#choices button', (buttons) => {
    buttons[0].click();
    buttons[0].click();
  });
  await statementTaking(page, 2);
  assert.strictEqual(await page.evaluate(() => window.presses.length), presses + 1);
  await page.close();
});
