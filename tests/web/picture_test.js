// The picture fills the window at any scale and stays crisp: exact blocks at
// a whole number of device pixels, square-edged pixels between them.
'use strict';
const assert = require('node:assert');
const { test } = require('node:test');
const driver = require('./page_driver.js');

const session = driver.openSession();

async function openAt(viewport) {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  await driver.setClock(page);
  await page.goto(session.site.url);
  await driver.until('the greeting to wait', () => page.$('#choices button'));
  return page;
}

// Where the picture stands (CSS pixels), how it is shown, and what overflows.
function shape(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    return {
      box: [box.left, box.top, box.width, box.height],
      whole: getComputedStyle(canvas).imageRendering === 'pixelated',
      copy: document.getElementById('sharp').width / canvas.width,
      overflow: document.documentElement.scrollWidth - window.innerWidth,
      window: [window.innerWidth, window.innerHeight],
    };
  });
}

const kFills = [
  // width, height, device pixels per CSS pixel: the box, and the factor of
  // the sharp copy (0: none, the canvas itself at a whole factor)
  { viewport: [1366, 768, 1], box: [171, 0, 1024, 768], copy: 3 },
  { viewport: [768, 1024, 2], box: [0, 224, 768, 576], copy: 3 },
  { viewport: [1920, 937, 1], box: [336, 0, 1249, 937], copy: 3 },
  { viewport: [1536, 750, 1.25], box: [268, 0, 1000, 749.6], copy: 3 },
  { viewport: [3840, 2160, 1], box: [480, 0, 2880, 2160], copy: 5 },
  { viewport: [1600, 960, 1], box: [160, 0, 1280, 960], copy: 0 },
];

test('the picture fills the window at any scale, centred', async () => {
  for (const { viewport: [width, height, deviceScaleFactor], box, copy } of kFills) {
    const page = await openAt({ width, height, deviceScaleFactor });
    const shown = await shape(page);
    const at = `at ${width} x ${height} x ${deviceScaleFactor}`;
    assert.deepStrictEqual(shown.box.map((v) => Math.round(v * 10) / 10), box, at);
    assert.strictEqual(shown.copy, copy, `the sharp copy's factor ${at}`);
    assert.strictEqual(shown.whole, copy === 0, `nearest-neighbour ${at}`);
    assert.ok(shown.overflow <= 0, `nothing overflows ${at}`);
    const limiting = Math.max(shown.box[2] / width, shown.box[3] / height);
    assert.ok(limiting >= 0.95, `the limiting side fills ${limiting} ${at}`);
    await page.close();
  }
});

test('at a whole factor the picture is its golden picture, each pixel a block of its colour', async () => {
  const page = await openAt({ width: 1600, height: 960 });
  await driver.expectGolden(session.browser, page, 'dialogue_1_greeting', session.plan.clicks[0].placed);
  const canvas = await driver.readCanvas(page);
  const shot = await driver.readScreenshot(session.browser, page);
  for (let y = 0; y < 960; ++y) {
    for (let x = 0; x < 1280; ++x) {
      const shown = shot.rgba.readUInt32BE(4 * (y * shot.width + 160 + x));
      const own = canvas.rgba.readUInt32BE(4 * ((y >> 1) * 640 + (x >> 1)));
      if (shown !== own) assert.fail(`device pixel (${160 + x}, ${y}) is not page pixel (${x >> 1}, ${y >> 1})`);
    }
  }
  await page.close();
});

// Every device pixel shows the colour of the page pixel it lies in, but
// where it is within one device pixel of that page pixel's edge; the middle
// of every page pixel shows exactly its colour. (At a fractional device
// scale the browser resamples its own screenshot, so these are whole ones.)
test('between whole factors page pixels stay square-edged, their middles exact', async () => {
  for (const [width, height, deviceScaleFactor] of [[1366, 768, 1], [768, 1024, 2], [1920, 937, 1]]) {
    const page = await openAt({ width, height, deviceScaleFactor });
    const canvas = await driver.readCanvas(page);
    const shot = await driver.readScreenshot(session.browser, page);
    const { box } = await shape(page);
    const [left, top, scaleX, scaleY] = [
      box[0] * deviceScaleFactor,
      box[1] * deviceScaleFactor,
      (box[2] * deviceScaleFactor) / 640,
      (box[3] * deviceScaleFactor) / 480,
    ];
    const at = `at ${width} x ${height} x ${deviceScaleFactor}`;
    const own = (x, y) => canvas.rgba.readUInt32BE(4 * (y * 640 + x));
    const device = (X, Y) => shot.rgba.readUInt32BE(4 * (Y * shot.width + X));
    for (let y = 0; y < 480; ++y) {
      for (let x = 0; x < 640; ++x) {
        const X = Math.floor(left + (x + 0.5) * scaleX);
        const Y = Math.floor(top + (y + 0.5) * scaleY);
        if (device(X, Y) !== own(x, y)) assert.fail(`the middle of page pixel (${x}, ${y}) ${at}`);
      }
    }
    const nearEdge = (f, scale) => Math.abs(f - Math.round(f)) * scale <= 1;
    for (let Y = Math.ceil(top); Y < top + 480 * scaleY - 1; ++Y) {
      for (let X = Math.ceil(left); X < left + 640 * scaleX - 1; ++X) {
        const fx = (X + 0.5 - left) / scaleX;
        const fy = (Y + 0.5 - top) / scaleY;
        if (device(X, Y) === own(Math.floor(fx), Math.floor(fy))) continue;
        if (!nearEdge(fx, scaleX) && !nearEdge(fy, scaleY)) {
          assert.fail(`device pixel (${X}, ${Y}) is blended inside page pixel ${Math.floor(fx)}, ${Math.floor(fy)} ${at}`);
        }
      }
    }
    await page.close();
  }
});
