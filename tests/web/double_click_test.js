// A quick second click or tap on an answer, made while the program still
// answers the first (its chirp and the pause after it), is no answer:
// statement 2 is shown and waits.
'use strict';
const assert = require('node:assert');
const test = require('node:test');
const driver = require('./page_driver.js');

const session = driver.openSession();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The plan's clicks up to statement 1, taken as the hand takes them; gives
// the click that answers statement 1, with the arrow standing on it.
async function toStatementOne(page, hand) {
  for (const click of session.plan.clicks) {
    // The page cannot move the system pointer: the arrow stands where the
    // screen placed it until the hand moves.
    if (click.placed !== null) {
      const { x, y } = click.placed;
      await driver.until(`the arrow placed at (${x}, ${y})`, () => driver.arrowAt(page, x, y));
    }
    await hand.point(click.x, click.y);
    if (click.screen === 'questionnaire_statement_1') return click;
    await hand.click(click.x, click.y);
  }
  throw new Error('the plan has no statement 1');
}

// The second click or tap goes 150 ms after the first, whether or not the
// page has taken the first by then.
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
  test(`${c.what} is one answer`, async () => {
    const page = await session.browser.newPage();
    try {
      await page.setViewport({ width: 1024, height: 768, hasTouch: c.Hand === driver.Finger });
      await driver.setClock(page);
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(session.site.url);
      const click = await toStatementOne(page, new c.Hand(page));
      await c.twice(page, await driver.viewportPoint(page, click.x, click.y));
      // Statement 2 comes, and stays: time enough for a second answer.
      const statementTwo = await driver.readGolden(session.browser, 'questionnaire_statement_2');
      await driver.expectSoon(page, 'statement 2', statementTwo, { pointer: click });
      await sleep(1500);
      await driver.expectGolden(session.browser, page, 'questionnaire_statement_2', click);
      assert.ok(await driver.arrowAt(page, click.x, click.y), 'statement 2 waits, its arrow shown');
      assert.deepStrictEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}
