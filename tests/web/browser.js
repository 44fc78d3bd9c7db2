// The browser and the server the page tests run on: Debian's chromium,
// headless, driven by puppeteer-core, and a static server on the loopback
// address that serves the built page as any web server would.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

// PASTORION_CHROMIUM names the browser; otherwise chromium on the PATH.
function findChromium() {
  if (process.env.PASTORION_CHROMIUM) return process.env.PASTORION_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on the PATH (install Debian\'s chromium, or set PASTORION_CHROMIUM)');
}

async function launch(extraArgs = []) {
  const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio', ...extraArgs];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const executablePath = findChromium();
  try {
    return await puppeteer.launch({ executablePath, headless: true, args });
  } catch (error) {
    throw new Error(`chromium (${executablePath}) could not start: ${error.message}`);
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

module.exports = { launch, serve, findChromium };
