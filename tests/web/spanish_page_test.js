// The page in a browser whose language is Spanish: the program's Spanish
// edition in the picture and in the reading view, the page's own words in
// Spanish, and the switch to English, at once on the greeting and after a
// question once the first choice is taken.
'use strict';
const assert = require('node:assert');
const test = require('node:test');
const driver = require('./page_driver.js');
const reading = require('./reading.js');

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kDesktop = { width: 1366, height: 768 };
// Where the greeting places the program's pointer, in either edition.
const kPlacedPointer = { x: 310, y: 275 };

const session = driver.openSession(['--accept-lang=es']);

async function openAt(viewport, address = session.site.url) {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  await driver.setClock(page);
  await page.goto(address);
  return page;
}

// The page's own words: its language, the switches, the group of the
// choices, the question's buttons, the canvas's label.
function pageWords(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    switches: [...document.querySelectorAll('#switches button')].map((button) => button.textContent),
    group: document.getElementById('choices').getAttribute('aria-label'),
    question: [...document.querySelectorAll('#question button')].map((button) => button.textContent),
    label: document.getElementById('screen').getAttribute('aria-label'),
  }));
}

test('the browser says Spanish first', async () => {
  const page = await openAt(kDesktop);
  assert.strictEqual((await page.evaluate(() => navigator.languages))[0].split('-')[0], 'es');
  await page.close();
});

test('a Spanish browser gets the Spanish greeting in the picture, with the page\'s words in Spanish', async () => {
  const page = await openAt(kDesktop);
  await reading.untilAvailable(page, '¡Bien!');
  await driver.expectGolden(session.browser, page, 'es/dialogue_1_greeting', kPlacedPointer);
  assert.deepStrictEqual(await pageWords(page), {
    lang: 'es',
    switches: ['Ver como texto', 'English'],
    group: 'Su respuesta',
    question: ['Salir', 'Quedarse'],
    label: 'Pantalla de Pastorion; a continuación, lo que dice y sus botones',
  });
  await page.close();
});

test('the reading view shows the Spanish greeting in its own words and asks in Spanish before Quit', async () => {
  const page = await openAt(kPhone);
  await reading.untilAvailable(page, '¡Bien!');
  assert.deepStrictEqual(await reading.paragraphs(page), [
    'Pastorion',
    '¡Buenos días!',
    '¿Cómo le va en el ministerio esta mañana?',
    'Por favor, elija abajo la respuesta que corresponda.',
  ]);
  assert.deepStrictEqual((await pageWords(page)).switches, ['Ver la imagen', 'English']);
  await reading.tapOn(page, '#choices button', 'Salir');
  await driver.until('the question before Quit', async () => (await reading.question(page)) !== null);
  assert.strictEqual(await reading.question(page), '¿Salir de Pastorion?');
  await reading.answer(page, 'Quedarse');
  await reading.untilAvailable(page, '¡Bien!');
  await page.close();
});

test('#en in the address gives English to a Spanish browser', async () => {
  const page = await openAt(kDesktop, session.site.url + '#en');
  await reading.untilAvailable(page, 'Fine!');
  assert.strictEqual((await pageWords(page)).lang, 'en');
  await page.close();
});

// Taps the language switch.
async function switchLanguage(page) {
  await reading.tapOn(page, '#language');
}

// Waits until the page, opened anew, waits on `caption`; while it opens it
// has nothing to ask.
async function untilReopenedWith(page, caption) {
  await driver.until(`the page anew with "${caption}"`, async () => {
    try {
      return (await reading.available(page)).includes(caption);
    } catch (error) {
      return false;
    }
  });
}

test('on the greeting the switch changes the language at once', async () => {
  const page = await openAt(kPhone);
  const asked = [];
  page.on('dialog', (dialog) => {
    asked.push(dialog.message());
    dialog.dismiss();
  });
  await reading.untilAvailable(page, '¡Bien!');
  await switchLanguage(page);
  await untilReopenedWith(page, 'Fine!');
  assert.strictEqual(new URL(page.url()).hash, '#en');
  assert.deepStrictEqual(await reading.paragraphs(page), [
    'Pastorion',
    'Good morning!',
    "How's the ministry treating you this morning?",
    'Please choose the answer below.',
  ]);
  assert.deepStrictEqual((await pageWords(page)).switches, ['Show the picture', 'Español']);
  assert.deepStrictEqual(asked, []);
  await page.close();
});

test('after the first choice the switch asks first, and starts again in the other language', async () => {
  const page = await openAt(kPhone);
  const asked = [];
  let agree = false;
  page.on('dialog', (dialog) => {
    asked.push(dialog.message());
    if (agree) dialog.accept();
    else dialog.dismiss();
  });
  await reading.tap(page, '¡Bien!');
  await reading.untilAvailable(page, 'Hermano');
  await switchLanguage(page);
  await driver.until('the question', () => asked.length === 1);
  assert.deepStrictEqual(asked, ['¿Empezar de nuevo en inglés? Se perderán sus respuestas.']);
  // Declined: the interview goes on in Spanish.
  await reading.tap(page, 'Hermano');
  await reading.untilAvailable(page, 'Continuar');
  agree = true;
  await switchLanguage(page);
  await untilReopenedWith(page, 'Fine!');
  assert.strictEqual(asked.length, 2);
  assert.strictEqual((await pageWords(page)).lang, 'en');
  // And back, on the English greeting, at once.
  await switchLanguage(page);
  await untilReopenedWith(page, '¡Bien!');
  assert.strictEqual(new URL(page.url()).hash, '#es');
  assert.strictEqual(asked.length, 2);
  await page.close();
});
