// The calculator's page in headless Chromium (the system's own, through playwright-core): the behaviour rows
// that the other systems' windows follow, worked with the mouse, and what only the page shows: taps on a
// touch screen, the accessibility tree as Chromium reports it, copying and pasting, a page smaller than the
// windows, the manual beside the page, the page opened from a folder, and screenshots at one and two
// device pixels to the CSS pixel. The page's clock is the test's: timers are moved on, not waited out.
//
// Usage: node browser_test.mjs BUILD_WEB_DIR ROWS_JSON_PROGRAM [SCREENSHOT_DIR]
//   (ZOLT_CHROMIUM: the browser, /usr/bin/chromium by default)

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const [root, rowsProgram, shots] = process.argv.slice(2);
const { rows, timers } = JSON.parse(execFileSync('node', ['--no-experimental-fetch', rowsProgram]).toString());
let failures = 0;
const fail = (name, why) => { failures += 1; console.log(`FAIL ${name}: ${why}`); };
const pass = (name) => console.log(`ok ${name}`);

// The page as any static host serves it.
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.css': 'text/css', '.jpg': 'image/jpeg', '.png': 'image/png', '.otf': 'font/otf', '.ttf': 'font/ttf' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    response.writeHead(404);
    return response.end();
  }
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  response.end(request.method === 'HEAD' ? undefined : fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: process.env.ZOLT_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});

// A fresh program in a fresh page, its clock the test's; what the page opens is written down, not opened.
async function open(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(() => {
    window.zoltOpened = [];
    window.open = (target) => { window.zoltOpened.push(String(target)); return {}; };
  });
  await page.clock.install();
  await page.goto(address);
  await page.waitForFunction(() => document.querySelector('.zolt-window[data-name="Frmhead"]') !== null);
  return { context, page, errors, outside: [] };
}

// Lets the page run what is due: the program's waiting functions and message boxes; a box is written
// down and closed with Enter, as the rows expect of every system.
async function settle(program, milliseconds = 50) {
  const { page, outside } = program;
  for (let i = 0; i < 20; i += 1) {
    await page.clock.runFor(milliseconds);
    const box = await page.evaluate(() => {
      const shown = document.querySelector('.zolt-box');
      return shown && { title: shown.querySelector('.zolt-box-title').textContent,
                        text: shown.querySelector('.zolt-box-text').textContent };
    });
    if (!box) break;
    outside.push(`${box.title}: ${box.text}`);
    await page.keyboard.press('Enter');
  }
  const opened = await page.evaluate(() => window.zoltOpened.splice(0));
  outside.push(...opened.map((target) => `open ${target}`));
  if (await page.evaluate(() => document.getElementById('ended') !== null) && !outside.includes('end now'))
    outside.push('end now');
}

