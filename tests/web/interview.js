// A whole planned interview on the page, given by a mouse or by a finger:
// every kept screen equals its golden picture on the way, the diagnosis shows
// the planned shortlist, the first area's advice is printed, and Quit ends on
// the closing notice with a link to start again.
'use strict';
const assert = require('node:assert');
const { launch, serve } = require('./browser.js');
const driver = require('./page_driver.js');

async function runInterview(Hand, { onPrinted } = {}) {
  const plan = driver.loadPlan();
  const site = await serve(driver.pageDir());
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, hasTouch: Hand === driver.Finger });
    await driver.setClock(page);
    await page.evaluateOnNewDocument(() => {
      window.printed = [];
      window.print = () => window.printed.push(document.getElementById('printout').textContent);
    });
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(site.url);
    const loaded = requests.length;

    const hand = new Hand(page);
    for (const [index, click] of plan.clicks.entries()) {
      await driver.onStep(plan, index, async () => {
        if (click.placed !== null) {
          // The page cannot move the system pointer: the arrow stands where
          // the screen placed it until the hand moves.
          const { x, y } = click.placed;
          await driver.until(`the arrow placed at (${x}, ${y})`, () => driver.arrowAt(page, x, y));
        }
        await hand.point(click.x, click.y);
        if (click.screen !== null) {
          await driver.expectGolden(browser, page, click.screen, click);
        }
        await hand.click(click.x, click.y);
      });
    }

    // The closing notice on the text screen, as the script host left it.
    const closing = await driver.until('the closing notice', async () => {
      const shown = await driver.readCanvas(page);
      return shown.width === 640 && shown.height === 400 ? shown : null;
    });
    assert.ok(closing.rgba.equals(plan.closingScreen), 'the closing text screen differs');
    assert.strictEqual(await page.$eval('#again', (p) => p.hidden), false);
    assert.strictEqual(await page.$eval('#again a', (a) => a.textContent), 'Start again');

    const printed = await page.evaluate(() => window.printed);
    assert.strictEqual(printed.length, 1, 'one print');
    if (onPrinted) await onPrinted(page, printed[0], plan);

    // Another interview starts at the link, without loading anything.
    await page.click('#again a');
    await driver.until('the greeting again', async () => {
      const shown = await driver.readCanvas(page);
      return shown.width === 640 && shown.height === 480;
    });
    await new Hand(page).point(plan.clicks[0].x, plan.clicks[0].y);
    await driver.expectGolden(browser, page, plan.clicks[0].screen, plan.clicks[0]);

    assert.deepStrictEqual(errors, []);
    return { plan, requests, loaded };
  } finally {
    await browser.close();
    site.close();
  }
}

module.exports = { runInterview };
