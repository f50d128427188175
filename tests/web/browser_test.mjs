// The calculator's page in headless Chromium: the behaviour rows and the accessibility table that the other
// systems follow, compiled to steps (behaviour_rows_json), and what only the page shows: touch, the live
// region, copying, the message box, the manual, the end, a page smaller than the windows or resized under them,
// the page opened from a folder, and screenshots at one and two device pixels to the CSS pixel. The page's
// clock is the test's: it stands still until a step moves it.
//
// Usage: node browser_test.mjs SITE_DIR ROWS_JSON_PROGRAM [SCREENSHOT_DIR]
//   (ZOLT_CHROMIUM: the browser, /usr/bin/chromium by default; ZOLT_PAGE_TESTS=rows: only the behaviour rows
//   and the accessibility table, which the other systems follow too)

import fs from 'node:fs';
import path from 'node:path';
import {
  address, begin, browser, compiledTables, fail, finish, fresh, heldWindow, open, pageWindow, pass, readWindow,
  runSteps, settle, start, started, windowSelector,
} from './page.mjs';

const [root, rowsProgram, shots] = process.argv.slice(2);
const { rows, accessibleWindows, readerRows } = compiledTables(rowsProgram);
await begin(root);

for (const row of rows) {
  await fresh(`row: ${row.name}`, async (program) => {
    const failure = await runSteps(program, row.steps);
    if (failure) return failure;
    const outside = JSON.stringify(program.outside);
    return outside === JSON.stringify(row.outside) ? '' : `outside: ${outside}, not ${JSON.stringify(row.outside)}`;
  });
}

for (const window of accessibleWindows) {
  await fresh(`a reader finds ${window.name}`, async (program) => {
    const failure = await runSteps(program, window.steps);
    if (failure) return failure;
    const read = await readWindow(program, window.name);
    if (!read) return 'the window is not in the accessibility tree';
    if (read.caption !== window.caption) return `the window is called "${read.caption}"`;
    const elements = read.elements.map((e) => `${e.role} ${e.name}`);
    return JSON.stringify(elements) === JSON.stringify(window.elements) ? '' : `the window holds ${JSON.stringify(elements)}`;
  });
}

for (const row of readerRows) {
  await fresh(`reader: ${row.name}`, async (program) => {
    const failure = await runSteps(program, row.steps);
    if (failure) return failure;
    return program.outside.length ? `outside: ${JSON.stringify(program.outside)}` : '';
  });
}

if (process.env.ZOLT_PAGE_TESTS === 'rows') await finish();

// The page's own checks, each on a fresh program shown on its standard window.
const onStandardWindow = rows.find((row) => row.name === 'a chain, typed').steps
  .filter((step) => step.source.startsWith('start on'));
async function check(name, body, options) {
  await fresh(name, async (program) => {
    const failure = await runSteps(program, onStandardWindow);
    return failure || body(program);
  }, options);
}
const display = (page, window = 'Frmmain') =>
  page.evaluate((selector) => document.querySelector(`${selector} .zolt-display`).value, windowSelector(window));
