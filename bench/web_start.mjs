// How soon the calculator's page shows its splash in the browser, beside a floor page that shows only the
// splash's picture: from the start of the navigation to the picture painted (the browser's element timing),
// in headless Chromium, the same files served from this machine. The page is measured on a first visit, and
// started again from what its service worker keeps. Prints medians over the rounds.
// Usage: node bench/web_start.mjs BUILD_WEB_DIR [ROUNDS, default 15]   (tests/web/node_modules installed)

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [root, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 15);

const floor = '<!DOCTYPE html><html><head><meta charset="utf-8"><title>floor</title></head><body>' +
              '<img elementtiming="floor" src="pictures/Frmhead/Form.jpg" alt=""></body></html>';
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.css': 'text/css', '.jpg': 'image/jpeg', '.png': 'image/png', '.webp': 'image/webp',
                '.otf': 'font/otf', '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  if (name === '/floor.html') {
    response.writeHead(200, { 'Content-Type': types['.html'] });
    return response.end(floor);
  }
  const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
  if (!fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    response.writeHead(404);
    return response.end();
  }
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  response.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.ZOLT_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});

// Milliseconds from the navigation's start to the element painted; `kept`: in a browser that has visited the
// page before and keeps its files, the start served by its service worker.
async function measure(page, identifier, kept = false) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
  if (kept) {
    const visit = await context.newPage();
    await visit.goto(address + page);
    await visit.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while ((await caches.keys()).length === 0) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await visit.close();
  }
  const tab = await context.newPage();
  await tab.addInitScript((id) => {
    window.zoltPainted = new Promise((resolve) => {
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) if (entry.identifier === id) resolve(entry.renderTime || entry.loadTime);
      }).observe({ type: 'element', buffered: true });
    });
  }, identifier);
  await tab.goto(address + page);
  const painted = await tab.evaluate(() => window.zoltPainted);
  await tab.waitForTimeout(100);
  await context.close();
  return painted;
}

const median = (values) => { const sorted = [...values].sort((a, b) => a - b); return sorted[Math.floor(sorted.length / 2)]; };
const results = { floor: [], zolt: [], 'zolt, kept': [] };
for (let round = 0; round < rounds; round += 1) {
  for (const [name, page, id, kept] of [['floor', 'floor.html', 'floor'], ['zolt', 'index.html', 'Frmhead'],
                                        ['zolt, kept', 'index.html', 'Frmhead', true]])
    results[name].push(await measure(page, id, kept));
}
for (const name of Object.keys(results))
  console.log(`${name}: splash painted ${median(results[name]).toFixed(1)} ms (median of ${rounds})`);
console.log(`zolt/floor: ${(median(results.zolt) / median(results.floor)).toFixed(2)}x, from what the service ` +
            `worker keeps ${(median(results['zolt, kept']) / median(results.floor)).toFixed(2)}x`);
await browser.close();
server.close();
