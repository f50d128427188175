// The page's test harness: the page served as a static host serves it, the system's Chromium driven through
// playwright-core (it downloads no browser of its own), a fresh page whose clock is the test's, and the runner of
// the compiled steps (tests/support/behaviour_steps.h) that the other systems' drivers follow too: each step
// done on the page, and what the page and the program then hold compared with what it expects.
//   (ZOLT_CHROMIUM: the browser, /usr/bin/chromium by default)

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

// The page as any static host serves it, from a folder that a test may change (a second build) or stop
// serving (the page offline).
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.css': 'text/css', '.jpg': 'image/jpeg', '.png': 'image/png', '.webp': 'image/webp', '.otf': 'font/otf',
                '.ttf': 'font/ttf', '.json': 'application/json', '.webmanifest': 'application/manifest+json' };
let root = '';
let server = null;
export let address = '';
export let browser = null;
let failures = 0;
export const fail = (name, why) => { failures += 1; console.log(`FAIL ${name}: ${why}`); };
export const pass = (name) => console.log(`ok ${name}`);

function handle(request, response) {
  const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    response.writeHead(404);
    return response.end();
  }
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  response.end(request.method === 'HEAD' ? undefined : fs.readFileSync(file));
}

// Serves the folder on a port of its own (the same port again when serving anew) and starts the browser.
export const launchOptions = {
  executablePath: process.env.ZOLT_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
};

// A browser of a profile of its own on disk, as a person's is (an installable page needs one), that blocks
// pop-ups no press of the user's came before, as browsers do.
export function launchProfile(folder, options) {
  return chromium.launchPersistentContext(folder, { ...launchOptions, ignoreDefaultArgs: ['--disable-popup-blocking'],
                                                    ...options });
}

export async function begin(folder) {
  await serve(folder);
  browser = await chromium.launch(launchOptions);
}

export async function serve(folder) {
  root = path.resolve(folder);
  if (server) return;
  const port = address ? new URL(address).port : 0;
  server = http.createServer(handle);
  await new Promise((resolve) => server.listen(Number(port), '127.0.0.1', resolve));
  address = `http://127.0.0.1:${server.address().port}/`;
}

// The server goes away, as a phone's network does.
export async function stopServing() {
  if (!server) return;
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  server = null;
}

export async function finish() {
  await browser.close();
  await stopServing();
  console.log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
}

// The behaviour rows and the accessibility table, compiled to steps, from the program that prints them (on the
// Node that runs the test, which need not be the one on the PATH).
export function compiledTables(rowsProgram) {
  return JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', rowsProgram]).toString());
}

// A fresh page whose clock is the test's and stands still; what the page opens is written down, not opened.
// The program starts when the page is loaded (start()).
// Beside the browser's own options: `scaled`, the page shows its windows scaled (a touch screen's does);
// `opens`, the page's new tabs really open instead of being written down.
export async function open(options = {}) {
  const { scaled, opens, ...contextOptions } = options;
  // The service worker is the offline tests' own: elsewhere every fresh page would fetch every file for it.
  const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, serviceWorkers: 'block',
                                             ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  // Every synchronous request the page makes is counted: none may hold up its main thread.
  await page.addInitScript(() => {
    const opening = XMLHttpRequest.prototype.open;
    window.zoltSynchronousRequests = 0;
    XMLHttpRequest.prototype.open = function (method, url, asynchronous) {
      if (asynchronous === false) window.zoltSynchronousRequests += 1;
      return opening.apply(this, arguments);
    };
  });
  if (!opens) {
    await page.addInitScript(() => {
      window.zoltOpened = [];
      window.open = (target) => { window.zoltOpened.push(String(target)); return {}; };
    });
  }
  await page.clock.install({ time: new Date('2026-12-13T08:00:00Z') });
  // An hour on: the page's clock is paused at a time it has surely not reached, however slow the machine.
  await page.clock.pauseAt(new Date('2026-12-13T09:00:00Z'));
  const client = await context.newCDPSession(page);
  const touch = Boolean(contextOptions.hasTouch);
  return { context, page, client, errors, requests, outside: [], touch, scaled: scaled ?? touch, touching: false };
}

