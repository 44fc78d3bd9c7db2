'use strict';
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const test = require('node:test');
const driver = require('./page_driver.js');
const { runInterview } = require('./interview.js');

test('a whole interview by mouse, printed, with nothing loaded or kept after the page', async () => {
  const { requests, loaded } = await runInterview(driver.Mouse, {
    async onPrinted(page, printed, plan) {
      // The printer's bytes, each CR LF line a line of the page.
      assert.strictEqual(printed, driver.pageText(plan.printout));
      assert.strictEqual(printed.match(/\n/g).length, 19, 'the 19 lines of the page');
      // On paper only those lines show, each whole on one line of A4 and
      // of Letter (the text taken back from a PDF has its runs of spaces
      // made one).
      const lines = (text) =>
        text
          .split('\n')
          .map((line) => line.replace(/ +/g, ' ').trim())
          .filter((line) => line !== '');
      for (const format of ['A4', 'Letter']) {
        const pdf = await page.pdf({ format });
        const text = execFileSync('pdftotext', ['-layout', '-', '-'], { input: pdf }).toString();
        assert.deepStrictEqual(lines(text), lines(printed), `the printout on ${format}`);
      }
    },
  });
  assert.deepStrictEqual(
    requests.map((url) => new URL(url).pathname),
    ['/', '/pastorion.js', '/pastorion.wasm'],
  );
  assert.strictEqual(loaded, 3);
});
