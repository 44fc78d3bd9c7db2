// The browsers and the server the page tests run on: Debian's chromium (and
// Firefox ESR), headless, driven by puppeteer-core, and a static server on
// the loopback address that serves the built page as any web server would.
// Every page of a launched browser is watched: a console error, an uncaught
// error or a Content-Security-Policy violation fails the test when the page
// (or the browser) is closed, unless the test said it expects it
// (allowErrors).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

// The first of the names that is on the PATH.
function onPath(names) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

const kProtocolTimeoutMs = 30000;

// PASTORION_CHROMIUM names the browser; otherwise chromium on the PATH.
function findChromium() {
  if (process.env.PASTORION_CHROMIUM) return process.env.PASTORION_CHROMIUM;
  const found = onPath(['chromium', 'chromium-browser']);
  if (found) return found;
  throw new Error('no chromium on the PATH (install Debian\'s chromium, or set PASTORION_CHROMIUM)');
}

// What each watched page has logged, and the patterns its test expects.
const kWatched = new WeakMap();

function unexpectedErrors(page) {
  const watched = kWatched.get(page);
  if (!watched || watched.checked) return [];
  watched.checked = true;
  return watched.seen.filter((error) => !watched.allowed.some((pattern) => pattern.test(error)));
}

function failOn(errors) {
  if (errors.length > 0) throw new Error(`the page logged errors:\n  ${errors.join('\n  ')}`);
}

// The errors matching these patterns are expected of the page.
function allowErrors(page, ...patterns) {
  kWatched.get(page).allowed.push(...patterns);
}

// Lets what the page has queued (a violation's event, say) run and report.
async function settle(page) {
  try {
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
  } catch (error) {
    // A page that has gone has nothing more to say.
  }
}

async function watch(page) {
  const watched = { seen: [], allowed: [], checked: false };
  kWatched.set(page, watched);
  page.on('console', (message) => {
    if (message.type() === 'error') watched.seen.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => watched.seen.push(`uncaught: ${error.message}`));
  // Not every engine logs a refused load or connection on its console.
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`Content-Security-Policy violation: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  const close = page.close.bind(page);
  page.close = async (...args) => {
    await settle(page);
    const errors = unexpectedErrors(page);
    await close(...args);
    failOn(errors);
  };
  return page;
}

// A launched browser whose pages are watched.
async function watchBrowser(browser) {
  const newPage = browser.newPage.bind(browser);
  const pages = new Set();
  browser.newPage = async (...args) => {
    const page = await watch(await newPage(...args));
    pages.add(page);
    return page;
  };
  const close = browser.close.bind(browser);
  browser.close = async () => {
    for (const page of pages) await settle(page);
    const errors = [...pages].flatMap(unexpectedErrors);
    await close();
    failOn(errors);
  };
  return browser;
}

// Chromium; `fontSize`, when given, is the browser's text size in CSS
// pixels (16 by default), set as a person sets it, in a profile of its own
// that goes when the browser closes.
async function launch(extraArgs = [], { fontSize } = {}) {
  const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio', ...extraArgs];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const executablePath = findChromium();
  let userDataDir;
  if (fontSize !== undefined) {
    userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'pastorion-chromium-'));
    fs.mkdirSync(path.join(userDataDir, 'Default'));
    const preferences = { webkit: { webprefs: { default_font_size: fontSize } } };
    fs.writeFileSync(path.join(userDataDir, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  try {
    // A page stuck in a loop answers no call: each gives up after 30 s, saying
    // which, rather than at puppeteer's three minutes.
    const options = { executablePath, headless: true, args, userDataDir, protocolTimeout: kProtocolTimeoutMs };
    const browser = await watchBrowser(await puppeteer.launch(options));
    if (userDataDir !== undefined) {
      // Closing waits for the browser's process to end, but its helpers may
      // still be writing in the profile for a moment: the removal tries again
      // until they have gone.
      const close = browser.close.bind(browser);
      browser.close = async () => {
        try {
          await close();
        } finally {
          fs.rmSync(userDataDir, { recursive: true, force: true, maxRetries: 20 });
        }
      };
    }
    return browser;
  } catch (error) {
    if (userDataDir !== undefined) fs.rmSync(userDataDir, { recursive: true, force: true });
    throw new Error(`chromium (${executablePath}) could not start: ${error.message}`);
  }
}

// Firefox ESR, headless, over WebDriver BiDi; `fontSize` as for chromium.
async function launchFirefox({ fontSize } = {}) {
  const executablePath = process.env.PASTORION_FIREFOX || onPath(['firefox-esr', 'firefox']);
  if (!executablePath) throw new Error('no firefox-esr on the PATH (install Debian\'s firefox-esr)');
  try {
    return await watchBrowser(
      await puppeteer.launch({
        browser: 'firefox',
        executablePath,
        headless: true,
        protocolTimeout: kProtocolTimeoutMs,
        extraPrefsFirefox: {
          'media.autoplay.default': 0,
          ...(fontSize === undefined ? {} : { 'font.size.variable.x-western': fontSize }),
        },
      }),
    );
  } catch (error) {
    throw new Error(`firefox (${executablePath}) could not start: ${error.message}`);
  }
}

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
};

// Serves the files of `dir` that a page is made of; resolves to its base URL.
function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    const type = kTypes[path.extname(file)];
    if (!file.startsWith(dir + path.sep) || type === undefined || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

module.exports = { allowErrors, findChromium, launch, launchFirefox, onPath, serve };
