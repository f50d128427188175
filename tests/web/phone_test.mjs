// The calculator's page on phones and a tablet, as Chromium emulates them (their size, their device pixels to
// the CSS pixel, touch), beside a desktop's page worked with a mouse: the behaviour rows worked by finger, every
// window wholly on the page and the keys large enough for a finger, the page turned under each window, a touch
// the browser cancels, a window dragged within the page, the safe areas of a notch, the page installed and
// started without the network, a new build taking the old one's place, links that do not hand over the page,
// the keys the program leaves to the browser; screenshots of every window at each size.
//
// Usage: node phone_test.mjs SITE_DIR ROWS_JSON_PROGRAM [SCREENSHOT_DIR]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  address, begin, compiledTables, fail, finish, fresh, heldWindow, launchProfile, open, pageWindow, pass, runSteps,
  selected, serve, settle, start, stopServing, windowSelector, wholly,
} from './page.mjs';

const [root, rowsProgram, shots] = process.argv.slice(2);
const { rows } = compiledTables(rowsProgram);
await begin(root);

// The screens: a phone upright and turned, a smaller phone, a tablet; a desktop's page with a mouse.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const screens = {
  'phone 390x844 at 3': phone,
  'phone turned 844x390 at 3': { ...phone, viewport: { width: 844, height: 390 } },
  'phone 360x640 at 2': { ...phone, viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 },
  'tablet 820x1180 at 2': { ...phone, viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
};
const upright = ['phone 390x844 at 3', 'phone 360x640 at 2'];

const onStandardWindow = rows.find((row) => row.name === 'a chain, typed').steps
  .filter((step) => step.source.startsWith('start on'));
const onStripWindow = rows.find((row) => row.name === "the simple window's functions").steps
  .filter((step) => step.source.startsWith('start on'));
const onAboutWindow = rows.find((row) => row.name === "the about window's home page").steps
  .filter((step) => step.source.startsWith('start on'));

async function check(name, body, options, reach = onStandardWindow) {
  await fresh(name, async (program) => {
    const failure = await runSteps(program, reach);
    return failure || body(program);
  }, options);
}

