// The reading view's words for the program's instruction sentences, from
// the table in the page's script, over every screen's description as the
// script host gives it (build/test/snapshot_screens --descriptions): what
// is shown speaks of no mouse, no clicking and nothing "on the left", only
// those sentences change, and every key still matches the program's text.
'use strict';
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');
const { kReadingWords, inReadingWords } = require('../../src/host/web/page/page.js');

const kSnapshotScreens =
  process.env.PASTORION_SNAPSHOT_SCREENS || path.resolve(__dirname, '../../build/test/snapshot_screens');
const screens = JSON.parse(execFileSync(kSnapshotScreens, ['--descriptions'], { encoding: 'utf8' }));
// A sentence to reword speaks of one of these; the bare word "left" is no
// such ("has left me").
const kPointerWords = /mouse|click|the left|on-line/i;

test('every screen is described, the nine summaries among them', () => {
  const names = screens.map((screen) => screen.name);
  for (let summary = 1; summary <= 9; ++summary) {
    assert.ok(names.includes(`diagnosis_s${summary}`), `summary ${summary}`);
  }
  for (const name of ['dialogue_1_greeting', 'questionnaire_statement_1', 'advice_print_confirmation']) {
    assert.ok(names.includes(name), name);
  }
});

test('shown in the reading view, no sentence speaks of a mouse, clicking or the left', () => {
  for (const { name, text } of screens) {
    for (const paragraph of text) {
      const shown = inReadingWords(paragraph);
      assert.doesNotMatch(shown, /mouse|click|the left/i, `${name}: "${shown}"`);
      // Only the paragraphs with such a sentence change.
      assert.strictEqual(shown !== paragraph, kPointerWords.test(paragraph), `${name}: "${paragraph}"`);
      assert.doesNotMatch(shown, /#/, `${name}: "${shown}"`);
    }
  }
});

test('the summaries\' counts go into the words', () => {
  const summary = screens.find((screen) => screen.name === 'diagnosis_s5');
  const shown = summary.text.map((paragraph) => inReadingWords(paragraph));
  assert.ok(shown.some((paragraph) => paragraph.includes('The first 3 items on the list below would seem')), shown);
});

test('every key of the table matches a sentence of the program\'s', () => {
  const used = new Set();
  for (const { text } of screens) for (const paragraph of text) inReadingWords(paragraph, used);
  assert.deepStrictEqual(kReadingWords.map(([sentence]) => sentence).filter((sentence) => !used.has(sentence)), []);
});
