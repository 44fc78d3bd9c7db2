// The whole planned interview in Spanish, by taps in the reading view of a
// phone whose browser's language is Spanish: the six areas in their Spanish
// names and in the plan's order, and the first one's page printed in 19
// lines, the Spanish edition's printout (tests/fixtures/spanish_printout.txt)
// line for line.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const driver = require('./page_driver.js');
const reading = require('./reading.js');

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kSpanish = {
  'Fine!': '¡Bien!',
  Brother: 'Hermano',
  Continue: 'Continuar',
  'Very true': 'Muy cierto',
  'Fairly true': 'Bastante cierto',
  'Not so true': 'Poco cierto',
  'Not true at all': 'Nada cierto',
  'Church attendance': 'Asistencia al culto',
  Print: 'Imprimir',
  Quit: 'Salir',
};
const kAreas = [
  'Asistencia al culto',
  'Finanzas',
  'Espíritu crítico',
  'Control de liderazgo',
  'Conflicto interno',
  'Escuela dominical',
];

const session = driver.openSession(['--accept-lang=es']);

test('a whole Spanish interview by taps in the reading view', async () => {
  const plan = driver.loadPlan();
  const page = await session.browser.newPage();
  await page.setViewport(kPhone);
  await driver.setClock(page);
  await page.evaluateOnNewDocument(() => {
    window.printed = [];
    window.print = () => window.printed.push(document.getElementById('printout').textContent);
  });
  await page.goto(session.site.url);
  let areas = null;
  for (const [index, click] of plan.clicks.entries()) {
    const caption = kSpanish[click.caption];
    await driver.onStep(plan, index, async () => {
      assert.ok(caption, `a Spanish caption for "${click.caption}"`);
      await reading.untilAvailable(page, caption);
      if (caption === 'Asistencia al culto') areas = await reading.available(page);
      if (caption !== 'Salir') {
        await reading.tap(page, caption);
        return;
      }
      await reading.tapOn(page, '#choices button', caption);
      await driver.until('the question before Quit', async () => (await reading.question(page)) !== null);
      assert.strictEqual(await reading.question(page), '¿Salir de Pastorion? Se perderán sus resultados.');
      await driver.until('"Salir" on the question', () =>
        page.evaluate(() => document.getElementById('leave').getAttribute('aria-disabled') === 'false'),
      );
      await reading.tapOn(page, '#question button', 'Salir');
      await driver.until('Quit to be taken', async () => (await reading.available(page)).length === 0);
    });
  }
  assert.deepStrictEqual(areas, [...kAreas, 'Salir']);
  const printout = fs.readFileSync(path.join(__dirname, '../fixtures/spanish_printout.txt'));
  const printed = await page.evaluate(() => window.printed);
  assert.deepStrictEqual(printed, [printout.toString('utf8').replace(/\r\n/g, '\n')]);
  assert.strictEqual(printed[0].match(/\n/g).length, 19, 'the 19 lines of the page');
  await driver.until('the link to start again', () => page.evaluate(() => !document.getElementById('again').hidden));
  assert.strictEqual(await page.$eval('#again a', (link) => link.textContent), 'Empezar de nuevo');
  await page.close();
});
