// Plays the web build in headless Chromium as a player would, and checks what a player sees: the
// main menu is drawn, PLAY starts level 1, a level is played to its end, the coins of the saved
// record survive a reload, and the console stays free of errors. Writes the screenshots and the
// figures (download size, time to the first frame) beside the site folder.
//   node web/test/browser-test.mjs [SITE_FOLDER]
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

import { serve } from '../serve.mjs';
import { chromiumFlags, chromiumPath } from './chromium.mjs';

const site = resolve(process.argv[2] ?? 'build-web/site');
const shots = join(dirname(site), 'screenshots');
const viewport = { width: 540, height: 960 };  // the game's portrait 9:16 window
const play = { x: 270, y: 650 };  // the PLAY button of the main menu at that size

function sleep(milliseconds) {
  return new Promise((done) => setTimeout(done, milliseconds));
}

async function waitFor(what, test, timeoutMilliseconds) {
  const end = Date.now() + timeoutMilliseconds;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMilliseconds / 1000} s waiting for ${what}`);
    await sleep(100);
  }
}

// One tab of the game, with everything it printed.
class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];    // the game's log, in order
    this.errors = [];   // console errors, page errors and failed requests
    page.on('console', (message) => {
      const text = message.text();
      this.lines.push(text);
      if (message.type() === 'error') {
        this.errors.push(`console: ${text}`);
      }
    });
    page.on('pageerror', (error) => this.errors.push(`page: ${error.message}`));
    page.on('requestfailed', (request) => this.errors.push(`request: ${request.url()} ${request.failure()?.errorText}`));
  }

  async open(url) {
    this.lines.length = 0;
    await this.page.goto(url, { waitUntil: 'load' });
    await this.waitForFrames(1, 60000);
    return this.page.evaluate(() => Module.gobblerStats.firstFrameAt);
  }

  frames() {
    return this.page.evaluate(() => (typeof Module === 'object' && Module.gobblerStats ? Module.gobblerStats.frames : 0));
  }

  async waitForFrames(count, timeoutMilliseconds = 30000) {
    const start = await this.frames();
    await waitFor(`${count} frames`, async () => (await this.frames()) >= start + count, timeoutMilliseconds);
  }

  waitForLine(pattern, timeoutMilliseconds) {
    const from = this.lines.length;
    return waitFor(`the log line ${pattern}`, () => this.lines.slice(from).find((line) => pattern.test(line)), timeoutMilliseconds);
  }

  async screenshot(name) {
    mkdirSync(shots, { recursive: true });
    const path = join(shots, name);
    const png = await this.page.screenshot({ path });
    return { path, png };
  }

  // How much the picture varies: distinct colours (4 bits a channel) and the share of pixels that
  // differ clearly from the most common colour. A blank or single-colour canvas has 1 and 0.
  pictureContent(png) {
    return this.page.evaluate(async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, image.width, image.height);
      const counts = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = ((data[i] >> 4) << 8) | ((data[i + 1] >> 4) << 4) | (data[i + 2] >> 4);
        counts.set(key, (counts.get(key) || 0) + 1);
      }
      const common = Math.max(...counts.values());
      return { colours: counts.size, varied: 1 - common / (data.length / 4) };
    }, png.toString('base64'));
  }

  readRecord() {
    return this.page.evaluate(() => Module.gobblerReadData('savedData.json'));
  }

  // The record as IndexedDB holds it, read past the game: what a closed tab leaves behind.
  readStoredRecord() {
    return this.page.evaluate(() => new Promise((done, fail) => {
      const request = indexedDB.open('/data');
      request.onerror = () => fail(request.error);
      request.onsuccess = () => {
        const read = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/savedData.json');
        read.onerror = () => fail(read.error);
        read.onsuccess = () => done(read.result ? new TextDecoder().decode(read.result.contents) : null);
      };
    }));
  }
}

function coinsOf(recordText) {
  if (!recordText) return null;
  const { inventory } = JSON.parse(recordText);
  const index = inventory.keys.findIndex((key) => key.type === 0);  // CURRENCY
  return index < 0 ? null : inventory.values[index];
}

function downloadSize() {
  const files = readdirSync(site).filter((name) => /\.(wasm|data|js|html)$/.test(name));
  const sizes = files.map((name) => {
    const bytes = readFileSync(join(site, name));
    return { name, bytes: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
  });
  return { files: sizes, gzip: sizes.reduce((sum, file) => sum + file.gzip, 0) };
}

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const { server, url } = await serve(site);
const profile = mkdtempSync(join(tmpdir(), 'gobbler-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromiumPath(),
  headless: false,  // --headless=new is among the flags
  userDataDir: profile,
  args: chromiumFlags(),
  defaultViewport: viewport,
});
const figures = { download: downloadSize() };
try {
  const game = new GamePage(await browser.newPage());

  await check('the main menu is drawn', async () => {
    figures.firstFrameMilliseconds = Math.round(await game.open(`${url}?seed=1`));
    await game.waitForFrames(90);
    const { png } = await game.screenshot('main-menu.png');
    const content = await game.pictureContent(png);
    figures.mainMenu = content;
    expect(content.colours >= 40 && content.varied >= 0.3,
      `the screenshot looks blank: ${content.colours} colours, ${Math.round(content.varied * 100)} % varied`);
  });

  await check('a tap on PLAY starts level 1', async () => {
    const started = game.waitForLine(/^Analytics: ProgressionEvent Start game$/, 10000);
    await game.page.touchscreen.tap(play.x, play.y);
    await started;
    expect(game.lines.some((line) => line === 'Warm-up of level index 0'), 'level 1 was not the level prepared');
    // The mouse is a finger too: held down, the tongue rolls out.
    await game.waitForFrames(60);
    await game.page.mouse.move(viewport.width / 2, viewport.height / 2);
    await game.page.mouse.down();
    await game.waitForFrames(15);
    await game.screenshot('level-1-mid-shot.png');
    await game.page.mouse.up();
  });

  await check('a hidden page pauses the game, shown again it resumes', async () => {
    const resumed = game.waitForLine(/^Social SDK activated on resume/, 5000);
    await game.page.evaluate(async () => {
      const show = (hidden) => {
        Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      show(true);
      await new Promise((done) => setTimeout(done, 200));
      show(false);
    });
    await resumed;
  });

  await check('the page fills a portrait phone and keeps 9:16 in a wide window', async () => {
    const canvasSize = () => game.page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { css: [Math.round(box.width), Math.round(box.height)], pixels: [Module.canvas.width, Module.canvas.height] };
    });
    const layouts = [
      { viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, css: [390, 844] },
      { viewport: { width: 1280, height: 720 }, css: [405, 720] },
      { viewport, css: [540, 960] },
    ];
    for (const layout of layouts) {
      await game.page.setViewport(layout.viewport);
      await game.waitForFrames(5);
      const size = await canvasSize();
      const scale = layout.viewport.deviceScaleFactor ?? 1;
      const pixels = layout.css.map((length) => Math.round(length * scale));
      expect(JSON.stringify(size.css) === JSON.stringify(layout.css),
        `at ${layout.viewport.width}x${layout.viewport.height} the canvas shows at ${size.css.join('x')}, not ${layout.css.join('x')}`);
      expect(size.pixels.every((length, i) => Math.abs(length - pixels[i]) <= 1),
        `at ${layout.viewport.width}x${layout.viewport.height} the canvas draws ${size.pixels.join('x')} pixels, not ${pixels.join('x')}`);
    }
  });

  await check('an input script plays a shot that scores', async () => {
    // The same script a tester gives the desktop game with --input-script; a failed line stops
    // the game with an error on the console, and the script ends with the checks.
    const script = [
      'wait 0.5',
      'expect @UI/MainMenu active',
      'tap @UI/MainMenu/Play',
      'wait 1.5',
      'expect @UI/CoreGame active',
      'hold 270 480 0.5',  // the tongue rolls out ahead of the creature, through the first ring
      'wait 0.6',
      'expect @UI/CoreGame/Popups/PoppingScore_1 active',  // the first score popup: an item was eaten
    ].join('\n');
    await game.open(`${url}?seed=1&input-script=${encodeURIComponent(script)}`);
    const failure = () => game.lines.find((line) => line.startsWith('gobbler: input script'));
    // A scripted frame is 1/60 s of game time however slow the machine: the script is over after
    // about 200 frames.
    const start = await game.frames();
    await waitFor('the script to play', async () => failure() || (await game.frames()) >= start + 300, 240000);
    expect(!failure(), failure());
    await game.screenshot('input-script-shot.png');
  });

  await check('Escape is the back key: it closes the quit popup', async () => {
    const script = [
      'wait 0.5',
      'tap @UI/MainMenu/Play',
      'wait 1',
      'tap @UI/CoreGame/QuitButton',
      'expect @UI/ConfirmPopup active',
      'wait 3',  // the test presses Escape in here, about 1 s in
      'expect @UI/ConfirmPopup inactive',
      'expect @UI/CoreGame active',
    ].join('\n');
    await game.open(`${url}?seed=1&input-script=${encodeURIComponent(script)}`);
    const failure = () => game.lines.find((line) => line.startsWith('gobbler: input script'));
    const start = await game.frames();
    await waitFor('the quit popup', async () => failure() || (await game.frames()) >= start + 160, 240000);
    await game.page.keyboard.press('Escape');
    await waitFor('the script to play', async () => failure() || (await game.frames()) >= start + 330, 240000);
    expect(!failure(), failure());
  });

  let coinsWon = null;
  await check('the bot plays level 1 to its end and the coins reach IndexedDB', async () => {
    await game.open(`${url}?seed=1&autoplay`);
    await game.waitForLine(/^Analytics: ProgressionEvent Complete game \d+$/, 300000);
    await game.screenshot('level-end.png');  // the bot looks at the screen a moment before it goes on
    await waitFor('the flush to IndexedDB', async () => coinsOf(await game.readStoredRecord()) > 0, 10000);
    coinsWon = coinsOf(await game.readStoredRecord());
  });

  await check('after a reload the saved record still holds the coins', async () => {
    expect(coinsWon > 0, 'no coins were won before the reload');
    await game.open(url);
    const loaded = coinsOf(await game.readRecord());
    expect(loaded === coinsWon, `the game loaded ${loaded} coins after the reload, ${coinsWon} were saved`);
    await game.waitForFrames(60);
    await game.screenshot('main-menu-after-reload.png');
  });

  await check('the console shows no errors', async () => {
    expect(game.errors.length === 0, game.errors.join('\n'));
  });
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

writeFileSync(join(dirname(site), 'browser-figures.json'), JSON.stringify(figures, null, 2) + '\n');
const mb = (bytes) => (bytes / 1e6).toFixed(2);
for (const file of figures.download.files) {
  console.log(`  ${file.name}: ${mb(file.bytes)} MB, ${mb(file.gzip)} MB gzip`);
}
console.log(`  download ${mb(figures.download.gzip)} MB gzip; first frame ${figures.firstFrameMilliseconds} ms after navigation`);
const failed = results.filter((result) => !result.ok).length;
console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
