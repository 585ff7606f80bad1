// Browser test of the web build: serves the site on 127.0.0.1, drives Debian's headless Chromium
// with Playwright in a phone-sized viewport and plays the game as a player would: the intro, a
// touch into the play scene, a dive, harpoons until a catch pays, the page hidden and shown, a
// link, reloads that keep the money, and the game's own exit.
//   node tests/web/game.mjs SITE_DIR OUT_DIR
// Screenshots go to OUT_DIR; the last line says "web: N passed, M failed".
import { execFileSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const [site, outDir] = process.argv.slice(2);
if (!site || !outDir) {
  console.error('usage: node game.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
const TIMEOUT = 30000;
const VIEW = { width: 390, height: 844 };
const DPR = 3;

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
  return Boolean(ok);
}
async function attempt(name, fn) {
  try {
    return await fn();
  } catch (err) {
    check(name, false, err.message.split('\n')[0]);
    return undefined;
  }
}

// The page's console lines, and waiting for one that matches.
class Log {
  constructor() { this.lines = []; this.waiters = []; }
  attach(page) {
    page.on('console', (msg) => this.push(msg.text()));
    page.on('pageerror', (err) => this.push('pageerror: ' + err.message));
  }
  push(text) {
    if (/GL Driver Message/.test(text)) return;  // software WebGL's notes on read-backs
    this.lines.push(text);
    if (process.env.TOLM_WEB_VERBOSE) console.log('  page: ' + text);
    this.waiters = this.waiters.filter((w) => !(w.re.test(text) && (w.resolve(text), true)));
  }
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

// Counts pixels of a few kinds inside `box` of a PNG screenshot, decoded in the page.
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
    let black = 0, edges = 0;
    for (let i = 0; i < d.length; i += 4) {
      colors.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3));
      if (d[i] < 8 && d[i + 1] < 8 && d[i + 2] < 8) black++;
      // A sharp edge: a big step in brightness to the next pixel of the row.
      if ((i / 4) % box.w < box.w - 1) {
        const a = d[i] + d[i + 1] + d[i + 2], b = d[i + 4] + d[i + 5] + d[i + 6];
        if (Math.abs(a - b) > 300) edges++;
      }
    }
    return { colors: colors.size, black, edges, total: d.length / 4 };
  }, { b64: png.toString('base64'), box });
}

// Wraps the page's FS.syncfs so that window.tolmSyncs counts its IndexedDB writes: how many were
// made and how many were on their way at most at once.
async function countSyncs(page) {
  await page.evaluate(() => {
    const syncfs = FS.syncfs, seen = window.tolmSyncs = { calls: 0, inFlight: 0, most: 0 };
    FS.syncfs = function (populate, done) {
      seen.calls++;
      seen.most = Math.max(seen.most, ++seen.inFlight);
      return syncfs.call(FS, populate, function (err) { seen.inFlight--; done(err); });
    };
  });
}

async function gzipSize(file) {
  return zlib.gzipSync(await fs.readFile(file), { level: 9 }).length;
}