// The page paints its splash, and starts the program in the frame after (a frame of the test's clock); the
// program's own time starts then.
export async function start(program) {
  await program.page.goto(address);
  await started(program);
}

// The page just loaded has started the program, its clock moved on by the frames that takes.
export async function started(program) {
  const { page } = program;
  for (let frame = 0; frame < 300; frame += 1) {
    if (await page.evaluate(() => document.querySelector('script[src="zolt.js"]') !== null)) break;
    await page.clock.runFor(16);
    await page.waitForTimeout(10);  // the picture's loading is the network's, on the real clock
  }
  await page.waitForFunction(() => document.querySelector('.zolt-window[data-name="Frmhead"]') !== null);
}

// What waits for the handlers of the events so far runs, without the time moving on; a message box is
// written down and closed with Enter, as the rows expect of every system.
export async function settle(program) {
  const { page, outside } = program;
  for (let i = 0; i < 20; i += 1) {
    await page.clock.runFor(0);
    const box = await page.evaluate(() => {
      const shown = document.querySelector('.zolt-box');
      return shown && { title: shown.querySelector('.zolt-box-title').textContent,
                        text: shown.querySelector('.zolt-box-text').textContent };
    });
    if (!box) break;
    outside.push(`${box.title}: ${box.text}`);
    await page.keyboard.press('Enter');
  }
  const opened = await page.evaluate(() => (window.zoltOpened || []).splice(0));
  outside.push(...opened.map((target) => `open ${target}`));
  if (await page.evaluate(() => document.getElementById('ended') !== null) && !outside.includes('end now'))
    outside.push('end now');
}

export const windowSelector = (name) => `.zolt-window[data-name="${name}"]`;

// What the page shows of a window: its place on the page, whether it shows and is in front, its display.
export function pageWindow(page, name) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    if (!element) return null;
    const box = element.getBoundingClientRect();
    const shown = [...document.querySelectorAll('.zolt-window')].filter((w) => w.style.display !== 'none');
    const front = shown.reduce((a, b) => (Number(b.style.zIndex) > Number(a.style.zIndex) ? b : a), shown[0]);
    const display = element.querySelector('.zolt-display');
    return { x: box.left, y: box.top, width: box.width, height: box.height, shown: element.style.display !== 'none',
             front: front === element, display: display && display.value };
  }, windowSelector(name));
}

// What the program holds of a window (its own export): null when it is not loaded.
export async function heldWindow(page, name) {
  const windows = await page.evaluate(() => (window.Module && Module.zoltInspect ? Module.zoltInspect() : []));
  return windows.find((window) => window.name === name) || null;
}

export const playwrightButton = (button) => (button === 2 ? 'right' : button === 4 ? 'middle' : 'left');

export function hex(colour) {
  return colour.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('').toUpperCase();
}

// A window's elements as a screen reader finds them in Chromium's accessibility tree: the window's group and
// each element in it, by the table's roles. The display's live region only announces; it is no element.
const tableRoles = { button: 'button', link: 'link', textbox: 'field', image: 'graphic', img: 'graphic',
                     StaticText: 'text' };
export async function readWindow(program, name) {
  const { client } = program;
  const { result } = await client.send('Runtime.evaluate', { expression: `document.querySelector('${windowSelector(name)}')` });
  if (!result.objectId) return null;
  const { node } = await client.send('DOM.describeNode', { objectId: result.objectId });
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const group = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
  if (!group) return null;
  const elements = [];
  const walk = (parent) => {
    for (const id of parent.childIds || []) {
      const child = byId.get(id);
      if (!child) continue;
      const role = child.role && child.role.value;
      if (child.ignored || !(role in tableRoles)) {
        if (role !== 'status') walk(child);
        continue;
      }
      const properties = Object.fromEntries((child.properties || []).map((p) => [p.name, p.value.value]));
      elements.push({ role: tableRoles[role], name: child.name ? child.name.value : '', node: child, properties,
                      value: child.value ? String(child.value.value) : '' });
    }
  };
  walk(group);
  return { caption: group.name ? group.name.value : '', elements: elements.filter((e) => e.name !== '') };
}

