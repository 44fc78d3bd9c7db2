// The page's weight on the wire: index.html, pastorion.js and pastorion.wasm
// gzipped, as a web server sends them, held to its budget, which holds both
// editions of the program's texts.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const zlib = require('node:zlib');
const { pageDir } = require('./page_driver.js');

const kBudgetBytes = 130000;

test(`the served page gzips to at most ${kBudgetBytes} bytes`, (t) => {
  const sizes = ['index.html', 'pastorion.js', 'pastorion.wasm'].map((name) => {
    const bytes = fs.readFileSync(path.join(pageDir(), name));
    return [name, zlib.gzipSync(bytes, { level: 9 }).length];
  });
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  t.diagnostic(`${sizes.map(([name, size]) => `${name} ${size}`).join(', ')}: ` +
               `${total} B gzipped (limit ${kBudgetBytes} B, ${kBudgetBytes - total} B to spare)`);
  assert.ok(total <= kBudgetBytes, `the page is ${total} B gzipped, over its ${kBudgetBytes} B`);
});