class Game {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.log = new Log();
    this.log.attach(page);
  }
  async start() {
    this.cdp = await this.context.newCDPSession(this.page);
  }
  probe(question) { return this.page.evaluate((q) => window.Module && Module.tolmProbe ? Module.tolmProbe(q) : null, question); }
  state() { return this.probe('state'); }
  store() { return this.page.evaluate(() => { const s = Module.tolmStore; return { gen: s.gen, savedGen: s.savedGen, saved: s.saved(), syncs: s.syncs, errors: s.errors, retries: s.retries, indexedDB: s.indexedDB }; }); }
  async waitFor(fn, what, ms = TIMEOUT, every = 100) {
    const end = Date.now() + ms;
    for (;;) {
      const v = await fn();
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await this.page.waitForTimeout(every);
    }
  }
  async canvasBox() {
    this.box = await this.page.locator('#canvas').boundingBox();
    return this.box;
  }
  // A point of the canvas given as fractions (origin upper-left) in CSS pixels of the page.
  at(p) { return { x: this.box.x + p.x * this.box.width, y: this.box.y + p.y * this.box.height }; }
  // A finger on the screen for `hold` ms, as a player's tap (the browser's touch events).
  async touch(p, hold = 60) {
    const point = { x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1, id: 1 };
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await this.page.waitForTimeout(hold);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
  async tapObject(pathName) {
    const where = await this.probe('where ' + pathName);
    if (!where) throw new Error(`no shown ${pathName}`);
    await this.touch(this.at(where));
  }
  // Headless Chromium keeps a tab visible behind another one, so the page's visibility is set
  // and announced as the browser would announce it.
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }
  async firstFrame(from) {
    return Number(/at (\d+) ms/.exec(await this.log.wait(/web: first frame at \d+ ms/, from))[1]);
  }
  // Touches the intro until the play scene runs; the number of touches it took.
  async enterPlay(center) {
    for (let touches = 1; touches <= 3; ++touches) {
      await this.touch(center);
      try {
        await this.waitFor(async () => (await this.state())?.scene === 'LifeScene', 'the play scene', 4000);
        return touches;
      } catch { /* another touch */ }
    }
    return 0;
  }
  money() { return this.probe('text HUD/coin_txt'); }
  // Dives (when at the surface) and taps the water until the money shown is not `from` any
  // more; diving again whenever the oxygen runs out. The most harpoons seen in flight at once.
  async earn(from, water) {
    let harpoons = 0;
    const end = Date.now() + 60000;
    while (Date.now() < end) {
      if (await this.probe('shown HUD/dive_btn')) {
        await this.tapObject('HUD/dive_btn');
        await this.waitFor(async () => !(await this.probe('shown HUD/dive_btn')), 'the dive to start', 5000);
        this.dived = true;
        await this.waitFor(() => this.probe('shown HUD/next_btn'), 'the diver to reach a step', 20000);
      }
      await this.touch(water, 40);
      harpoons = Math.max(harpoons, await this.probe('count jaksal_*(Clone)'));
      const now = await this.money();
      if (now !== from) return { harpoons, money: now };
      await this.page.waitForTimeout(60);
    }
    return { harpoons, money: from };
  }
}