// A reader's step of the accessibility table, on the window in front; the empty string when it read right.
export async function readerStep(program, window, text) {
  const [verb, name, ...rest] = text.split(' ');
  const read = await readWindow(program, window);
  if (!read) return `${window} is not in the accessibility tree`;
  if (verb === 'value') {
    const field = read.elements.find((e) => e.name === '计算结果');
    const has = field ? field.value : '(none)';
    return has === text.slice(6) ? '' : `the display reads "${has}"`;
  }
  const element = read.elements.find((e) => e.name === name);
  if (!element) return `no element named ${name}`;
  if (verb === 'action') {
    const has = element.role === 'button' || element.role === 'link';
    return has === (rest[0] === 'yes') ? '' : 'the default action is not as said';
  }
  if (verb === 'states') {
    const p = element.properties;
    const has = [['focusable', p.focusable], ['focused', p.focused], ['readonly', p.readonly],
                 ['pressed', p.pressed === true || p.pressed === 'true']].filter(([, on]) => on).map(([state]) => state);
    return has.join(' ') === rest.join(' ') ? '' : `${name} has the states {${has.join(', ')}}`;
  }
  if (verb === 'act') {
    // What a reader's activation does in Chromium: the element's click, without a pointer.
    const { object } = await program.client.send('DOM.resolveNode', { backendNodeId: element.node.backendDOMNodeId });
    await program.client.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
    await settle(program);
    return '';
  }
  return 'no such step';
}

