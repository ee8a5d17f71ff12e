// Plays the web build in Debian's headless Chromium: the page loads without console errors,
// frames run and draw, sound starts with the first tap, START and a LEVEL UP respond to
// touches, cars drive and pay, a hidden-then-visible tab pays the time away once, a reload
// continues from the save, the save moves both ways between the browser and the desktop's
// tycoon-save, the page installs and starts again offline, small phone screens at three
// device pixels per CSS pixel draw at most two, and no text on a small phone or a desktop
// window is under 12 CSS pixels high.
// Usage: node browser_test.mjs SITE_DIR OUT_DIR TYCOON_SAVE
// Screenshots and figures (first frame, frames per second) land in OUT_DIR.
import {spawn, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const [site, out, saveTool] = process.argv.slice(2);
if (!site || !out || !saveTool) {
  console.error('usage: browser_test.mjs SITE_DIR OUT_DIR TYCOON_SAVE');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
fs.rmSync(out, {recursive: true, force: true});
fs.mkdirSync(out, {recursive: true});

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  ok ? ++passed : ++failed;
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function startServer() {
  const server = spawn(process.execPath, [path.join(root, 'scripts/serve-web'), site, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(text));
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error(`serve-web exited with ${code}`)));
  });
  return {server, address};
}

function launch(profile) {
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args,
                           ignoreDefaultArgs: ['--enable-automation'], protocolTimeout: 120000});
}

// Widgets as the game lays them out, and the touch point of one in page (CSS) pixels.
const widgets = (page) => page.evaluate(() => Module.widgetMap());
function find(map, suffix) {
  let found = null;
  for (const w of map.widgets) {
    if (w.path === suffix || w.path.endsWith('/' + suffix)) {
      if (!found || w.active) found = w;
      if (w.active) break;
    }
  }
  return found;
}
const pressable = (w) => w && w.active && w.interactable && w.hit;
// The number a label shows ("+1,234$/min" is 1234), 0 without one.
const amount = (w) => Number((/\d[\d,]*/.exec(w?.text || '') || ['0'])[0].replace(/,/g, ''));
const gameSeconds = (page) => page.evaluate(() => Module._tycoon_game_seconds());
const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state || 'none');

// The tab hidden or shown as a phone does when the player switches apps.
const setVisibility = (page, state) => page.evaluate((shown) => {
  Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => shown});
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => shown === 'hidden'});
  document.dispatchEvent(new Event('visibilitychange'));
}, state);
// Moves the page's wall clock on, as time passes while the tab is hidden.
const passWallTime = (page, seconds) => page.evaluate((ms) => {
  if (!window.realDateNow) {
    window.realDateNow = Date.now;
    window.wallOffset = 0;
    Date.now = () => window.realDateNow() + window.wallOffset;
  }
  window.wallOffset += ms;
}, seconds * 1000);

async function waitFor(page, what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const map = await widgets(page);
    const result = test(map);
    if (result) return {map, result};
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}
async function centre(page, map, w) {
  const cssWide = await page.evaluate(() => window.innerWidth);
  const k = cssWide / map.screen.w;
  return {x: (w.rect.x + w.rect.w / 2) * k, y: (w.rect.y + w.rect.h / 2) * k};
}
async function touch(page, map, w) {
  const p = await centre(page, map, w);
  await page.touchscreen.tap(p.x, p.y);
}

// The shown labels drawn under `least` CSS pixels high, by the heights the game reports.
async function smallLabels(page, least) {
  const map = await widgets(page);
  const k = (await page.evaluate(() => window.innerWidth)) / map.screen.w;
  return map.widgets.filter((w) => w.active && w.text && w.textPx > 0 && w.textPx * k < least)
      .map((w) => `${w.path} "${w.text}" ${(w.textPx * k).toFixed(1)} px`);
}
// Starts play and checks that no shown label is under 12 CSS pixels high.
async function checkLegible(page, size) {
  const {map} = await waitFor(page, `START at ${size}`, (m) => pressable(find(m, 'Start button')));
  const start = find(map, 'Start button');
  if (page.viewport().hasTouch) {
    await touch(page, map, start);
  } else {
    const p = await centre(page, map, start);
    await page.mouse.click(p.x, p.y);
  }
  await waitFor(page, `play at ${size}`, (m) => !find(m, 'Start button')?.active);
  await sleep(1000);
  const small = await smallLabels(page, 12);
  check(small.length === 0, `no text under 12 CSS px at ${size}${small.length ? ': ' + small.join(' | ') : ''}`);
}