async function centreOf(page, window, name) {
  return page.evaluate(([selector, control]) => {
    const box = document.querySelector(`${selector} [data-name="${control}"]`).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, [windowSelector(window), name]);
}
// The display as the page shows it and as the program holds it, when they agree; otherwise both.
async function displays(page, window = 'Frmmain') {
  const [shown, held] = [await display(page, window), await heldWindow(page, window)];
  return held && held.display === shown ? shown : `${JSON.stringify(shown)} on the page, ${JSON.stringify(held)} held`;
}
// A point of the window's own background, as far from every control as the window allows (a finger's
// touch is taken to the nearest key within a few pixels).
async function backgroundOf(page, window) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    const box = element.getBoundingClientRect();
    const controls = [...element.querySelectorAll('.zolt-control')].map((c) => c.getBoundingClientRect())
      .filter((c) => c.right > box.left && c.left < box.right && c.bottom > box.top && c.top < box.bottom);
    let best = null, bestDistance = -1;
    for (let y = box.top + 2; y < box.bottom - 2; y += 2) {
      for (let x = box.left + 2; x < box.right - 2; x += 2) {
        if (document.elementFromPoint(x, y) !== element) continue;
        const distance = Math.min(...controls.map((c) => Math.hypot(Math.max(c.left - x, 0, x - c.right),
                                                                    Math.max(c.top - y, 0, y - c.bottom))));
        if (distance > bestDistance) { best = { x, y }; bestDistance = distance; }
      }
    }
    return best;
  }, windowSelector(window));
}
const keyFace = (page, key) => page.evaluate((name) => {
  const element = document.querySelector(`.zolt-window[data-name="Frmmain"] [data-name="${name}"]`);
  return [element.querySelector('img').getAttribute('data-picture').replace(/^:\//, ''), element.getAttribute('aria-pressed')];
}, key);
const touch = (program, type, points) => program.client.send('Input.dispatchTouchEvent', { type, touchPoints: points });

await check('keys tapped on a touch screen', async (program) => {
  const { page } = program;
  for (const key of ['Pic1', 'Picjs', 'Pic2', 'Picdy']) {
    const at = await centreOf(page, 'Frmmain', key);
    await page.touchscreen.tap(at.x, at.y);
    await settle(program);
  }
  const text = await displays(page);
  return text === ' 3' ? '' : `the display shows ${text}`;
}, { hasTouch: true });

// On a touch screen the window is shown larger; the finger's way on the page is the window's, in the page's
// pixels, and the program holds where it stands in its own.
await check('a drag by touch moves the window as far as the finger went', async (program) => {
  const { page } = program;
  const start = await backgroundOf(page, 'Frmmain');
  const before = await pageWindow(page, 'Frmmain');
  await touch(program, 'touchStart', [{ x: start.x, y: start.y }]);
  await touch(program, 'touchMove', [{ x: start.x - 20, y: start.y - 5 }]);
  await touch(program, 'touchMove', [{ x: start.x - 40, y: start.y - 10 }]);
  await touch(program, 'touchEnd', []);
  await settle(program);
  const [shown, held] = [await pageWindow(page, 'Frmmain'), await heldWindow(page, 'Frmmain')];
  const scale = shown.width / 182;
  const moved = Math.abs(shown.x - (before.x - 40)) <= scale && Math.abs(shown.y - (before.y - 10)) <= scale;
  const agree = Math.abs(held.left * scale - shown.x) < 0.01 && Math.abs(held.top * scale - shown.y) < 0.01;
  return moved && agree ? '' : `from ${before.x},${before.y} the window went to ${shown.x},${shown.y}, held at ${held.left},${held.top}`;
}, { hasTouch: true });

// The browser cancels a touch (for a gesture of its own): the key is let go without a click, and the next
// tap types once.
await check('a touch the browser cancels lets the key go; the next tap types once', async (program) => {
  const { page } = program;
  const nine = await centreOf(page, 'Frmmain', 'Pic9');
  await touch(program, 'touchStart', [{ x: nine.x, y: nine.y }]);
  await settle(program);
  const held = await keyFace(page, 'Pic9');
  if (held[0] !== 'pictures/Frmmain/fsPic9.jpg' || held[1] !== 'true') return `while touched, 9 shows ${held}`;
  await touch(program, 'touchCancel', []);
  await settle(program);
  const cancelled = await keyFace(page, 'Pic9');
  if (cancelled[0] !== 'pictures/Frmmain/Pic9.jpg' || cancelled[1] !== null) return `after the cancel, 9 shows ${cancelled}`;
  if ((await displays(page)) !== '') return `after the cancel, the display shows ${await displays(page)}`;
  await page.touchscreen.tap(nine.x, nine.y);
  await settle(program);
  const face = await keyFace(page, 'Pic9');
  const text = await displays(page);
  return face[0] === 'pictures/Frmmain/Pic9.jpg' && text === '9' ? '' : `after the tap, 9 shows ${face} and the display ${text}`;
}, { hasTouch: true });

await check('a second finger neither presses a key nor ends the first one\'s', async (program) => {
  const { page } = program;
  const [seven, eight] = [await centreOf(page, 'Frmmain', 'Pic7'), await centreOf(page, 'Frmmain', 'Pic8')];
  const first = { x: seven.x, y: seven.y, id: 0 };
  const second = { x: eight.x, y: eight.y, id: 1 };
  await touch(program, 'touchStart', [first]);
  await touch(program, 'touchStart', [first, second]);
  await touch(program, 'touchEnd', [first]);
  await touch(program, 'touchEnd', []);
  await settle(program);
  const text = await displays(page);
  return text === '7' ? '' : `the display shows ${text}`;
}, { hasTouch: true });

await check('each new result is announced', async (program) => {
  const { page } = program;
  await page.keyboard.type('12+3');
  await page.keyboard.press('Enter');
  await settle(program);
  const live = await page.evaluate(() => {
    const region = document.querySelector('.zolt-window[data-name="Frmmain"] [aria-live]');
    return region && [region.getAttribute('aria-live'), region.textContent];
  });
  return live && live[0] === 'polite' && live[1] === ' 15' ? '' : `the live region says ${JSON.stringify(live)}`;
});

await check('nothing typed or pasted writes the display; copying works', async (program) => {
  const { page } = program;
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.keyboard.type('12+7');
  await page.keyboard.press('Enter');
  await settle(program);
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Control+C');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  if (copied !== ' 19') return `copied "${copied}"`;
  await page.evaluate(() => navigator.clipboard.writeText('555'));
  await page.keyboard.press('Control+V');
  await page.keyboard.type('abc');
  await settle(program);
  const text = await displays(page);
  return text === ' 19' ? '' : `the display shows ${text}`;
});

const openBox = (page) => page.evaluate(() => {
  const b = document.querySelector('.zolt-box');
  return b && [b.querySelector('.zolt-box-title').textContent, b.querySelector('.zolt-box-text').textContent,
               b.querySelectorAll('button').length, document.activeElement.className];
});

await check('the message box: its title, its text, Enter closes it, the focus back in the display', async (program) => {
  const { page } = program;
  await page.keyboard.type('7/0');
  await page.keyboard.press('Enter');
  await page.clock.runFor(0);
  const box = await openBox(page);
  if (!box || box[0] !== 'Zolt计算器' || box[1] !== 'ZOLT提示您：除数不能为0！' || box[2] !== 1) return `the box ${JSON.stringify(box)}`;
  if (shots) await page.screenshot({ path: path.join(shots, 'message-box.png') });
  await page.keyboard.press('Enter');
  await page.clock.runFor(0);
  const after = await page.evaluate(() => [document.querySelector('.zolt-box') === null, document.activeElement.className]);
  const text = await displays(page);
  return after[0] && after[1].includes('zolt-display') && text === ' 0' ? '' : `after the box: ${after}, ${text}`;
});

// As on the desktop, where the box's own loop runs a reader's request: the key acts while the box is open
// (the division's handler waits in the box), and the handler goes on once the box is closed.
await check('a screen reader works a key while the message box is open', async (program) => {
  const { page } = program;
  await page.keyboard.type('7/0');
  await page.keyboard.press('Enter');
  await page.clock.runFor(0);
  if (!(await openBox(page))) return 'no box';
  await page.evaluate(() => document.querySelector('.zolt-window[data-name="Frmmain"] [data-name="Pic3"]').click());
  await page.clock.runFor(0);
  const during = await displays(page);
  if (during !== '3') return `while the box is open, the display shows ${during}`;
  if (!(await openBox(page))) return 'the box closed';
  if ((await keyFace(page, 'Pic3'))[0] !== 'pictures/Frmmain/Pic3.jpg') return 'the key stays pressed';
  await page.keyboard.press('Enter');
  await page.clock.runFor(0);
  const text = await displays(page);
  const closed = (await openBox(page)) === null;
  return closed && text === ' 0' && !program.errors.length ? '' : `after the box: closed ${closed}, the display ${text}, ${program.errors}`;
});

// The box's loop wakes when a timer falls due, as the program would outside it: the about window closes
// itself on time while a box is open over the standard window.
await check('timers tick while the message box is open', async (program) => {
  const { page } = program;
  const about = await centreOf(page, 'Frmmain', 'Labelabout');
  await page.mouse.click(about.x, about.y);
  await settle(program);
  if (!(await heldWindow(page, 'Frmabout'))) return 'no about window';
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  await page.clock.runFor(0);
  if (!(await openBox(page))) return 'no box';
  await page.clock.runFor(6000);
  const gone = !(await pageWindow(page, 'Frmabout')) && !(await heldWindow(page, 'Frmabout'));
  if (!gone || !(await openBox(page))) return `after six seconds: the about window gone ${gone}, the box ${await openBox(page)}`;
  await page.keyboard.press('Enter');
  await page.clock.runFor(0);
  const text = await displays(page);
  return (await openBox(page)) === null && text === '5' ? '' : `after the box, the display shows ${text}`;
});

// The display had lost the focus (to the page itself): the window active again, by the page coming to the
// front or by a press on it, gives it back, and typing reaches the program again.
await check('the focus comes back to the display with its window', async (program) => {
  const { page } = program;
  const focused = () => page.evaluate(() => document.activeElement.className);
  await page.evaluate(() => document.activeElement.blur());
  await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
  await settle(program);
  if (!(await focused()).includes('zolt-display')) return `after the page's focus, ${await focused()} has the focus`;
  await page.evaluate(() => document.activeElement.blur());
  const seven = await centreOf(page, 'Frmmain', 'Pic7');
  await page.mouse.click(seven.x, seven.y);
  await settle(program);
  await page.keyboard.type('8');
  await settle(program);
  const text = await displays(page);
  return (await focused()).includes('zolt-display') && text === '78' ? '' : `after a press, the display shows ${text}`;
});

await check('帮助 opens the manual beside the page', async (program) => {
  const { page } = program;
  const at = await centreOf(page, 'Frmmain', 'Labelhelp');
  await page.mouse.click(at.x, at.y);
  await settle(program);
  const target = program.outside.join();
  if (target !== 'open share/doc/zolt/manual/index.html') return `opened ${target}`;
  const response = await page.request.get(address + 'share/doc/zolt/manual/index.html');
  return response.ok() ? '' : 'the manual is not beside the page';
});

await check('the end leaves a line and a way to start again', async (program) => {
  const { page } = program;
  const at = await centreOf(page, 'Frmmain', 'Picend');
  await page.mouse.click(at.x, at.y);
  await settle(program);
  const ended = await page.evaluate(() => {
    const line = document.getElementById('ended');
    return line && [line.textContent, line.querySelector('a') !== null, document.querySelectorAll('.zolt-window').length];
  });
  if (!ended || !ended[0].includes('已退出') || !ended[1] || ended[2] !== 0) return `the page shows ${JSON.stringify(ended)}`;
  await page.click('#ended a');
  await started(program);
  return '';
});

await check('a page smaller than the windows moves them onto it', async (program) => {
  const { page } = program;
  const [shown, held] = [await pageWindow(page, 'Frmmain'), await heldWindow(page, 'Frmmain')];
  return shown.x === 800 - 182 && shown.y === 229 && held.left === shown.x && held.top === shown.y ? ''
    : `the window stands at ${shown.x},${shown.y}, held at ${held.left},${held.top}`;
}, { viewport: { width: 800, height: 600 } });

// Every loaded window wholly on the page, where the page shows it and where the program holds it.
async function windowsOnPage(page, names) {
  const { width, height } = page.viewportSize();
  for (const name of names) {
    const [shown, held] = [await pageWindow(page, name), await heldWindow(page, name)];
    if (!shown || !held) return `${name} is not loaded`;
    if (shown.x < 0 || shown.y < 0 || shown.x + shown.width > width || shown.y + shown.height > height)
      return `on a page of ${width}x${height}, ${name} stands at ${shown.x},${shown.y} ${shown.width}x${shown.height}`;
    if (held.left !== shown.x || held.top !== shown.y) return `${name} is held at ${held.left},${held.top}, shown at ${shown.x},${shown.y}`;
  }
  return '';
}

// The browser tells the page of its new size in its next rendering step, not at once.
async function resizePage(program, size) {
  const { page } = program;
  await page.evaluate(() => { window.zoltResized = new Promise((resolve) => addEventListener('resize', resolve, { once: true })); });
  await page.setViewportSize(size);
  await page.evaluate(() => window.zoltResized);
  await settle(program);
}

await check('the page made smaller under its windows moves them onto it', async (program) => {
  const { page } = program;
  await resizePage(program, { width: 600, height: 400 });
  const standard = await windowsOnPage(page, ['Frmmain']);
  if (standard) return standard;
  const about = await centreOf(page, 'Frmmain', 'Labelabout');
  await page.mouse.click(about.x, about.y);
  await settle(program);
  await resizePage(program, { width: 500, height: 340 });
  return windowsOnPage(page, ['Frmmain', 'Frmabout']);
});

await check('on a screen of two device pixels to the CSS pixel, the pictures drawn at twice the size', async (program) => {
  const { page } = program;
  await page.waitForFunction(() => [...document.querySelectorAll('img')].every((i) => i.style.display === 'none' || i.complete));
  const sources = await page.evaluate(() => [...document.querySelectorAll('.zolt-window[data-name="Frmmain"] img')]
    .filter((i) => i.currentSrc).map((i) => [i.currentSrc, i.naturalWidth, i.getBoundingClientRect().width]));
  const plain = sources.filter(([src]) => !src.includes('pictures@2x'));
  if (plain.length) return `pictures not at twice the size: ${JSON.stringify(plain.slice(0, 3))}`;
  // The picture drawn at twice the size stands at its logical size: one picture pixel to the device pixel.
  const form = sources.find(([src]) => src.endsWith('Frmmain/Form.jpg'));
  return form && form[2] === 182 ? '' : `the window's picture: ${JSON.stringify(form)}`;
}, { deviceScaleFactor: 2 });

// Opened from a folder, without a server: a line says how to serve it.
{
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto('file://' + path.resolve(root, 'index.html'));
  const note = await page.evaluate(() => document.querySelector('.zolt-note') && document.querySelector('.zolt-note').textContent);
  if (note && note.includes('http.server')) pass('opened from a folder'); else fail('opened from a folder', `the page says ${note}`);
  await context.close();
}

// What the page looks like, each window at one and at two device pixels to the CSS pixel.
if (shots) {
  fs.mkdirSync(shots, { recursive: true });
  for (const scale of [1, 2]) {
    const program = await open({ deviceScaleFactor: scale });
    const { page } = program;
    const snap = async (name) => {
      await page.evaluate(() => document.fonts.ready);
      await page.waitForFunction(() => [...document.querySelectorAll('img')].every((i) => i.style.display === 'none' || i.complete));
      await page.screenshot({ path: path.join(shots, `${name}@${scale}x.png`) });
    };
    await start(program);
    await snap('splash');
    await runSteps(program, onStandardWindow.filter((step) => step.kind !== 'start'));
    await page.keyboard.type('2k');
    await settle(program);
    await snap('standard');
    const about = await centreOf(page, 'Frmmain', 'Labelabout');
    await page.mouse.click(about.x, about.y);
    await settle(program);
    await snap('about');
    await page.keyboard.type('m');
    await settle(program);
    await snap('simple');
    await program.context.close();
  }
}

await finish();