const windowSelector = (name) => `.zolt-window[data-name="${name}"]`;
async function shown(page, name) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    return element !== null && element.style.display !== 'none';
  }, windowSelector(name));
}
async function boxOf(page, window, name) {
  return page.evaluate(([selector, control]) => {
    const element = document.querySelector(`${selector} [data-name="${control}"]`);
    if (!element) return null;
    const box = element.getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  }, [windowSelector(window), name]);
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
const buttonOf = (word) => (word === 'right' ? 'right' : word === 'middle' ? 'middle' : 'left');

async function startOn(program, window) {
  const { page } = program;
  if (window === 'start') return 'Frmhead';
  await page.clock.runFor(timers['Frmhead.Timer1']);
  await settle(program);
  if (window === 'jjjm') {
    await page.keyboard.type('m');
    await settle(program);
  } else if (window === 'Frmabout') {
    const link = await boxOf(page, 'Frmmain', 'Labelabout');
    await page.mouse.click(link.x + link.width / 2, link.y + link.height / 2);
    await settle(program);
  }
  return window;
}

// One row, as tests/support/behaviour.cpp reads it; the empty string when it behaved.
async function runRow(row) {
  const program = await open();
  const { page } = program;
  try {
    let window = await startOn(program, row.window);
    for (const step of row.steps) {
      const words = step.split(' ');
      const verb = words[0];
      const failed = (why) => `at "${step}": ${why}`;
      if (verb === 'click' || verb === 'press' || verb === 'release') {
        const box = await boxOf(page, window, words[1]);
        if (!box) return failed('no such control');
        const how = words[2] || '';
        const button = buttonOf(how);
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        if (verb !== 'release') await page.mouse.down({ button });
        if (verb !== 'press' && how === 'elsewhere') {
          const point = await backgroundOf(page, window);
          await page.mouse.move(point.x, point.y);
        }
        if (verb !== 'press') await page.mouse.up({ button });
      } else if (verb === 'drag' || verb === 'move') {
        const [what, dx, dy, how] = [words[1], Number(words[2]), Number(words[3]), words[4]];
        const start = what === 'background' ? await backgroundOf(page, window)
                                            : await boxOf(page, window, what).then((b) => ({ x: b.x + b.width / 2, y: b.y + b.height / 2 }));
        await page.mouse.move(start.x, start.y);
        if (verb === 'drag') await page.mouse.down({ button: buttonOf(how) });
        await page.mouse.move(start.x + Math.trunc(dx / 2), start.y + Math.trunc(dy / 2));
        await page.mouse.move(start.x + dx, start.y + dy);
        if (verb === 'drag') await page.mouse.up({ button: buttonOf(how) });
      } else if (verb === 'type') {
        for (const character of step.slice(5)) {
          if (character === '\r') await page.keyboard.press('Enter');
          else if (character === '\b') await page.keyboard.press('Backspace');
          else await page.keyboard.type(character);
          await settle(program, 10);
        }
      } else if (verb === 'display') {
        const expected = step.slice(8);
        const text = await page.evaluate((selector) => document.querySelector(`${selector} .zolt-display`).value,
                                         windowSelector(window));
        if (text !== expected) return failed(`the display shows "${text}"`);
      } else if (verb === 'on') {
        window = words[1];
        let there = false;
        for (let i = 0; i < 10 && !there; i += 1) {
          there = await shown(page, window);
          if (!there) await settle(program);
        }
        if (!there) return failed(`${window} is not shown`);
      } else if (verb === 'unloaded') {
        if (await page.$(windowSelector(words[1]))) return failed(`${words[1]} is loaded`);
      } else if (verb === 'at' || verb === 'size') {
        const place = await page.evaluate((selector) => {
          const element = document.querySelector(selector);
          return [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
        }, windowSelector(window));
        const [a, b] = verb === 'at' ? place.slice(0, 2) : place.slice(2);
        if (a !== Number(words[1]) || b !== Number(words[2])) return failed(`the window stands at ${place}`);
      } else if (verb === 'shows') {
        const src = await page.evaluate(([selector, key]) =>
          document.querySelector(`${selector} [data-name="${key}"] img`).getAttribute('src'), [windowSelector(window), words[1]]);
        if (src !== `pictures/${window}/${words[2]}.jpg`) return failed(`${words[1]} shows ${src}`);
      } else if (verb === 'colour') {
        const colour = await page.evaluate(([selector, label]) =>
          getComputedStyle(document.querySelector(`${selector} [data-name="${label}"]`)).color, [windowSelector(window), words[1]]);
        const hex = colour.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('').toUpperCase();
        if (hex !== words[2]) return failed(`${words[1]} is ${hex}`);
      } else if (verb === 'fire') {
        await page.clock.runFor(timers[`${window}.${words[1]}`]);
      } else if (step === 'nothing outside') {
        await settle(program);
        if (program.outside.length) return failed(`outside: ${JSON.stringify(program.outside)}`);
      } else {
        return failed('no such step');
      }
      await settle(program);
    }
    await settle(program);
    if (JSON.stringify(program.outside) !== JSON.stringify(row.outside))
      return `outside: ${JSON.stringify(program.outside)}, not ${JSON.stringify(row.outside)}`;
    if (program.errors.length) return `page errors: ${program.errors.join('; ')}`;
    return '';
  } catch (error) {
    return error.message;
  } finally {
    await program.context.close();
  }
}

for (const row of rows) {
  const failure = await runRow(row);
  if (failure) fail(`row: ${row.name}`, failure); else pass(`row: ${row.name}`);
}

// The page's own checks, each on a fresh program shown on its standard window.
async function check(name, body, options) {
  const program = await open(options);
  try {
    await startOn(program, 'Frmmain');
    const failure = await body(program);
    if (failure) fail(name, failure); else pass(name);
  } catch (error) {
    fail(name, error.stack || String(error));
  } finally {
    await program.context.close();
  }
}
const display = (page, window = 'Frmmain') =>
  page.evaluate((selector) => document.querySelector(`${selector} .zolt-display`).value, windowSelector(window));
async function centreOf(page, window, name) {
  const box = await boxOf(page, window, name);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

await check('keys tapped on a touch screen', async (program) => {
  const { page } = program;
  for (const key of ['Pic1', 'Picjs', 'Pic2', 'Picdy']) {
    const at = await centreOf(page, 'Frmmain', key);
    await page.touchscreen.tap(at.x, at.y);
    await settle(program);
  }
  const text = await display(page);
  return text === ' 3' ? '' : `the display shows "${text}"`;
}, { hasTouch: true });

await check('a drag by touch moves the window', async (program) => {
  const { page } = program;
  const client = await page.context().newCDPSession(page);
  const start = await backgroundOf(page, 'Frmmain');
  const touch = (type, x, y) => client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', start.x, start.y);
  await touch('touchMove', start.x + 20, start.y + 15);
  await touch('touchMove', start.x + 40, start.y + 30);
  await touch('touchEnd');
  await settle(program);
  const place = await page.evaluate(() => { const w = document.querySelector('.zolt-window[data-name="Frmmain"]'); return [w.offsetLeft, w.offsetTop]; });
  return place[0] === 790 && place[1] === 259 ? '' : `the window stands at ${place}`;
}, { hasTouch: true });

// As Chromium reports it to assistive technology (its DevTools protocol's accessibility tree).
await check('the accessibility tree', async ({ page }) => {
  const client = await page.context().newCDPSession(page);
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  const found = nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role && node.role.value, name: node.name && node.name.value,
    readonly: (node.properties || []).some((p) => p.name === 'readonly' && p.value.value),
  }));
  const has = (role, name) => found.find((node) => node.role === role && node.name === name);
  for (const [role, name] of [['button', '7'], ['button', '加'], ['button', '开方'], ['button', '清零'], ['button', '退出程序'],
                              ['link', '首页'], ['link', '关于'], ['link', '帮助'], ['textbox', '计算结果'], ['group', '竞赛版']]) {
    if (!has(role, name)) return `no ${role} "${name}" in ${JSON.stringify(found.map((n) => [n.role, n.name]))}`;
  }
  if (!has('textbox', '计算结果').readonly) return 'the display is not read-only';
  if (found.some((node) => node.role === 'image' && !node.name)) return 'a holder is seen';
  const buttons = found.filter((node) => node.role === 'button').length;
  return buttons === 22 ? '' : `${buttons} buttons, not 22`;
});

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

