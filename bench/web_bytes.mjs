// What the calculator's page fetches: on each screen, the bytes it takes to show the standard window with all
// its pictures (the first visit, before the service worker fetches the rest for the page kept), and the bytes of
// every file the service worker then keeps. In headless Chromium, the files served from this machine as any
// static host serves them (no compression).
// Usage: node bench/web_bytes.mjs BUILD_WEB_DIR/site   (tests/web/node_modules installed)

import fs from 'node:fs';
import path from 'node:path';
import { address, begin, browser, finish, serve } from '../tests/web/page.mjs';

const [root] = process.argv.slice(2);
await begin(root);
await serve(root);

const screens = {
  'desktop 1280x1024 at 1': { viewport: { width: 1280, height: 1024 } },
  'phone 390x844 at 3': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  'phone 360x640 at 2': { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  'tablet 820x1180 at 2': { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
for (const [screen, options] of Object.entries(screens)) {
  const context = await browser.newContext({ ...options, serviceWorkers: 'block' });
  const page = await context.newPage();
  const client = await context.newCDPSession(page);
  await client.send('Network.enable');
  const sizes = new Map();
  client.on('Network.loadingFinished', (event) => sizes.set(event.requestId, event.encodedDataLength));
  const names = new Map();
  client.on('Network.requestWillBeSent', (event) => names.set(event.requestId, event.request.url));
  await page.goto(address);
  await page.waitForFunction(() => document.querySelector('.zolt-window[data-name="Frmmain"]') !== null, null,
                             { timeout: 10000 });
  await page.waitForFunction(() => [...document.querySelectorAll('.zolt-window[data-name="Frmmain"] img')]
    .every((image) => image.style.display === 'none' || image.complete));
  await page.waitForTimeout(300);
  let total = 0;
  const byKind = {};
  for (const [id, size] of sizes) {
    total += size;
    const name = names.get(id) || '';
    const kind = name.endsWith('.wasm') || name.endsWith('.js') ? 'program' : /pictures/.test(name) ? 'pictures'
      : /fonts/.test(name) ? 'fonts' : 'page';
    byKind[kind] = (byKind[kind] || 0) + size;
  }
  const parts = Object.entries(byKind).map(([kind, size]) => `${kind} ${kib(size)}`).join(', ');
  console.log(`${screen}: the standard window shown with ${kib(total)} fetched (${parts})`);
  await context.close();
}

// Every file the service worker keeps: the page's whole.
const files = fs.readdirSync(root, { recursive: true }).map((name) => path.join(root, name))
  .filter((file) => fs.statSync(file).isFile());
const all = files.reduce((sum, file) => sum + fs.statSync(file).size, 0);
console.log(`the page's files, all kept by its service worker: ${files.length} files, ${kib(all)}`);
await finish();