// Distinct colours of a screenshot, counted in the page from the PNG.
async function shot(page, name) {
  const file = path.join(out, `${name}.png`);
  const png = await page.screenshot({path: file});
  return page.evaluate(async (b64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + b64;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, Buffer.from(png).toString('base64'));
}

// Opens the page in a new tab of `browser` (or of a browser context); `setUp` runs in the
// page before its own scripts.
async function open(browser, address, viewport, errors, setUp = null) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (setUp) await page.evaluateOnNewDocument(setUp);
  page.on('console', (m) => {
    consoleLog.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => {
    consoleLog.push(`page error: ${e}`);
    errors.push(String(e));
  });
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.firstFrameMs, {timeout: 60000});
  return page;
}

async function framesPerSecond(page, ms) {
  const before = await page.evaluate(() => [Module._tycoon_frames(), performance.now()]);
  await sleep(ms);
  const after = await page.evaluate(() => [Module._tycoon_frames(), performance.now()]);
  return (after[0] - before[0]) * 1000 / (after[1] - before[1]);
}

function decodeSave(bytes) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tycoon-web-save-'));
  fs.writeFileSync(path.join(dir, 'preferences.db'), bytes);
  const text = execFileSync(saveTool, ['show', '--data-dir', dir], {encoding: 'utf8'});
  fs.rmSync(dir, {recursive: true, force: true});
  return text;
}

