// A quick second click or tap on an answer, made while the program still
// answers the first (its chirp and the pause after it), is no answer:
// statement 2 is shown and waits. Whether the second came in time is told by
// the page's clock, which the program reads: its release against the moment
// the program offered statement 2's choices. A case the machine was too slow
// to make so is made again.
'use strict';
const assert = require('node:assert');
const test = require('node:test');
const driver = require('./page_driver.js');

const session = driver.openSession();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kAttempts = 3;
// Status calls enough for the program to have seen a press made before it
// began waiting, whatever it makes of it.
const kPollsToDecide = 20;

// What passes between the page and the program: when a pointer is released
// on the page, when statement 2's choices were offered and whether they were
// withdrawn since, and how often the program has polled since.
function watchProgram() {
  window.released = [];
  window.offered = null;
  window.withdrawn = false;
  window.polls = 0;
  window.addEventListener('pointerup', (event) => window.released.push(event.timeStamp), true);
  let made;
  Object.defineProperty(window, 'Pastorion', {
    configurable: true,
    get: () => made,
    set(make) {
      made = (settings) => {
        const { describe, takeEvents } = settings.page;
        settings.page.describe = function (text, choices, settled) {
          if (window.offered === null && settled && /^2\. /m.test(text)) window.offered = performance.now();
          else if (window.offered !== null && choices === '') window.withdrawn = true;
          return describe.call(this, text, choices, settled);
        };
        settings.page.takeEvents = function (maxEvents) {
          if (window.offered !== null) ++window.polls;
          return takeEvents.call(this, maxEvents);
        };
        return make(settings);
      };
    },
  });
}

// The second click or tap goes 150 ms after the first.
const kGap_ms = 150;
const kCases = [
  {
    what: 'a double click 150 ms apart',
    Hand: driver.Mouse,
    async twice(page) {
      const sent = [page.mouse.down(), page.mouse.up()];
      await sleep(kGap_ms);
      sent.push(page.mouse.down(), page.mouse.up());
      await Promise.all(sent);
    },
  },
  {
    what: 'a double tap 150 ms apart',
    Hand: driver.Finger,
    async twice(page, at) {
      const sent = [page.touchscreen.touchEnd()];
      await sleep(kGap_ms);
      sent.push(page.touchscreen.tap(at.x, at.y));
      await Promise.all(sent);
    },
  },
];

for (const c of kCases) {
  test(`${c.what} is one answer`, async (t) => {
    const timings = [];
    for (let attempt = 0; attempt < kAttempts; ++attempt) {
      const page = await session.browser.newPage();
      try {
        await page.setViewport({ width: 1024, height: 768, hasTouch: c.Hand === driver.Finger });
        await driver.setClock(page);
        await page.evaluateOnNewDocument(watchProgram);
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto(session.site.url);
        const click = await driver.toStatementOne(page, new c.Hand(page), session.plan);
        const from = await page.evaluate(() => window.released.length);
        await c.twice(page, await driver.viewportPoint(page, click.x, click.y));
        // Statement 2 comes, and stays while the program polls on.
        const statementTwo = await driver.readGolden(session.browser, 'questionnaire_statement_2');
        await driver.expectSoon(page, 'statement 2', statementTwo, { pointer: click });
        await driver.until('the program to poll on statement 2', () =>
          page.evaluate((polls) => window.withdrawn || window.polls >= polls, kPollsToDecide),
        );
        const { released, offered, withdrawn } = await page.evaluate(() => ({
          released: window.released,
          offered: window.offered,
          withdrawn: window.withdrawn,
        }));
        const second = released.slice(from)[1];
        timings.push(`released ${Math.round(second - released[from])} ms after the first, ` +
                     `${Math.round(offered - second)} ms before statement 2 was offered`);
        if (second >= offered) continue;
        assert.strictEqual(withdrawn, false, `statement 2 was answered: ${timings.at(-1)}`);
        await driver.expectGolden(session.browser, page, 'questionnaire_statement_2', click);
        assert.ok(await driver.arrowAt(page, click.x, click.y), 'statement 2 waits, its arrow shown');
        assert.deepStrictEqual(errors, []);
        t.diagnostic(timings.at(-1));
        return;
      } finally {
        await page.close();
      }
    }
    assert.fail(`the second came too late each time: ${timings.join('; ')}`);
  });
}