const touch = (program, type, points) => program.client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
async function centreOf(page, window, name) {
  return page.evaluate(([selector, control]) => {
    const box = document.querySelector(`${selector} [data-name="${control}"]`).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, [windowSelector(window), name]);
}
async function tap(program, window, name) {
  const at = await centreOf(program.page, window, name);
  await touch(program, 'touchStart', [at]);
  await touch(program, 'touchEnd', []);
  await settle(program);
}
const display = (page, window = 'Frmmain') =>
  page.evaluate((selector) => document.querySelector(`${selector} .zolt-display`).value, windowSelector(window));
const loadedWindows = (page) =>
  page.evaluate(() => [...document.querySelectorAll('.zolt-window')].map((w) => w.dataset.name));

// Every loaded window wholly on the page, where the program holds it.
async function allOnPage(page) {
  for (const name of await loadedWindows(page)) {
    const [shown, held] = [await pageWindow(page, name), await heldWindow(page, name)];
    const within = await wholly(page, shown);
    if (within) return `${name}: ${within}`;
    const [left, top] = [Math.trunc(held.left) * held.scale, Math.trunc(held.top) * held.scale];
    if (Math.abs(shown.x - left) > 0.5 || Math.abs(shown.y - top) > 0.5)
      return `${name} is shown at ${shown.x},${shown.y}, held at ${held.left},${held.top} x ${held.scale}`;
  }
  return '';
}

// The behaviour rows, worked by finger where a row's button is the left one, at every size.
for (const [screen, options] of Object.entries(screens)) {
  for (const row of rows) {
    await fresh(`${screen}, row: ${row.name}`, async (program) => {
      const failure = await runSteps(program, row.steps);
      if (failure) return failure;
      const outside = JSON.stringify(program.outside);
      if (outside !== JSON.stringify(row.outside)) return `outside: ${outside}, not ${JSON.stringify(row.outside)}`;
      return allOnPage(program.page);
    }, options);
  }
}

// Each window at each size: wholly on the page, the calculator windows as large as the page allows (a
// window worked by hand fills the page's width or height, up to its limit), and on an upright phone the
// standard window's keys at least a finger's 44 CSS pixels high. (The exit and switch buttons above the
// display are laid out smaller, 17 and 22 pixels; no scale that fits a phone makes them as high.)
for (const [screen, options] of Object.entries({ ...screens, 'desktop 1280x1024 with a mouse': {} })) {
  await check(`${screen}: every window on the page, the keys large enough`, async (program) => {
    const { page } = program;
    const view = page.viewportSize();
    const standard = await pageWindow(page, 'Frmmain');
    const held = await heldWindow(page, 'Frmmain');
    if (!options.hasTouch) {
      if (held.scale !== 1 || standard.width !== 182) return `on a desktop's page the window is ${standard.width} wide`;
    } else {
      const fills = Math.abs(standard.width - view.width) < 1 || Math.abs(standard.height - view.height) < 1;
      const limited = held.scale >= Math.min(3, 6 / options.deviceScaleFactor) - 1e-9;
      if (!fills && !limited) return `the standard window is ${standard.width}x${standard.height} at ${held.scale}`;
    }
    if (upright.includes(screen)) {
      const keys = await page.evaluate(() => [...document.querySelectorAll('.zolt-window[data-name="Frmmain"] .zolt-picture')]
        .map((key) => [key.dataset.name, key.getBoundingClientRect()])
        .filter(([, box]) => box.right > 0 && box.left < innerWidth && box.width > 0)
        .map(([name, box]) => [name, box.height])
        .filter(([name]) => name !== 'Picend' && name !== 'Picjj'));
      const small = keys.filter(([, height]) => height < 44);
      if (small.length) return `keys under 44 CSS px: ${JSON.stringify(small)}`;
    }
    for (const reach of [onStripWindow, onAboutWindow]) {
      const other = await open(options);
      try {
        const failure = (await runSteps(other, reach)) || (await allOnPage(other.page));
        if (failure) return failure;
      } finally {
        await other.context.close();
      }
    }
    return allOnPage(page);
  }, options);
}

// The splash the page paints before the program has started stands where the program's own splash then
// stands, at the same size, on every screen: the page and the program place it by the same rule.
for (const [screen, options] of Object.entries({ ...screens, 'desktop 1280x1024 with a mouse': {},
                                                 'a small desktop page 500x300': { viewport: { width: 500, height: 300 } } })) {
  await fresh(`${screen}: the page's first splash where the program's stands`, async (program) => {
    const { page, context } = program;
    const rect = (selector) => page.evaluate((s) => {
      const box = document.querySelector(s).getBoundingClientRect();
      return [box.left, box.top, box.width, box.height];
    }, selector);
    await context.route('**/zolt.js', (route) => route.abort());
    await page.goto(address);
    await page.waitForFunction(() => document.querySelector('#zolt-first img').complete);
    const first = await rect('#zolt-first');
    await context.unroute('**/zolt.js');
    await start(program);
    const shown = await rect('.zolt-window[data-name="Frmhead"]');
    const gone = await page.evaluate(() => document.getElementById('zolt-first') === null);
    const same = first.every((value, i) => Math.abs(value - shown[i]) < 0.5);
    return same && gone ? '' : `the page's splash ${first}, the program's ${shown}; the page's one gone: ${gone}`;
  }, options);
}

// The pictures as fine as the screen's device pixels: the set drawn at least at the window's scale times
// the device pixels to the CSS pixel, and only that set fetched for the standard window.
await check('on a phone at 3, the pictures as fine as the screen, and only those fetched', async (program) => {
  const { page } = program;
  const held = await heldWindow(page, 'Frmmain');
  const needed = held.scale * 3;
  await page.waitForFunction(() => [...document.querySelectorAll('.zolt-window[data-name="Frmmain"] img')]
    .every((i) => i.style.display === 'none' || i.complete));
  const sources = await page.evaluate(() => [...document.querySelectorAll('.zolt-window[data-name="Frmmain"] img')]
    .filter((i) => i.currentSrc).map((i) => i.currentSrc));
  const coarse = sources.filter((src) => !/pictures@(\d)x/.test(src) || Number(src.match(/pictures@(\d)x/)[1]) < needed);
  if (coarse.length) return `pictures coarser than ${needed}: ${coarse.slice(0, 3)}`;
  const fetched = program.requests.filter((name) => /\/pictures[^/]*\/Frmmain\//.test(name));
  const sets = new Set(fetched.map((name) => name.match(/\/(pictures[^/]*)\//)[1]));
  return sets.size === 1 ? '' : `the standard window's pictures came from ${[...sets]}`;
}, phone);

// Turned with each window loaded: every window wholly within the new page, its keys working there.
for (const [name, reach] of [['the splash', null], ['the standard window', onStandardWindow],
                             ['the strip window', onStripWindow], ['the about window', onAboutWindow]]) {
  await fresh(`turning the phone with ${name} loaded`, async (program) => {
    const { page } = program;
    const failure = reach ? await runSteps(program, reach) : await runSteps(program, onStandardWindow.slice(0, 2));
    if (failure) return failure;
    for (const size of [{ width: 844, height: 390 }, { width: 390, height: 844 }, { width: 844, height: 390 }]) {
      await page.evaluate(() => { window.zoltResized = new Promise((resolve) => addEventListener('resize', resolve, { once: true })); });
      await page.setViewportSize(size);
      await page.evaluate(() => window.zoltResized);
      await settle(program);
      const on = await allOnPage(page);
      if (on) return `at ${size.width}x${size.height}: ${on}`;
    }
    if (reach === onStandardWindow) {
      await tap(program, 'Frmmain', 'Pic4');
      await tap(program, 'Frmmain', 'Picpf');
      const text = await display(page);
      if (text !== '16') return `after turning, 4 squared shows "${text}"`;
    }
    return '';
  }, phone);
}

// The browser cancels a touch (a gesture of its own): the key is let go, nothing typed; the next tap types
// once.
await check('on a phone, a touch the browser cancels lets the key go; the next tap types once', async (program) => {
  const { page } = program;
  const nine = await centreOf(page, 'Frmmain', 'Pic9');
  const face = () => page.evaluate(() => document.querySelector('.zolt-window[data-name="Frmmain"] [data-name="Pic9"] img').dataset.picture);
  await touch(program, 'touchStart', [nine]);
  await settle(program);
  if ((await face()) !== ':/pictures/Frmmain/fsPic9.jpg') return `while touched, 9 shows ${await face()}`;
  await touch(program, 'touchCancel', []);
  await settle(program);
  if ((await face()) !== ':/pictures/Frmmain/Pic9.jpg') return `after the cancel, 9 shows ${await face()}`;
  await tap(program, 'Frmmain', 'Pic9');
  const text = await display(page);
  return (await face()) === ':/pictures/Frmmain/Pic9.jpg' && text === '9' ? '' : `after the tap: ${await face()}, "${text}"`;
}, phone);

// A finger drags the strip window by its display: it follows the finger, and at the page's edge it stops,
// wholly on the page; back from the edge it follows again.
await check('on a phone, a drag moves the strip window within the page', async (program) => {
  const { page } = program;
  const before = await pageWindow(page, 'jjjm');
  const drag = async (dx, dy) => {
    const from = await centreOf(page, 'jjjm', 'sr');
    await touch(program, 'touchStart', [from]);
    for (const step of [1, 2, 3, 4]) await touch(program, 'touchMove', [{ x: from.x + (dx * step) / 4, y: from.y + (dy * step) / 4 }]);
    await touch(program, 'touchEnd', []);
    await settle(program);
  };
  await drag(0, 200);
  const down = await pageWindow(page, 'jjjm');
  const held = await heldWindow(page, 'jjjm');
  if (Math.abs(down.y - (before.y + 200)) > held.scale) return `dragged 200 down, the window went from ${before.y} to ${down.y}`;
  await drag(0, 600);  // the finger stays on the page; the window goes no further than its edge
  const edge = await pageWindow(page, 'jjjm');
  const on = await wholly(page, edge);
  if (on) return `dragged past the edge: ${on}`;
  if (Math.abs(edge.y + edge.height - page.viewportSize().height) > 1) return `at the edge the window's bottom is at ${edge.y + edge.height}`;
  return allOnPage(page);
}, phone, onStripWindow);

// A phone with a notch: the page reads its safe areas, and no window stands in them, also when turned.
await check('on a phone with a notch, the windows keep out of its safe areas', async (program) => {
  const { page, client } = program;
  const inset = { top: 47, bottom: 34, left: 0, right: 0 };
  try {
    await client.send('Emulation.setSafeAreaInsetsOverride', { insets: inset });
  } catch (error) {
    return `this Chromium cannot emulate safe areas: ${error.message}`;
  }
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await settle(program);
  const shown = await pageWindow(page, 'Frmmain');
  const view = page.viewportSize();
  return shown.y >= inset.top - 0.5 && shown.y + shown.height <= view.height - inset.bottom + 0.5 ? ''
    : `the standard window stands from ${shown.y} to ${shown.y + shown.height} on a page with safe areas ${JSON.stringify(inset)}`;
}, phone);

// The keys the program leaves alone stay the browser's (F5 reloads, Tab moves on); a hardware keyboard's
// characters still type; the display never asks for the on-screen keyboard.
await check('the F keys and keys without a character stay the browser\'s; a keyboard still types', async (program) => {
  const { page } = program;
  const taken = await page.evaluate(() => ['F1', 'F5', 'F12', 'Tab', 'ArrowLeft', 'Escape', '7'].map((key) => {
    const field = document.querySelector('.zolt-window[data-name="Frmmain"] .zolt-display');
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    field.dispatchEvent(event);
    return [key, event.defaultPrevented];
  }));
  await settle(program);
  const wrong = taken.filter(([key, prevented]) => prevented !== (key === '7'));
  if (wrong.length) return `keys taken from the browser or not: ${JSON.stringify(taken)}`;
  if ((await display(page)) !== '7') return `the display shows "${await display(page)}"`;
  const mode = await page.evaluate(() => document.querySelector('.zolt-window[data-name="Frmmain"] .zolt-display').inputMode);
  return mode === 'none' ? '' : `the display's input mode is "${mode}"`;
}, phone);

// No synchronous request on the page's main thread, not even for the links.
await check('no synchronous request', async (program) => {
  const { page } = program;
  await tap(program, 'Frmmain', 'Labelhelp');
  const sync = await page.evaluate(() => window.zoltSynchronousRequests);
  return sync === 0 ? '' : `${sync} synchronous requests`;
}, phone);

// A browser of a profile of its own, as a person's; its clock is the real one. Throws what went wrong.
async function withProfile(options, body) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zolt-profile-'));
  const context = await launchProfile(folder, options);
  try {
    const page = context.pages()[0] || (await context.newPage());
    const client = await context.newCDPSession(page);
    return await body({ context, page, client, touch: Boolean(options.hasTouch) });
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
const standardShown = (page) => page.waitForFunction(
  () => document.querySelector('.zolt-window[data-name="Frmmain"]') !== null, null, { timeout: 10000 });

// 首页 opens the site in a new tab that is not handed the calculator: the opened page finds no opener and
// no referrer. A pop-up the browser blocks (no press of the user's came before it) is said in a message.
{
  const name = '首页 opens its site without handing over the page; a blocked one is said';
  if (selected(name)) try {
    const failure = await withProfile({ viewport: { width: 1280, height: 1024 } }, async ({ context, page, client }) => {
      await context.route('http://www.zolt.example/**', (route) => route.fulfill({
        contentType: 'text/html; charset=utf-8',
        body: '<!DOCTYPE html><script>document.title = (window.opener === null) + " " + JSON.stringify(document.referrer)</script>',
      }));
      await page.goto(address);
      await standardShown(page);
      const opened = context.waitForEvent('page');
      const link = await centreOf(page, 'Frmmain', 'Labelpage');
      await page.mouse.click(link.x, link.y);
      const site = await opened;
      await site.waitForFunction(() => document.title !== '');
      const title = await site.title();
      await site.close();
      if (title !== 'true ""') return `the opened page found: opener null, referrer: ${title}`;
      // A reader's action asked by a script, with no press of the user's: the browser blocks the tab.
      await client.send('Runtime.evaluate', {
        expression: 'document.querySelector(\'.zolt-window[data-name="Frmmain"] [data-name="Labelpage"]\').click()',
        userGesture: false,
      });
      await page.waitForSelector('.zolt-box', { timeout: 5000 });
      const said = await page.evaluate(() => document.querySelector('.zolt-box-text').textContent);
      return said === '无法打开网页：http://www.zolt.example/soft' ? '' : `the box says ${said}`;
    });
    if (failure) fail(name, failure); else pass(name);
  } catch (error) {
    fail(name, error.stack || String(error));
  }
}

// Installable: the browser finds nothing missing for it (the manifest, its icons, a service worker). Once
// loaded, the page starts and computes without its server; a second build served is the one the next start
// shows, and the first build's files are gone from the browser.
{
  const name = 'installable, offline after the first visit, and a new build at the next start';
  const folders = [];
  const copy = (marker) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zolt-site-'));
    fs.cpSync(root, folder, { recursive: true });
    const index = path.join(folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', `<head>\n<meta name="zolt-build" content="${marker}">`));
    // Another build is another set of files: a new digest in its service worker.
    const worker = path.join(folder, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '([^']*)'/, `const VERSION = '$1-${marker}'`));
    folders.push(folder);
    return folder;
  };
  const tapOn = async (program, key) => {
    const at = await centreOf(program.page, 'Frmmain', key);
    await touch(program, 'touchStart', [at]);
    await touch(program, 'touchEnd', []);
  };
  if (selected(name)) try {
    await serve(copy('first'));
    const failure = await withProfile({ ...phone, serviceWorkers: 'allow' }, async (program) => {
      const { page, client } = program;
      const built = () => page.evaluate(() => document.querySelector('meta[name="zolt-build"]').content);
      await page.goto(address);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
      if (installabilityErrors.length) return `not installable: ${JSON.stringify(installabilityErrors)}`;
      const { errors } = await client.send('Page.getAppManifest');
      if (errors.length) return `the manifest: ${JSON.stringify(errors)}`;

      await stopServing();
      await page.reload();
      await standardShown(page);
      await tapOn(program, 'Pic6');
      await tapOn(program, 'Picpf');
      await page.waitForFunction(() => document.querySelector('.zolt-window[data-name="Frmmain"] .zolt-display').value === '36',
                                 null, { timeout: 5000 });
      if ((await built()) !== 'first') return `offline, the page is the build ${await built()}`;

      await serve(copy('second'));
      await page.reload();
      // The first start after it is served still shows the build kept, and fetches the new one beside it.
      const kept = () => page.evaluate(() => caches.keys());
      for (let tries = 0; tries < 100; tries += 1) {
        const keys = await kept();
        if (keys.length === 1 && keys[0].endsWith('-second')) break;
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      const keys = await kept();
      if (keys.length !== 1 || !keys[0].endsWith('-second')) return `the browser keeps ${JSON.stringify(keys)}`;
      await page.reload();
      if ((await built()) !== 'second') return `the next start shows the build ${await built()}`;
      await standardShown(page);
      return '';
    });
    if (failure) fail(name, failure); else pass(name);
  } catch (error) {
    fail(name, error.stack || String(error));
  } finally {
    await serve(root);
    for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true });
  }
}

// What the page looks like at each size: every window, and the standard window after a calculation.
if (shots) {
  fs.mkdirSync(shots, { recursive: true });
  for (const [screen, options] of Object.entries(screens)) {
    const label = screen.replace(/ /g, '-');
    const program = await open(options);
    const { page } = program;
    const snap = async (what) => {
      await page.evaluate(() => document.fonts.ready);
      await page.waitForFunction(() => [...document.querySelectorAll('img')].every((i) => i.style.display === 'none' || i.complete));
      await page.screenshot({ path: path.join(shots, `${label}-${what}.png`) });
    };
    await start(program);
    await snap('splash');
    await runSteps(program, onStandardWindow.filter((step) => step.kind !== 'start'));
    await page.keyboard.type('2k');
    await settle(program);
    await snap('standard');
    await tap(program, 'Frmmain', 'Labelabout');
    await snap('about');
    await page.keyboard.type('m');
    await settle(program);
    await snap('simple');
    await program.context.close();
  }
}

await finish();