let {server, address} = await startServer();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tycoon-chromium-'));
const browser = await launch(profile);
const figures = {};
const consoleLog = [];
try {
  // A phone, portrait.
  const phone = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
  const errors = [];
  let page = await open(browser, address, phone, errors);
  figures.firstFrameMs = Math.round(await page.evaluate(() => Module.firstFrameMs));
  await page.waitForFunction(() => Module._tycoon_frames() > 30, {timeout: 60000});
  check(await page.evaluate(() => !Module.storageUnavailable && !Module.storageEphemeral &&
                            getComputedStyle(document.getElementById('notice')).display === 'none'),
        'the browser storage is there, and no save notice shows');
  const colours = await shot(page, '01-loaded-540x960');
  check(colours > 200, `the first screen is drawn (${colours} colours)`);
  figures.framesPerSecond = Math.round(10 * await framesPerSecond(page, 5000)) / 10;
  check(figures.framesPerSecond > 0, `frames run (${figures.framesPerSecond} per second)`);

  let {map, result: start} = await waitFor(page, 'START', (m) => pressable(find(m, 'Start button')) && find(m, 'Start button'));
  // Headless Chromium lets sound start without a gesture; a phone does not.
  await page.evaluate(() => Module.SDL2?.audioContext?.suspend());
  const audioBefore = await audioState(page);
  await touch(page, map, start);
  ({map} = await waitFor(page, 'the game to start', (m) => !find(m, 'Start button')?.active));
  await shot(page, '02-started');
  check(true, 'a touch on START starts the game');
  check(audioBefore === 'suspended' && await audioState(page) === 'running',
        `sound starts with the first tap (audio ${audioBefore} -> ${await audioState(page)})`);

  // Cars drive onto the road and pay within a game minute of START.
  const coinsAtStart = amount(find(map, 'Coins/Value'));
  const startedAt = await gameSeconds(page);
  let paidAfter = null;
  while (paidAfter === null && await gameSeconds(page) - startedAt <= 60) {
    map = await widgets(page);
    if (amount(find(map, 'Income/Rate')) > 0 && amount(find(map, 'Coins/Value')) > coinsAtStart) {
      paidAfter = Math.round(await gameSeconds(page) - startedAt);
    }
    await sleep(200);
  }
  await shot(page, '03-cars-pay');
  check(paidAfter !== null, `cars drive and pay within a game minute (${find(map, 'Income/Rate')?.text}, ` +
        `coins ${coinsAtStart} -> ${amount(find(map, 'Coins/Value'))}` +
        `${paidAfter === null ? '' : `, first pay after ${paidAfter} game seconds`})`);

  let free;
  ({map, result: free} = await waitFor(page, 'the free coins', (m) => pressable(find(m, 'Free coin button')) && find(m, 'Free coin button')));
  await touch(page, map, free);
  ({map} = await waitFor(page, 'the free coins to be taken', (m) => find(m, 'Free coin button/Cooldown')?.active));
  await shot(page, '04-free-coins');

  let button;
  ({map, result: button} = await waitFor(page, 'a LEVEL UP', (m) =>
    m.widgets.find((w) => w.path.endsWith('/Level up area/Level up button') && pressable(w))));
  const levelPath = button.path.replace('/Level up area/Level up button', '/Level');
  const levelBefore = find(map, levelPath).text;
  await touch(page, map, button);
  ({map} = await waitFor(page, 'the level to rise', (m) => find(m, levelPath).text !== levelBefore));
  const levelAfter = find(map, levelPath).text;
  await shot(page, '05-levelled-up');
  check(levelAfter !== levelBefore, `a touch on LEVEL UP raises the level (${levelBefore} -> ${levelAfter})`);

  // Switching away and back pays the time away once, by the welcome-back rule.
  await setVisibility(page, 'hidden');
  await passWallTime(page, 10 * 60);
  const coinsHidden = amount(find(await widgets(page), 'Coins/Value'));
  await setVisibility(page, 'visible');
  let paid;
  ({map, result: paid} = await waitFor(page, 'the welcome back', (m) =>
    find(m, 'Welcome back dialog')?.active && amount(find(m, 'Welcome back dialog/Card/Earned/Amount'))));
  await shot(page, '06-welcome-back-on-return');
  check(paid > 0 && amount(find(map, 'Coins/Value')) >= coinsHidden + paid,
        `a hidden-then-visible tab pays the time away (${paid} coins for 10 minutes)`);
  let collect;
  ({map, result: collect} = await waitFor(page, 'COLLECT', (m) => pressable(find(m, 'Welcome back dialog/Card/Collect')) && find(m, 'Welcome back dialog/Card/Collect')));
  await touch(page, map, collect);
  await waitFor(page, 'the dialog to close', (m) => !find(m, 'Welcome back dialog')?.active);
  await setVisibility(page, 'hidden');
  await setVisibility(page, 'visible');
  await sleep(1000);
  check(!find(await widgets(page), 'Welcome back dialog')?.active, 'the same absence is not paid twice');

  // The save as the desktop reads it.
  await page.evaluate(() => new Promise((done) => Module.persistStorage(done)));
  const saved = Buffer.from(await page.evaluate(() => Array.from(Module.exportSave())));
  const shown = decodeSave(saved);
  fs.writeFileSync(path.join(out, 'browser-save.txt'), shown);
  const record = JSON.parse(shown.slice(shown.indexOf('{'), shown.lastIndexOf('}') + 1));
  check(record.AdCount.Value === 1 && Number.isInteger(record.Coin.Value),
        `the browser save decodes with the desktop tycoon-save (free coins taken once, ${record.Coin.Value} coins)`);

  // A reload continues from the save.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => Module.firstFrameMs, {timeout: 60000});
  ({map} = await waitFor(page, 'START after the reload', (m) => pressable(find(m, 'Start button'))));
  check(find(map, levelPath).text === levelAfter, `the reload continues from the save (${find(map, levelPath).text})`);
  await shot(page, '07-reloaded');

  // A desktop save imported into the browser.
  const desktop = fs.mkdtempSync(path.join(os.tmpdir(), 'tycoon-desktop-save-'));
  const recordFile = path.join(desktop, 'record.json');
  fs.writeFileSync(path.join(desktop, 'preferences.db'), saved);
  execFileSync(saveTool, ['export', recordFile, '--data-dir', desktop]);
  const json = JSON.parse(fs.readFileSync(recordFile, 'utf8'));
  json.Coin.Value = 777777;
  fs.writeFileSync(recordFile, JSON.stringify(json));
  execFileSync(saveTool, ['import', recordFile, '--data-dir', desktop]);
  const desktopBytes = Array.from(fs.readFileSync(path.join(desktop, 'preferences.db')));
  await page.evaluate((bytes) => Module.importSave(new Uint8Array(bytes)), desktopBytes);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => Module.firstFrameMs, {timeout: 60000});
  ({map} = await waitFor(page, 'the imported coins', (m) => /777,?777/.test(find(m, 'Coins/Value')?.text || '')));
  check(true, `a desktop save imported into the browser loads (${find(map, 'Coins/Value').text})`);
  await shot(page, '08-desktop-save');
  fs.rmSync(desktop, {recursive: true, force: true});

  // Installable, and a second start with the network cut.
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return link ? (await fetch(link.href)).json() : null;
  });
  check(manifest && manifest.display === 'fullscreen' && manifest.orientation === 'portrait' &&
        manifest.icons.some((i) => i.sizes === '512x512'), 'the page has a manifest to install it');
  await page.evaluate(() => navigator.serviceWorker.ready);
  server.kill();
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => Module.firstFrameMs, {timeout: 60000});
  ({map} = await waitFor(page, 'START with no network', (m) => pressable(find(m, 'Start button'))));
  await shot(page, '09-offline');
  check(true, 'the game starts again with the network cut');
  check(errors.length === 0, `no console error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
  ({server, address} = await startServer());

  // Phones with small screens at three device pixels per CSS pixel.
  for (const [width, height] of [[320, 640], [360, 800]]) {
    const small = [];
    page = await open(browser, address, {width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true}, small);
    await page.waitForFunction(() => Module._tycoon_frames() > 30, {timeout: 60000});
    const ratio = await page.evaluate(() => Module.canvas.width / Module.canvas.clientWidth);
    check(ratio <= 2, `${width}x${height} at scale 3 draws at most 2 pixels per CSS pixel (${ratio})`);
    const drawn = await shot(page, `10-phone-${width}x${height}`);
    check(drawn > 200, `the ${width}x${height} screen is drawn (${drawn} colours)`);
    await checkLegible(page, `${width}x${height} at scale 3`);
    await shot(page, `10-phone-${width}x${height}-playing`);
    check(small.length === 0, `no console error at ${width}x${height}${small.length ? ': ' + small.join(' | ') : ''}`);
    await page.close();
  }

  // A private window: keeping the storage refused, its quota bounded by memory. It is told
  // once, by a notice that covers no control and closes with a tap.
  const privateWindow = await browser.createBrowserContext();
  const privateErrors = [];
  page = await open(privateWindow, address, phone, privateErrors, () => {
    navigator.storage.persist = async () => false;
    navigator.storage.estimate = async () => ({quota: 100 * 1024 * 1024, usage: 0});
  });
  const noticeBox = () => page.evaluate(() => {
    const notice = document.getElementById('notice');
    const r = notice.getBoundingClientRect();
    return {shown: getComputedStyle(notice).display !== 'none', text: notice.textContent,
            x: r.x, y: r.y, w: r.width, h: r.height};
  });
  await page.waitForFunction(() => Module.storageEphemeral, {timeout: 30000});
  ({map} = await waitFor(page, 'START in a private window', (m) => pressable(find(m, 'Start button'))));
  const notice = await noticeBox();
  const k = phone.width / map.screen.w;
  const covered = map.widgets.filter((w) => pressable(w) && w.rect.x * k < notice.x + notice.w &&
    notice.x < (w.rect.x + w.rect.w) * k && w.rect.y * k < notice.y + notice.h && notice.y < (w.rect.y + w.rect.h) * k);
  await shot(page, '12-private-window');
  check(notice.shown && /private window/i.test(notice.text) && covered.length === 0,
        `a private window says so ("${notice.text}"), covering no control` +
        `${covered.length ? ' (covers ' + covered.map((w) => w.path).join(', ') + ')' : ''}`);
  await page.touchscreen.tap(notice.x + notice.w / 2, notice.y + notice.h / 2);
  check(!(await noticeBox()).shown, 'a tap closes the private-window notice');
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => Module.firstFrameMs && Module.storageEphemeral, {timeout: 60000});
  check(!(await noticeBox()).shown && privateErrors.length === 0,
        `the private window is told once, not again after a reload${privateErrors.length ? ': ' + privateErrors.join(' | ') : ''}`);
  await page.close();
  await privateWindow.close();

  // A desktop browser window.
  const wideErrors = [];
  page = await open(browser, address, {width: 1280, height: 720, deviceScaleFactor: 1}, wideErrors);
  await page.waitForFunction(() => Module._tycoon_frames() > 30, {timeout: 60000});
  const wide = await shot(page, '11-desktop-1280x720');
  check(wide > 200, `the 1280x720 screen is drawn (${wide} colours)`);
  await checkLegible(page, '1280x720');
  await shot(page, '11-desktop-1280x720-playing');
  check(wideErrors.length === 0, `no console error at 1280x720${wideErrors.length ? ': ' + wideErrors.join(' | ') : ''}`);
} catch (error) {
  check(false, String(error && error.stack || error));
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, {recursive: true, force: true});
}
fs.writeFileSync(path.join(out, 'console.txt'), consoleLog.join('\n') + '\n');
fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 1) + '\n');
console.log(`browser: first frame ${figures.firstFrameMs} ms after the page load began, ` +
            `${figures.framesPerSecond} frames per second (software WebGL)`);
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
