// The page in a named browser engine, behind one small handle, so that a
// scenario written once runs in each: chromium and Firefox ESR through
// puppeteer-core, WebKit (WebKitGTK's MiniBrowser, as Safari's engine)
// through WebKitWebDriver and selenium-webdriver, on a virtual X display of
// its own.
//
//   const engine = await openEngine('webkit', url, { width: 1366, height: 768 });
//   await engine.move(x, y); await engine.down(); await engine.up();
//   await engine.tap(x, y);  // also engine.touchscreen.tap(x, y), as puppeteer has it
//   await engine.evaluate(fn, ...args);  // fn runs in the page; JSON in and out
//   await engine.errors();  // console and uncaught errors, policy violations
//   await engine.close();
//
// Positions are in CSS pixels of the viewport, whose `deviceScaleFactor`
// device pixels make one CSS pixel. Every step that waits is bounded and
// says what never came.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { launch, launchFirefox, onPath } = require('./browser.js');

const kStartTimeoutMs = 30000;
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// The promise, or an error naming what never came within the time.
function within(timeoutMs, what, promise) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} never came within ${timeoutMs} ms`)), timeoutMs);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Chromium and Firefox: one puppeteer page of a browser of its own; the
// browser watches the page's errors (browser.js).
async function openPuppeteer(name, url, viewport, { fontSize }) {
  const browser = await within(
    kStartTimeoutMs,
    `${name} starting`,
    name === 'firefox' ? launchFirefox({ fontSize }) : launch([], { fontSize }),
  );
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  await page.setViewport({ ...viewport, hasTouch: true });
  await within(kStartTimeoutMs, `the page loading in ${name}`, page.goto(url));
  return {
    name,
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    move: (x, y) => page.mouse.move(x, y),
    down: () => page.mouse.down(),
    up: () => page.mouse.up(),
    tap: (x, y) => page.touchscreen.tap(x, y),
    touchscreen: page.touchscreen,
    errors: async () => {
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
      return [...errors];
    },
    close: () => browser.close(),
  };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A virtual X display of its own, of at least `width` x `height` pixels;
// resolves to its name and a way to end it.
async function startDisplay(width, height) {
  const size = `${Math.max(1920, width)}x${Math.max(1200, height)}x24`;
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', size, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const display = await within(
    kStartTimeoutMs,
    'the virtual display (Xvfb)',
    new Promise((resolve, reject) => {
      xvfb.on('error', (error) => reject(new Error(`Xvfb could not start: ${error.message}`)));
      xvfb.stdout.once('data', (data) => resolve(':' + String(data).trim()));
    }),
  );
  return { display, stop: () => xvfb.kill() };
}

// Listens, from the moment it is run, for what the page reports; WebKit's
// WebDriver has no console to read, so what comes before the page has
// loaded is the page's own to say (its message line).
function listenForErrors() {
  if (window.pastorionErrors) return;
  window.pastorionErrors = [];
  window.addEventListener('error', (event) => window.pastorionErrors.push(`uncaught: ${event.message}`));
  window.addEventListener('unhandledrejection', (event) =>
    window.pastorionErrors.push(`uncaught: ${event.reason}`),
  );
  document.addEventListener('securitypolicyviolation', (event) =>
    window.pastorionErrors.push(
      `Content-Security-Policy violation: ${event.violatedDirective} ${event.blockedURI}`,
    ),
  );
  const error = console.error;
  console.error = (...args) => {
    window.pastorionErrors.push(`console: ${args.join(' ')}`);
    error.apply(console, args);
  };
}

// MiniBrowser keeps its window at least as wide as its toolbar, 447 px: a
// GTK style sheet of the session's own shrinks the toolbar's text, padding
// and margins to nothing, so that the window can be as narrow as a phone.
// GDK_SCALE gives it the phone's device pixels for each CSS pixel.
const kNarrowToolbar = '* { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; }\n';

async function openWebKit(url, viewport) {
  const { Builder, Origin } = require('selenium-webdriver');
  const { Pointer } = require('selenium-webdriver/lib/input');
  const driverPath = process.env.PASTORION_WEBKIT_DRIVER || onPath(['WebKitWebDriver']);
  if (!driverPath) throw new Error('no WebKitWebDriver on the PATH (install Debian\'s webkit2gtk-driver)');
  const scale = viewport.deviceScaleFactor || 1;
  // Room for the window and its toolbar at that scale.
  const screen = await startDisplay(scale * (viewport.width + 200), scale * (viewport.height + 200));
  const config = fs.mkdtempSync(path.join(os.tmpdir(), 'pastorion-webkit-'));
  fs.mkdirSync(path.join(config, 'gtk-3.0'));
  fs.writeFileSync(path.join(config, 'gtk-3.0', 'gtk.css'), kNarrowToolbar);
  const port = await freePort();
  const service = spawn(driverPath, [`--port=${port}`], {
    env: { ...process.env, DISPLAY: screen.display, XDG_CONFIG_HOME: config, GDK_SCALE: String(scale) },
    stdio: 'ignore',
  });
  const stop = () => {
    service.kill();
    screen.stop();
    fs.rmSync(config, { recursive: true, force: true });
  };
  let driver;
  try {
    driver = await within(
      kStartTimeoutMs,
      'a WebKit session (WebKitWebDriver and MiniBrowser)',
      (async () => {
        // The driver takes a moment to listen.
        for (let attempt = 0; ; ++attempt) {
          try {
            return await new Builder()
              .usingServer(`http://127.0.0.1:${port}`)
              .withCapabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
              })
              .build();
          } catch (error) {
            if (attempt >= 50) throw error;
            await new Promise((resolve) => setTimeout(resolve, 100));
          }
        }
      })(),
    );
    // The window's size less the browser's own bars is the viewport.
    const { width, height } = viewport;
    await driver.manage().window().setRect({ x: 0, y: 0, width, height });
    const inner = await driver.executeScript('return [innerWidth, innerHeight]');
    await driver.manage().window().setRect({ x: 0, y: 0, width: 2 * width - inner[0], height: 2 * height - inner[1] });
    await within(kStartTimeoutMs, 'the page loading in webkit', driver.get(url));
    await driver.executeScript(`(${listenForErrors})()`);
  } catch (error) {
    if (driver) await driver.quit().catch(() => {});
    stop();
    throw error;
  }
  const perform = (...steps) => driver.actions().insert(...steps).perform();
  const mouse = new Pointer('mouse', Pointer.Type.MOUSE);
  const finger = new Pointer('finger', Pointer.Type.TOUCH);
  const tap = (x, y) =>
    perform(
      finger,
      finger.move({ x: Math.round(x), y: Math.round(y), duration: 0, origin: Origin.VIEWPORT }),
      finger.press(),
      finger.release(),
    );
  return {
    name: 'webkit',
    evaluate: (fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args),
    move: (x, y) =>
      perform(mouse, mouse.move({ x: Math.round(x), y: Math.round(y), duration: 0, origin: Origin.VIEWPORT })),
    down: () => perform(mouse, mouse.press()),
    up: () => perform(mouse, mouse.release()),
    tap,
    touchscreen: { tap },
    errors: () => driver.executeScript('return window.pastorionErrors || ["the page was never watched"]'),
    close: async () => {
      try {
        await driver.quit();
      } finally {
        stop();
      }
    },
  };
}

// The page at `url` in the engine named ('chromium', 'firefox' or
// 'webkit'), in a viewport of `viewport` CSS pixels; `fontSize`, the
// browser's text size in CSS pixels (chromium and Firefox).
async function openEngine(name, url, viewport, { fontSize } = {}) {
  if (name === 'chromium' || name === 'firefox') return openPuppeteer(name, url, viewport, { fontSize });
  if (fontSize !== undefined) throw new Error(`no text size for ${name}`);
  if (name === 'webkit') return openWebKit(url, viewport);
  throw new Error(`no engine called ${name}`);
}

module.exports = { openEngine };
