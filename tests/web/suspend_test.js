// The ways the program waits that the whole interviews do not take: a click
// beside every button, whose buzz and pause suspend the program in the
// toolkit's wait and in the questionnaire's, after which the screen shows
// the arrow again and takes the next click. (Only the functions that can be
// on the stack when it suspends are built to suspend: a path left off would
// fail here.)
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const driver = require('./page_driver.js');

const session = driver.openSession();
const kBlank = { x: 400, y: 440 };

const captions = (page) =>
  page.$$eval('#choices button', (buttons) => buttons.map((button) => button.textContent));

async function miss(page, mouse) {
  await mouse.point(kBlank.x, kBlank.y);
  await mouse.click(kBlank.x, kBlank.y);
  // The buzz and its pause over, the arrow shows again where it was.
  await driver.until('the arrow back after the buzz', () => driver.arrowAt(page, kBlank.x, kBlank.y), 3000);
}

test('a click beside the buttons buzzes, and the greeting and a statement still take their answer', async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await driver.setClock(page);
  await page.goto(session.site.url);
  const mouse = new driver.Mouse(page);
  const [fine, ...dialogue] = session.plan.clicks.slice(0, 4);
  await miss(page, mouse);
  await mouse.point(fine.x, fine.y);
  await driver.expectGolden(session.browser, page, fine.screen, fine);
  await mouse.click(fine.x, fine.y);
  for (const click of dialogue) {
    if (click.placed !== null) {
      await driver.until('the arrow placed', () => driver.arrowAt(page, click.placed.x, click.placed.y));
    }
    await mouse.point(click.x, click.y);
    await mouse.click(click.x, click.y);
  }
  const first = session.plan.clicks[4];
  await mouse.point(first.x, first.y);
  await driver.expectGolden(session.browser, page, first.screen, first);
  await miss(page, mouse);
  await mouse.point(first.x, first.y);
  await mouse.click(first.x, first.y);
  await driver.until('statement 2 and its Back up', async () => (await captions(page)).includes('Back up'));
  await page.close();
});
