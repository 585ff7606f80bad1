// Browser test of the web proof: serves the built site on 127.0.0.1, drives Debian's headless
// Chromium with Playwright and checks what a player would see and do.
//   node tests/web/proof.mjs SITE_DIR [SCREENSHOT.png]
import { execFileSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const [site, shotPath = path.join(site || '.', '..', 'proof-390x844.png')] = process.argv.slice(2);
if (!site) {
  console.error('usage: node proof.mjs SITE_DIR [SCREENSHOT.png]');
  process.exit(2);
}
const TIMEOUT = 30000;

// Chromium from the setting, else from PATH (Debian's package installs /usr/bin/chromium).
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

const results = [];
function check(name, ok, detail = '') {
  results.push({ name, ok: Boolean(ok) });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' — ' + detail : ''}`);
}

// Collects the page's console lines and waits for one that matches.
class Log {
  constructor() { this.lines = []; this.waiters = []; }
  attach(page) {
    page.on('console', (msg) => this.push(msg.text()));
    page.on('pageerror', (err) => this.push('pageerror: ' + err.message));
  }
  push(text) {
    this.lines.push(text);
    if (process.env.TOLM_WEB_VERBOSE) console.log('  page: ' + text);
    this.waiters = this.waiters.filter((w) => !(w.re.test(text) && (w.resolve(text), true)));
  }
  /** Resolves to the first line from index `from` on that matches `re`; rejects after `ms`. */
  wait(re, from = 0, ms = TIMEOUT) {
    const found = this.lines.slice(from).find((l) => re.test(l));
    if (found) return Promise.resolve(found);
    return new Promise((resolve, reject) => {
      const w = { re, resolve };
      this.waiters.push(w);
      setTimeout(() => {
        this.waiters = this.waiters.filter((x) => x !== w);
        reject(new Error(`timed out waiting for ${re}`));
      }, ms);
    });
  }
  mark() { return this.lines.length; }
}

async function attempt(name, fn) {
  try {
    return await fn();
  } catch (err) {
    check(name, false, err.message);
    return undefined;
  }
}

// Decodes a PNG screenshot in the page itself and counts pixels of a few kinds inside `box`.
async function pixelStats(page, png, box) {
  return page.evaluate(async ({ b64, box }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(box.x, box.y, box.w, box.h).data;
    const colors = new Set();
    let orange = 0, white = 0, black = 0;
    for (let i = 0; i < d.length; i += 4) {
      const [r, gr, bl] = [d[i], d[i + 1], d[i + 2]];
      colors.add((r >> 3) << 10 | (gr >> 3) << 5 | (bl >> 3));
      if (r > 200 && gr > 110 && gr < 225 && bl < 130) orange++;
      if (r > 225 && gr > 225 && bl > 225) white++;
      if (r < 8 && gr < 8 && bl < 8) black++;
    }
    return { colors: colors.size, orange, white, black, total: d.length / 4 };
  }, { b64: png.toString('base64'), box });
}

async function gzipSize(file) {
  return zlib.gzipSync(await fs.readFile(file), { level: 9 }).length;
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const userDataDir = await fs.mkdtemp(path.join(os.tmpdir(), 'tolm-web-'));
const launch = () => chromium.launchPersistentContext(userDataDir, {
  executablePath: findChromium(),
  headless: true,
  // No traffic to the outside: this machine (and CI) has no network but the loopback.
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--no-first-run', '--disable-sync', '--disable-quic'],
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  locale: 'ko-KR',
});

let context;
try {
  context = await launch();
  let page = context.pages()[0] || await context.newPage();
  let log = new Log();
  log.attach(page);

  // --- first visit ------------------------------------------------------------------------------
  const t0 = Date.now();
  await page.goto(url);
  const first = await attempt('first frame drawn', () => log.wait(/^proof: first frame at (\d+) ms/));
  const firstMs = first ? Number(/at (\d+) ms/.exec(first)[1]) : NaN;
  if (first) check('first frame drawn', true, `${firstMs} ms after navigation start (${Date.now() - t0} ms wall)`);
  await attempt('renderer is GLES2 (WebGL)', async () =>
    check('renderer is GLES2 (WebGL)', true, await log.wait(/^proof: renderer opengles2 /)));
  await attempt('language from the browser', async () =>
    check('language from the browser', true, await log.wait(/^proof: lang=ko-KR$/)));
  await attempt('libmd, box2d, exceptions, spdlog', async () => {
    await log.wait(/^proof: md5\(abc\)=900150983cd24fb0d6963f7d28e17f72$/);
    const y = Number(/= (-?[\d.]+)/.exec(await log.wait(/^proof: box2d y after 1 s = /))[1]);
    await log.wait(/^proof: json: exceptions work$/);
    await log.wait(/proof: spdlog 1\./);
    check('libmd, box2d, exceptions, spdlog', y > 4.5 && y < 5.5, `box2d fell to y=${y}`);
  });
  await attempt('store: first visit saved', async () => {
    await log.wait(/^proof: store read visits=0$/);
    check('store: first visit saved', true, await log.wait(/^proof: store saved visits=1$/));
  });

  // The canvas draws: the letterboxed 2:3 canvas holds many colours, the orange fish (SVG)
  // and white Hangul text; the bars above and below it are black.
  await page.waitForTimeout(300);
  const shot = await page.screenshot();
  await fs.writeFile(shotPath, shot);
  const box = await page.locator('#canvas').boundingBox();
  const px = (v) => Math.round(v * 3);
  check('canvas letterboxed to 2:3', Math.abs(box.width / box.height - 2 / 3) < 0.01 && box.width === 390,
    `${box.width}x${box.height} css px`);
  const art = await pixelStats(page, shot, { x: px(box.x), y: px(box.y), w: px(box.width), h: px(box.height) });
  check('canvas is not blank', art.colors > 100 && art.black < art.total / 10, `${art.colors} colours`);
  check('SVG art drawn', art.orange > 5000, `${art.orange} orange pixels`);
  const textBox = { x: px(box.x), y: px(box.y + box.height * 100 / 960), w: px(box.width), h: px(box.height * 80 / 960) };
  const text = await pixelStats(page, shot, textBox);
  check('Hangul label drawn', text.white > 500 && text.colors > 20, `${text.white} white pixels in the label band`);
  const bar = await pixelStats(page, shot, { x: 0, y: px(box.y + box.height) + 3, w: px(390), h: px(844 - box.y - box.height) - 6 });
  check('letterbox bars are black', bar.black === bar.total, `${bar.total - bar.black} non-black pixels`);
  const loadingHidden = await page.locator('#loading').isHidden();
  check('loading bar gone once running', loadingHidden);

  // --- a click in the middle: SDL reads the pointer from mousemove, so move first -------------
  let mark = log.mark();
  const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  await page.mouse.move(cx, cy);
  await page.mouse.click(cx, cy);
  await attempt('click seen at design centre', async () => {
    const line = await log.wait(/^proof: click 1 at /, mark);
    const [, x, y] = /at (\d+),(\d+)/.exec(line);
    check('click seen at design centre', Math.abs(x - 320) <= 3 && Math.abs(y - 480) <= 3, line);
  });
  await attempt('beep after the first click', async () => {
    check('beep after the first click', true, await log.wait(/^proof: audio: beep playing/, mark));
    check('audio context running', true, await log.wait(/^proof: audio context running$/, mark, 12000));
  });

  // --- the link band opens a new tab -----------------------------------------------------------
  mark = log.mark();
  const ly = box.y + box.height * 900 / 960;
  await page.mouse.move(cx, ly);
  const popupPromise = context.waitForEvent('page', { timeout: 10000 });
  await page.mouse.click(cx, ly);
  await attempt('link opens in a new tab', async () => {
    const popup = await popupPromise;
    await popup.waitForLoadState();
    check('link opens in a new tab', popup.url() === url + 'link.html', popup.url());
    await popup.close();
    await page.bringToFront();
  });

  // --- hidden page: the loop pauses ------------------------------------------------------------
  // Headless Chromium keeps a tab visible behind another one, so the page's visibility is set
  // and announced as the browser would announce it.
  mark = log.mark();
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await attempt('no frames while hidden', async () => {
    await setHidden(true);
    const paused = Number(/frame (\d+)/.exec(await log.wait(/^proof: hidden: paused at frame \d+$/, mark))[1]);
    await page.waitForTimeout(500);
    await setHidden(false);
    const resumed = Number(/frame (\d+)/.exec(await log.wait(/^proof: visible: resumed at frame \d+$/, mark))[1]);
    check('no frames while hidden', paused > 0 && resumed === paused, `paused at frame ${paused}, resumed at ${resumed}`);
  });

  // --- reload: the store keeps the count --------------------------------------------------------
  mark = log.mark();
  await page.reload();
  const frameMs = async (from) => Number(/at (\d+) ms/.exec(await log.wait(/^proof: first frame at \d+ ms/, from))[1]);
  const reloadMs = await frameMs(mark).catch(() => NaN);
  await attempt('store survives a reload', async () => {
    const read = await log.wait(/^proof: store read visits=\d+$/, mark);
    await log.wait(/^proof: store saved visits=2$/, mark);
    check('store survives a reload', /visits=1$/.test(read), read);
  });

  // --- browser restart with the same profile ----------------------------------------------------
  await context.close();
  context = await launch();
  page = context.pages()[0] || await context.newPage();
  log = new Log();
  log.attach(page);
  await page.goto(url);
  const restartMs = Number(/at (\d+) ms/.exec(await log.wait(/^proof: first frame at \d+ ms/).catch(() => 'at NaN ms'))[1]);
  await attempt('store survives a browser restart', async () => {
    const read = await log.wait(/^proof: store read visits=\d+$/);
    check('store survives a browser restart', /visits=2$/.test(read), read);
  });

  // --- figures ----------------------------------------------------------------------------------
  const sizes = {};
  for (const ext of ['wasm', 'js', 'data']) sizes[ext] = await gzipSize(path.join(site, `proof.${ext}`));
  const total = sizes.wasm + sizes.js + sizes.data;
  const kb = (n) => (n / 1024).toFixed(0) + ' KiB';
  console.log(`figures: first frame ${firstMs} ms (reload ${reloadMs} ms, browser restart ${restartMs} ms); download gzip -9: wasm ${kb(sizes.wasm)}, ` +
    `js ${kb(sizes.js)}, data ${kb(sizes.data)}, total ${kb(total)}; screenshot ${shotPath}`);
} finally {
  if (context) await context.close().catch(() => {});
  server.close();
  await fs.rm(userDataDir, { recursive: true, force: true });
}

const failed = results.filter((r) => !r.ok).length;
console.log(`web: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed || results.length === 0 ? 1 : 0);
