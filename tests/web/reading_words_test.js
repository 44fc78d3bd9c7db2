// The reading view's words for the program's instruction sentences, from
// the table in the page's script, over every screen's description in each
// edition as the script host gives it (build/test/snapshot_screens
// --descriptions en|es): what is shown speaks of no mouse, no clicking and
// nothing "on the left", only those sentences change, and every key still
// matches the program's text.
'use strict';
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');
const { kReadingWords, inReadingWords, pageLanguage } = require('../../src/host/web/page/page.js');

const kSnapshotScreens =
  process.env.PASTORION_SNAPSHOT_SCREENS || path.resolve(__dirname, '../../build/test/snapshot_screens');
// Per edition: a sentence to reword speaks of one of these (the bare word
// "left" is no such: "has left me"; nor is a printer "FUERA DE LÍNEA"),
// and what is shown speaks of none of `shownNever`.
const kEditions = [
  { language: 'en', pointerWords: /mouse|click|the left|on-line/i, shownNever: /mouse|click|the left/i,
    summary: 'The first 3 items on the list below would seem' },
  { language: 'es', pointerWords: /ratón|clic|la izquierda|en línea/i, shownNever: /ratón|clic|izquierd/i,
    summary: 'Los 3 primeros puntos de la lista de abajo parecen' },
];
for (const edition of kEditions) {
  edition.screens = JSON.parse(
    execFileSync(kSnapshotScreens, ['--descriptions', edition.language], { encoding: 'utf8' }));
}

test('every screen is described, the nine summaries among them, in each edition', () => {
  for (const { language, screens } of kEditions) {
    const names = screens.map((screen) => screen.name);
    for (let summary = 1; summary <= 9; ++summary) {
      assert.ok(names.includes(`diagnosis_s${summary}`), `${language}: summary ${summary}`);
    }
    for (const name of ['dialogue_1_greeting', 'questionnaire_statement_1', 'advice_print_confirmation']) {
      assert.ok(names.includes(name), `${language}: ${name}`);
    }
  }
});

test('the Spanish descriptions are UTF-8 text with the edition\'s letters', () => {
  const greeting = kEditions[1].screens.find((screen) => screen.name === 'dialogue_1_greeting');
  assert.deepStrictEqual(greeting.choices, ['¡Bien!', 'Regular', '¡Muy mal!', 'Salir']);
});

test('shown in the reading view, no sentence speaks of a mouse, clicking or the left', () => {
  for (const { language, screens, pointerWords, shownNever } of kEditions) {
    for (const { name, text } of screens) {
      for (const paragraph of text) {
        const shown = inReadingWords(paragraph, language);
        assert.doesNotMatch(shown, shownNever, `${language} ${name}: "${shown}"`);
        // Only the paragraphs with such a sentence change.
        assert.strictEqual(shown !== paragraph, pointerWords.test(paragraph), `${language} ${name}: "${paragraph}"`);
        assert.doesNotMatch(shown, /#/, `${language} ${name}: "${shown}"`);
      }
    }
  }
});

test('the summaries\' counts go into the words', () => {
  for (const { language, screens, summary } of kEditions) {
    const five = screens.find((screen) => screen.name === 'diagnosis_s5');
    const shown = five.text.map((paragraph) => inReadingWords(paragraph, language));
    assert.ok(shown.some((paragraph) => paragraph.includes(summary)), shown);
  }
});

test('every key of the table matches a sentence of its edition\'s', () => {
  for (const { language, screens } of kEditions) {
    const used = new Set();
    for (const { text } of screens) for (const paragraph of text) inReadingWords(paragraph, language, used);
    assert.deepStrictEqual(kReadingWords[language].map(([sentence]) => sentence).filter((key) => !used.has(key)), []);
  }
});

test('the address, else the browser\'s first Spanish or English language, chooses the page\'s', () => {
  const kCases = [
    ['', ['es-MX', 'en-US'], 'es'],
    ['', ['de-DE', 'en-GB', 'es'], 'en'],
    ['', ['fr', 'ES'], 'es'],
    ['', ['fr', 'de'], 'en'],
    ['', [], 'en'],
    ['#en', ['es-ES'], 'en'],
    ['#es', ['en-US'], 'es'],
    ['#fr', ['es-AR'], 'es'],
  ];
  for (const [hash, languages, expected] of kCases) {
    assert.strictEqual(pageLanguage(hash, languages), expected, `${hash} ${languages}`);
  }
});
