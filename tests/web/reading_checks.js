// What a minister must be able to trust on every screen of the reading
// view, checked when the screen's choices become available: the screen's
// first line and its heading in view and the focus on the heading, nothing
// wider than the window or cut off, and on the statements the answers (and
// "Back up") where they stood on the first. Only DOM reads, which any
// engine's driver gives.
'use strict';
const assert = require('node:assert');

// The screen as laid out now, in CSS pixels of the viewport.
function screenLayout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom, line: parseFloat(getComputedStyle(element).lineHeight) };
    };
    const text = document.getElementById('screen-text');
    const heading = text.querySelector('h1');
    const buttons = [...document.querySelectorAll('#choices button')];
    const captioned = (caption) => buttons.find((button) => button.textContent === caption);
    const statement = /^(\d+)\. /.exec(heading ? heading.textContent : '');
    const cut = (element) =>
      element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1;
    return {
      width: innerWidth,
      height: innerHeight,
      overflow: document.documentElement.scrollWidth - innerWidth,
      cut: [...buttons, ...text.children].filter(cut).map((element) => element.textContent),
      first: text.firstElementChild ? box(text.firstElementChild) : null,
      heading: heading ? { ...box(heading), text: heading.textContent } : null,
      focused: heading !== null && document.activeElement === heading,
      statement: statement ? Number(statement[1]) : null,
      answers: ['Very true', 'Fairly true', 'Not so true', 'Not true at all'].map(captioned).filter(Boolean).map(box),
      backUp: captioned('Back up') ? box(captioned('Back up')) : null,
    };
  });
}

function inView(shown, { top, line }) {
  return top >= -0.5 && top + line <= shown.height + 0.5;
}

function overlap(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function samePlace(a, b) {
  return ['left', 'top', 'right', 'bottom'].every((edge) => Math.abs(a[edge] - b[edge]) <= 1);
}

// Checks screen after screen; `options`: `focus` (the heading has the
// focus: false for a screen reached by the switch), `whole` (the heading and
// the four answers all in view, a phone on its side), `answersInView`,
// `answersStay` (false where larger text may move them; they never cover
// the statement).
class ScreenChecks {
  constructor(options) {
    this.options = { answersStay: true, ...options };
    this.answers = null;
    this.backUp = null;
  }

  async check(page, where, { focus = true } = {}) {
    const shown = await screenLayout(page);
    const at = `${where} at ${shown.width} x ${shown.height}`;
    assert.ok(shown.first !== null && shown.heading !== null, `${at}: the screen's text and its heading`);
    assert.ok(inView(shown, shown.first), `${at}: the first line in view (${JSON.stringify(shown.first)})`);
    assert.ok(inView(shown, shown.heading), `${at}: the heading in view (${JSON.stringify(shown.heading)})`);
    if (focus) assert.ok(shown.focused, `${at}: the focus on the heading`);
    assert.ok(shown.overflow <= 0, `${at}: ${shown.overflow} px wider than the window`);
    assert.deepStrictEqual(shown.cut, [], `${at}: cut off`);
    if (shown.statement === null) return shown;
    assert.strictEqual(shown.answers.length, 4, `${at}: the four answers`);
    assert.strictEqual(shown.backUp === null, shown.statement === 1, `${at}: "Back up" from statement 2 on`);
    for (const answer of shown.answers) {
      assert.ok(!overlap(answer, shown.heading), `${at}: an answer over the statement`);
      if (this.options.answersInView || this.options.whole) {
        assert.ok(answer.bottom <= shown.height, `${at}: an answer below the window (${answer.bottom})`);
      }
    }
    if (this.options.whole) {
      assert.ok(shown.heading.bottom <= shown.height, `${at}: the statement ends below the window`);
    }
    if (this.options.answersStay) {
      this.answers = this.answers || shown.answers;
      shown.answers.forEach((answer, i) => {
        assert.ok(samePlace(answer, this.answers[i]), `${at}: answer ${i + 1} moved to ${JSON.stringify(answer)} ` +
                  `from ${JSON.stringify(this.answers[i])}`);
      });
      if (shown.backUp !== null) {
        this.backUp = this.backUp || shown.backUp;
        assert.ok(samePlace(shown.backUp, this.backUp), `${at}: "Back up" moved to ${JSON.stringify(shown.backUp)}`);
      }
    }
    return shown;
  }
}

module.exports = { ScreenChecks, screenLayout };