await check('a key worked by a screen reader', async (program) => {
  const { page } = program;
  await page.evaluate(() => document.querySelector('.zolt-window[data-name="Frmmain"] [data-name="Pic7"]').click());
  await settle(program);
  const text = await display(page);
  return text === '7' ? '' : `the display shows "${text}"`;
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
  const text = await display(page);
  return text === ' 19' ? '' : `the display shows "${text}"`;
});

await check('the message box: its title, its text, Enter closes it, the focus back in the display', async (program) => {
  const { page } = program;
  await page.keyboard.type('7/0');
  await page.keyboard.press('Enter');
  await page.clock.runFor(50);
  const box = await page.evaluate(() => {
    const b = document.querySelector('.zolt-box');
    return b && [b.querySelector('.zolt-box-title').textContent, b.querySelector('.zolt-box-text').textContent,
                 b.querySelectorAll('button').length, document.activeElement.className];
  });
  if (!box || box[0] !== 'Zolt计算器' || box[1] !== 'ZOLT提示您：除数不能为0！' || box[2] !== 1) return `the box ${JSON.stringify(box)}`;
  if (shots) await page.screenshot({ path: path.join(shots, 'message-box.png') });
  await page.keyboard.press('Enter');
  await page.clock.runFor(50);
  const after = await page.evaluate(() => [document.querySelector('.zolt-box') === null, document.activeElement.className]);
  const text = await display(page);
  return after[0] && after[1].includes('zolt-display') && text === ' 0' ? '' : `after the box: ${after}, "${text}"`;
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
  await page.waitForFunction(() => document.querySelector('.zolt-window[data-name="Frmhead"]') !== null);
  return '';
});

await check('a page smaller than the windows moves them onto it', async (program) => {
  const { page } = program;
  const place = await page.evaluate(() => { const w = document.querySelector('.zolt-window[data-name="Frmmain"]'); return [w.offsetLeft, w.offsetTop]; });
  return place[0] === 800 - 182 && place[1] === 229 ? '' : `the window stands at ${place}`;
}, { viewport: { width: 800, height: 600 } });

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
    await snap('splash');
    await startOn(program, 'Frmmain');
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

await browser.close();
server.close();
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