await fs.mkdir(outDir, { recursive: true });
const server = await serve(site);
const origin = `http://127.0.0.1:${server.address().port}`;
const url = origin + '/';
const userDataDir = await fs.mkdtemp(path.join(os.tmpdir(), 'tolm-web-'));
const figures = {};
const launch = (dir) => chromium.launchPersistentContext(dir, {
  executablePath: findChromium(),
  headless: true,
  args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--no-first-run', '--disable-sync', '--disable-quic'],
  viewport: VIEW,
  deviceScaleFactor: DPR,
  isMobile: true,
  hasTouch: true,
  locale: 'ko-KR',
});
let context;
try {
  context = await launch(userDataDir);
  // No traffic to the outside (CI has only the loopback): other sites answer with a stub page.
  await context.route((u) => !u.href.startsWith(origin), (route) =>
    route.fulfill({ status: 200, contentType: 'text/html', body: '<title>elsewhere</title>' }));
  const page = context.pages()[0] || await context.newPage();
  const game = new Game(context, page);
  await game.start();
  // The back key held as a person holds it (the game looks for it held during a frame).
  const pressBack = async () => {
    await page.keyboard.down('Escape');
    await page.waitForTimeout(100);
    await page.keyboard.up('Escape');
  };

  // --- the intro ---------------------------------------------------------------------------------
  await page.goto(url);
  figures.firstFrame = await attempt('first frame drawn', async () => {
    const ms = await game.firstFrame(0);
    check('first frame drawn', true, `${ms} ms after navigation start`);
    return ms;
  });
  await attempt('drawn with WebGL (GLES2) at the pixel ratio', async () => {
    const line = await game.log.wait(/drawing with opengles2 .* at \d+ x \d+ pixels/);
    const box = await game.canvasBox();
    const [w, h] = (await game.state()).screen;
    check('drawn with WebGL (GLES2) at the pixel ratio', w === Math.round(box.width * DPR) && h === Math.round(box.height * DPR),
      `${w} x ${h} pixels for ${box.width} x ${box.height} CSS px; ${line.replace(/^.*drawing/, 'drawing')}`);
  });
  await attempt('language from the browser', async () =>
    check('language from the browser', true, (await game.log.wait(/language Korean/)).replace(/^.*language/, 'language')));
  await attempt('the intro appears', async () => {
    await game.waitFor(async () => (await game.state())?.scene === 'IntroScene', 'the intro');
    await page.waitForTimeout(800);  // its art fades in
    const box = await game.canvasBox();
    check('canvas letterboxed to 2:3', Math.abs(box.width / box.height - 2 / 3) < 0.01 && box.width === VIEW.width,
      `${box.width} x ${box.height} CSS px`);
    check('loading bar gone', await page.locator('#loading').isHidden());
    const shot = await page.screenshot();
    await fs.writeFile(path.join(outDir, 'intro-390x844.png'), shot);
    const px = (v) => Math.round(v * DPR);
    const art = await pixelStats(page, shot, { x: px(box.x), y: px(box.y), w: px(box.width), h: px(box.height) });
    check('the intro is drawn', art.colors > 300 && art.black < art.total / 20, `${art.colors} colours`);
    const bar = await pixelStats(page, shot, { x: 0, y: px(box.y + box.height) + 3, w: px(VIEW.width), h: px(VIEW.height - box.y - box.height) - 6 });
    check('letterbox bars are black', bar.black === bar.total, `${bar.total - bar.black} pixels not black`);
    check('IntroScene', true);
  });
  const audioBefore = await page.evaluate(() => Module.tolmPage.audio());

  // --- a touch enters the play scene -------------------------------------------------------------
  const center = game.at({ x: 0.5, y: 0.5 });
  await attempt('a touch enters the play scene', async () => {
    const touches = await game.enterPlay(center);
    check('a touch enters the play scene', touches > 0 && touches <= 2, `${touches} touches (the first run signs in first)`);
  });
  await attempt('touches land where the finger is', async () => {
    const p = (await game.state()).pointer;
    const dx = Math.abs(p.x - 0.5) * game.box.width, dy = Math.abs(p.y - 0.5) * game.box.height;
    check('touches land where the finger is', dx < 1 && dy < 1, `off by ${dx.toFixed(2)}, ${dy.toFixed(2)} CSS px`);
  });
  await attempt('audio starts with the first touch', async () => {
    const after = await game.waitFor(async () => {
      const s = await page.evaluate(() => Module.tolmPage.audio());
      return s.length && s.every((x) => x === 'running') ? s : null;
    }, 'running audio', 5000);
    check('audio starts with the first touch', true, `before: ${audioBefore.join(',') || 'no context'}; after: ${after.join(',')}`);
  });
  await page.waitForTimeout(1500);
  await fs.writeFile(path.join(outDir, 'play-390x844.png'), await page.screenshot());

  // --- a dive, harpoons, money -------------------------------------------------------------------
  const water = game.at({ x: 0.75, y: 0.55 });
  const money0 = await game.money();
  let earned;
  await attempt('a dive starts and harpoons earn money', async () => {
    earned = await game.earn(money0, water);
    check('a dive starts', game.dived);
    check('a tap fires a harpoon', earned.harpoons > 0, `${earned.harpoons} harpoons in flight at most`);
    check('a catch pays', earned.money !== money0, `${money0} → ${earned.money}`);
  });
  // The busiest the first step gets: fish, harpoons, money texts, the HUD, a tap every 100 ms.
  await attempt('busy frames measured', async () => {
    const from = (await game.probe('ticks restart')).count;
    const t0 = Date.now();
    while (Date.now() - t0 < 6000) {
      await game.touch(water, 40);
      await page.waitForTimeout(60);
    }
    const s = await game.state();
    const frames = s.ticks.count - from;
    figures.busy = { ...s.ticks, fps: frames / ((Date.now() - t0) / 1000), heapMB: s.heapMB };
    await fs.writeFile(path.join(outDir, 'dive-390x844.png'), await page.screenshot());
    // The top of the HUD at the device's pixels, to look at the text up close.
    await fs.writeFile(path.join(outDir, 'dive-hud-top.png'), await page.screenshot({
      clip: { x: game.box.x, y: game.box.y, width: game.box.width, height: game.box.height * 0.42 } }));
    check('busy frames measured', frames > 30, `${frames} frames in 6 s`);
  });

  // --- the page hidden and shown -----------------------------------------------------------------
  await attempt('no frames while hidden; the game saves', async () => {
    const gen = (await game.store()).gen;
    await game.setHidden(true);
    const paused = (await game.state()).frames;
    await page.waitForTimeout(600);
    const still = (await game.state()).frames;
    const store = await game.store();
    const audio = await page.evaluate(() => Module.tolmPage.audio());
    await game.setHidden(false);
    const resumed = await game.waitFor(async () => {
      const f = (await game.state()).frames;
      return f > still + 5 ? f : 0;
    }, 'frames after showing the page', 5000);
    check('no frames while hidden; the game saves', still === paused && store.gen > gen && resumed > still,
      `frames ${paused} → ${still} hidden, ${resumed} shown; commits ${gen} → ${store.gen}`);
    const back = await game.waitFor(async () => {
      const s = await page.evaluate(() => Module.tolmPage.audio());
      return s.every((x) => x === 'running') ? s : null;
    }, 'the audio to come back', 5000).catch(() => page.evaluate(() => Module.tolmPage.audio()));
    check('audio stops while hidden and comes back', audio.length && audio.every((x) => x !== 'running') && back.every((x) => x === 'running'),
      `hidden: ${audio.join(',')}; shown: ${back.join(',')}`);
  });

  // --- saves in a burst: one IndexedDB write at a time, the later ones coalesced ---------------
  await attempt('one IndexedDB write at a time', async () => {
    await countSyncs(page);
    const gen = (await game.store()).gen;
    // Leaving and coming back six times within one task of the page: six saves while the first
    // write is still on its way.
    await page.evaluate(() => {
      for (let i = 0; i < 6; ++i) {
        for (const h of [true, false]) {
          Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
          document.dispatchEvent(new Event('visibilitychange'));
        }
      }
    });
    await game.waitFor(async () => (await game.store()).saved, 'the saves to reach IndexedDB', 10000);
    const store = await game.store();
    const seen = await page.evaluate(() => window.tolmSyncs);
    check('one IndexedDB write at a time', store.gen - gen === 6 && seen.calls === 2 && seen.most === 1 && store.savedGen === store.gen,
      `${store.gen - gen} commits, ${seen.calls} writes (the first and one for the rest), at most ${seen.most} at once`);
  });

  // --- a link opens in a new tab -----------------------------------------------------------------
  await attempt('a link opens in a new tab without a handle on the game', async () => {
    await pressBack();  // the game asks whether to quit
    await game.waitFor(() => game.probe('shown Screens/ExitPop/panel/developer'), 'the exit question', 5000);
    const popupPromise = context.waitForEvent('page', { timeout: 10000 });
    await game.tapObject('Screens/ExitPop/panel/developer');
    const popup = await popupPromise;
    await popup.waitForLoadState();
    const opener = await popup.evaluate(() => window.opener === null);
    check('a link opens in a new tab without a handle on the game', /^https:\/\//.test(popup.url()) && opener, `${popup.url()}, opener ${opener ? 'none' : 'set'}`);
    await popup.close();
    await page.bringToFront();
    await game.tapObject('Screens/ExitPop/panel/no');
    await game.waitFor(async () => !(await game.probe('shown Screens/ExitPop/panel/no')), 'the exit question to close', 5000);
  });

  // --- the browser keeps its own keys; the game keeps the others -------------------------------
  await attempt('the browser keeps its own keys', async () => {
    const prevented = await page.evaluate(() => ['r', 'ArrowDown'].map((key) => {
      const e = new KeyboardEvent('keydown', { key, code: key === 'r' ? 'KeyR' : key, ctrlKey: key === 'r', bubbles: true, cancelable: true });
      document.body.dispatchEvent(e);
      document.body.dispatchEvent(new KeyboardEvent('keyup', { key, ctrlKey: key === 'r', bubbles: true }));
      return e.defaultPrevented;
    }));
    check('the browser keeps its own keys', !prevented[0] && prevented[1],
      `Ctrl+R ${prevented[0] ? 'taken by the game' : 'left to the browser'}, ArrowDown ${prevented[1] ? 'taken by the game' : 'left to the browser'}`);
  });

  // --- reloads keep the money ------------------------------------------------------------------
  // A reload soon after earning: the page being left makes the game save (no save before).
  const reloadKeeps = async (name, before, stallIndexedDB) => {
    const more = await game.earn(before, water);
    if (stallIndexedDB) {
      // IndexedDB never finishes from here on, as when the tab closes during the write.
      await page.evaluate(() => { FS.syncfs = function () {}; });
      // Hidden, the game saves and stands still: the money it saved is the money shown.
      await game.setHidden(true);
    } else {
      // The last harpoons land; then the money stands still while nobody taps.
      await game.waitFor(async () => {
        const a = await game.money();
        await page.waitForTimeout(700);
        return a === await game.money();
      }, 'the money to settle', 15000, 0);
    }
    more.money = await game.money();
    const mark = game.log.mark();
    await page.reload();
    const ms = await game.firstFrame(mark);
    await game.waitFor(async () => (await game.state())?.scene === 'IntroScene', 'the intro after the reload');
    await game.canvasBox();
    const touches = await game.enterPlay(center);
    const money = await game.waitFor(() => game.money(), 'the money shown');
    const copy = game.log.lines.slice(mark).find((l) => /took the save kept in localStorage/.test(l));
    check(name, more.money !== before && money === more.money && (!stallIndexedDB || copy),
      `${before} → ${more.money} earned, ${money} after the reload (${touches} touch; ` +
      `${copy ? copy.replace(/^web: store: /, '') : 'from IndexedDB'})`);
    await game.waitFor(async () => (await game.store()).saved, 'the save to reach IndexedDB', 10000);
    return ms;
  };
  figures.reload = await attempt('a reload keeps the money', async () =>
    reloadKeeps('a reload keeps the money', await game.money(), false));
  await attempt('a save not yet in IndexedDB survives a reload', async () =>
    reloadKeeps('a save not yet in IndexedDB survives a reload', await game.money(), true));

  // --- the game's own exit -----------------------------------------------------------------------
  await attempt('the exit ends the game; a touch starts it again', async () => {
    await pressBack();
    await game.waitFor(() => game.probe('shown Screens/ExitPop/panel/yes'), 'the exit question', 5000);
    const mark = game.log.mark();
    await game.tapObject('Screens/ExitPop/panel/yes');
    await game.log.wait(/^web: ended$/, mark, 10000);
    const text = await page.locator('#status').textContent();
    await fs.writeFile(path.join(outDir, 'ended-390x844.png'), await page.screenshot());
    await game.touch(center);
    await game.firstFrame(game.log.mark());
    check('the exit ends the game; a touch starts it again', (await game.state()).scene === 'IntroScene', `"${text}"`);
  });
  // --- the game saves by itself: a crash keeps what it saved ------------------------------------
  // Play goes on with no hiding, leaving or quitting. The autosave (after 30 s of play that
  // changed something) makes a snapshot of the save, and a later one moves it along; all of it
  // must reach IndexedDB within the write batching, so that a tab that crashes (no page events,
  // no localStorage copy) starts again with the money of the last autosave and its backup.
  await attempt('an autosave survives a crash', async () => {
    const saveFiles = () => page.evaluate(() => FS.readdir('/save').filter((f) => /backup/.test(f)));
    // The device's clock moved on (the frame clock does not follow it): snapshots are due, and
    // one made is old enough to move along at the next save, without waiting minutes.
    const clockAhead = (ms) => page.evaluate((ms) => { const now = Date.now; Date.now = () => now() + ms; }, ms);
    await game.canvasBox();
    await game.enterPlay(center);
    await countSyncs(page);
    const gen0 = (await game.store()).gen;
    await clockAhead(10 * 60 * 1000);
    // Playing (money changing) until an autosave has made a snapshot.
    const before = await game.money();
    let money = before;
    while (!(await saveFiles()).includes('tolmking.db.backup-new')) {
      money = (await game.earn(money, water)).money;
      if ((await game.store()).gen - gen0 > 20) throw new Error('no snapshot after 20 commits');
    }
    await clockAhead(60 * 1000);
    // Money earned after that autosave, so that the next one has something to save; then nobody
    // taps: the next autosave keeps the money as it stands and moves the snapshot on.
    await game.earn(await game.money(), water);
    await game.waitFor(async () => {
      const a = await game.money();
      await page.waitForTimeout(700);
      return a === await game.money();
    }, 'the money to settle', 15000, 0);
    const settled = await game.money();
    const gen = (await game.store()).gen;
    await game.waitFor(async () => {
      const s = await game.store(), files = await saveFiles();
      return s.gen > gen && s.saved && files.includes('tolmking.db.backup-recent') && !files.includes('tolmking.db.backup-new');
    }, 'an autosave and the snapshot moved along in IndexedDB', 60000, 500);
    const store = await game.store();
    const seen = await page.evaluate(() => window.tolmSyncs);
    // As a crash: from here on nothing reaches IndexedDB or localStorage, whatever leaving the
    // page makes the game or SDL do.
    await page.evaluate(() => {
      FS.syncfs = function () {};
      Module._tolm_web_set_hidden = () => {};
      Module.tolmStore.keepCopy = () => {};
    });
    const mark = game.log.mark();
    await page.reload();
    await game.waitFor(async () => (await game.state())?.scene === 'IntroScene', 'the intro after the crash');
    await game.canvasBox();
    await game.enterPlay(center);
    const after = await game.waitFor(() => game.money(), 'the money shown');
    const files = await saveFiles();
    const copy = game.log.lines.slice(mark).find((l) => /took the save kept in localStorage/.test(l));
    check('an autosave survives a crash', after === settled && settled !== before && !copy && files.includes('tolmking.db.backup-recent') &&
      seen.most === 1 && seen.calls <= store.gen - gen0 + store.retries && store.errors === 0,
      `${before} → ${settled} autosaved, ${after} after the crash; ${store.gen - gen0} commits in ${seen.calls} writes ` +
      `(${store.retries} made again), at most ${seen.most} at once; snapshots in IndexedDB: ${files.join(', ') || 'none'}`);
  });
  await context.close();
  context = undefined;

  // --- a browser without IndexedDB: the save lives in localStorage ---------------------------------
  await attempt('without IndexedDB the save is kept in localStorage', async () => {
    context = await launch(userDataDir + '-no-indexeddb');
    await context.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
    const p = context.pages()[0] || await context.newPage();
    const g = new Game(context, p);
    await g.start();
    await p.goto(url);
    await g.log.wait(/web: store: no IndexedDB; the save is kept in localStorage/);
    await g.waitFor(async () => (await g.state())?.scene === 'IntroScene', 'the intro');
    await g.canvasBox();
    const first = await g.enterPlay(g.at({ x: 0.5, y: 0.5 }));
    await p.reload();
    await g.waitFor(async () => (await g.state())?.scene === 'IntroScene', 'the intro after the reload');
    await g.canvasBox();
    const second = await g.enterPlay(g.at({ x: 0.5, y: 0.5 }));
    check('without IndexedDB the save is kept in localStorage', first === 2 && second === 1,
      `${first} touches on the first visit (sign-in, start), ${second} after the reload`);
  });
} catch (err) {
  check('the browser test ran to its end', false, err.stack);
} finally {
  if (context) await context.close().catch(() => {});
  server.close();
  await fs.rm(userDataDir, { recursive: true, force: true });
  await fs.rm(userDataDir + '-no-indexeddb', { recursive: true, force: true });
}

// --- figures -------------------------------------------------------------------------------------
const sizes = {};
for (const ext of ['wasm', 'js', 'data']) sizes[ext] = await gzipSize(path.join(site, `tolmking.${ext}`));
const kib = (n) => (n / 1024).toFixed(0) + ' KiB';
const ms = (n) => (n === undefined ? '?' : Number(n).toFixed(1) + ' ms');
console.log(`figures: download gzip -9 ${kib(sizes.wasm + sizes.js + sizes.data)} (wasm ${kib(sizes.wasm)}, js ${kib(sizes.js)}, data ${kib(sizes.data)}); ` +
  `first frame ${figures.firstFrame ?? '?'} ms after navigation start (reload ${figures.reload ?? '?'} ms); ` +
  (figures.busy ? `busy play: ${figures.busy.fps.toFixed(0)} frames/s, tick mean ${ms(figures.busy.meanMs)}, p50 ${ms(figures.busy.p50Ms)}, p95 ${ms(figures.busy.p95Ms)}, max ${ms(figures.busy.maxMs)} (last ${figures.busy.kept} frames), heap ${figures.busy.heapMB.toFixed(0)} MiB` : 'busy play not measured'));
console.log(`screenshots: ${outDir}/{intro,play,dive,ended}-390x844.png, dive-hud-top.png`);
const failed = results.filter((r) => !r.ok).length;
console.log(`web: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed || results.length === 0 ? 1 : 0);