// One compiled step, as tests/support/behaviour.cpp does it: the page and the program's own state compared
// with what the step expects; the empty string when it behaved.
export async function runStep(program, step) {
  const { page } = program;
  const window = step.window;
  // The step's point on the page: the program's pixels from the window's corner, as many CSS pixels each as
  // the page shows the window larger. On a touch screen (program.touch) the left button is a finger.
  const pointer = async () => {
    const place = await pageWindow(page, window);
    if (!place) throw new Error(`${window} is not on the page`);
    const held = await heldWindow(page, window);
    const scale = held && held.scale ? held.scale : 1;
    return { x: place.x + step.x * scale, y: place.y + step.y * scale };
  };
  const finger = program.touch && (step.kind === 'move' ? program.touching : step.button === 1);
  const touch = (type, at) => program.client.send('Input.dispatchTouchEvent', { type, touchPoints: at ? [at] : [] });
  switch (step.kind) {
    case 'start': await start(program); return '';
    case 'press': {
      const at = await pointer();
      if (finger) {
        program.touching = true;
        await touch('touchStart', at);
      } else {
        await page.mouse.move(at.x, at.y);
        await page.mouse.down({ button: playwrightButton(step.button) });
      }
      break;
    }
    case 'move': {
      const at = await pointer();
      if (finger) await touch('touchMove', at); else await page.mouse.move(at.x, at.y);
      break;
    }
    case 'release': {
      const at = await pointer();
      if (finger) {
        await touch('touchMove', at);
        await touch('touchEnd');
        program.touching = false;
      } else {
        await page.mouse.move(at.x, at.y);
        await page.mouse.up({ button: playwrightButton(step.button) });
      }
      break;
    }
    case 'type':
      for (const character of step.text) {
        if (character === '\r') await page.keyboard.press('Enter');
        else if (character === '\b') await page.keyboard.press('Backspace');
        else await page.keyboard.type(character);
        await settle(program);
      }
      return '';
    case 'advance': await page.clock.runFor(step.milliseconds); break;
    case 'shown': {
      const shown = await pageWindow(page, window);
      if (!shown || !shown.shown || !shown.front) return `${window} is not shown in front: ${JSON.stringify(shown)}`;
      return (await heldWindow(page, window)) ? '' : `the program holds no ${window}`;
    }
    case 'unloaded':
      if (await pageWindow(page, window)) return `${window} is on the page`;
      return (await heldWindow(page, window)) ? `the program holds ${window}` : '';
    case 'display': {
      const shown = await pageWindow(page, window);
      const held = await heldWindow(page, window);
      const [onPage, inProgram] = [shown && shown.display, held && held.display];
      return onPage === step.text && inProgram === step.text ? ''
        : `the display shows ${JSON.stringify(onPage)} and holds ${JSON.stringify(inProgram)}`;
    }
    case 'at':
    case 'size': {
      const shown = await pageWindow(page, window);
      const stands = `the window stands at ${shown.x},${shown.y} ${shown.width}x${shown.height}`;
      // A page that shows its windows scaled places them within itself, not where a desktop's screen has
      // room for them: the window's size is its own, and the page shows it where the program holds it.
      if (program.scaled) return scaledPlace(page, window, step, shown);
      if (step.kind === 'size') return shown.width === step.x && shown.height === step.y ? '' : stands;
      if (shown.x !== step.x || shown.y !== step.y) return stands;
      const held = await heldWindow(page, window);
      return held.left === step.x && held.top === step.y ? '' : `Left and Top are ${held.left}, ${held.top} pixels`;
    }
    case 'picture': {
      // The picture by its name, and its file from the set of that picture the screen needs.
      const [picture, source] = await page.evaluate(([selector, key]) => {
        const image = document.querySelector(`${selector} [data-name="${key}"] img`);
        return [image.getAttribute('data-picture'), image.getAttribute('srcset')];
      }, [windowSelector(window), step.control]);
      const stem = step.text.replace(/^:\/pictures\//, '').replace(/\.[a-z]+$/, '');
      if (picture !== step.text) return `${step.control} shows ${picture}`;
      return source && source.includes(`/${stem}.`) ? '' : `${step.control} shows the file ${source}`;
    }
    case 'colour': {
      const colour = await page.evaluate(([selector, label]) =>
        getComputedStyle(document.querySelector(`${selector} [data-name="${label}"]`)).color, [windowSelector(window), step.control]);
      return hex(colour) === step.text ? '' : `${step.control} is ${hex(colour)}`;
    }
    case 'nothing outside':
      await settle(program);
      return program.outside.length ? `outside: ${JSON.stringify(program.outside.splice(0))}` : '';
    case 'reader': return readerStep(program, window, step.text);
    default: return 'no such step';
  }
  await settle(program);
  return '';
}

// On a page that scales its windows: the program's size is the step's, the page's the same times the
// window's scale, and the window stands on the page where the program holds it, wholly within the page.
async function scaledPlace(page, window, step, shown) {
  const held = await heldWindow(page, window);
  const near = (a, b) => Math.abs(a - b) < 0.5;
  if (step.kind === 'size') {
    if (held.width !== step.x || held.height !== step.y) return `the program holds ${held.width}x${held.height}`;
    return near(shown.width, held.width * held.scale) && near(shown.height, held.height * held.scale) ? ''
      : `the page shows ${shown.width}x${shown.height} at a scale of ${held.scale}`;
  }
  // The window sits at the whole pixels of where the program holds it.
  if (!near(shown.x, Math.trunc(held.left) * held.scale) || !near(shown.y, Math.trunc(held.top) * held.scale))
    return `the page shows the window at ${shown.x},${shown.y}, held at ${held.left},${held.top} x ${held.scale}`;
  return wholly(page, shown);
}

// The window's place wholly within what the page shows; the empty string when it is.
export async function wholly(page, shown) {
  const view = await page.evaluate(() => [innerWidth, innerHeight]);
  const slack = 0.5;
  return shown.x >= -slack && shown.y >= -slack && shown.x + shown.width <= view[0] + slack &&
    shown.y + shown.height <= view[1] + slack ? ''
    : `the window stands at ${shown.x},${shown.y} ${shown.width}x${shown.height} on a page of ${view[0]}x${view[1]}`;
}

// The steps on a fresh program; the empty string when every step behaved.
export async function runSteps(program, steps) {
  for (const step of steps) {
    const failure = await runStep(program, step);
    if (failure) return `at "${step.source}" (${step.kind}): ${failure}`;
  }
  await settle(program);
  return program.errors.length ? `page errors: ${program.errors.join('; ')}` : '';
}

// Whether the check of that name runs: all, unless ZOLT_ONLY names a part of the ones to run (to look at one).
export const selected = (name) => !process.env.ZOLT_ONLY || name.includes(process.env.ZOLT_ONLY);

export async function fresh(name, body, options) {
  if (!selected(name)) return;
  const program = await open(options);
  try {
    const failure = await body(program);
    if (failure) fail(name, failure); else pass(name);
  } catch (error) {
    fail(name, error.stack || String(error));
  } finally {
    await program.context.close();
  }
}

