// Frame time of one level, the bot playing, in the browser against the native build, measured in
// one run on this machine. Native: the off-screen window at a fixed 1/60 s a frame, frames back to
// back; the time of a short run is taken from a long one, which leaves start-up and loading out.
// Browser: headless Chromium with the animation frame unthrottled, wall time a frame (drawing in
// Chromium's GPU process included, as the native figure includes Mesa's), and the time spent
// inside the page's frame callback.
//   node web/test/frame-time.mjs SITE_FOLDER NATIVE_GOBBLER [LEVEL] [WIDTHxHEIGHT]
// A small size leaves mostly the game's own work in the figure: the drawing is in software here.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serve } from '../serve.mjs';
import { chromiumFlags, chromiumPath } from './chromium.mjs';

const [siteArgument = 'build-web/site', native = 'build/app/gobbler', level = '12', size = '540x960'] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const site = resolve(siteArgument);
const shortRun = 120;
const longRun = 720;

function nativeSeconds(frames) {
  const data = mkdtempSync(join(tmpdir(), 'gobbler-frame-time-'));
  const start = process.hrtime.bigint();
  execFileSync(native, ['--level', level, '--autoplay', '--seed', '1', '--frames', String(frames),
    '--size', size, '--screenshot', join(data, 'last.png'), '--data-dir', data],
  { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' }, stdio: 'ignore' });
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  rmSync(data, { recursive: true, force: true });
  return seconds;
}

async function browserMilliseconds() {
  const { server, url } = await serve(site);
  const profile = mkdtempSync(join(tmpdir(), 'gobbler-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: false, userDataDir: profile,
    args: [...chromiumFlags(), '--disable-frame-rate-limit', '--disable-gpu-vsync'],
    defaultViewport: { width, height },
  });
  try {
    const page = await browser.newPage();
    await page.goto(`${url}?level=${level}&autoplay&seed=1`, { waitUntil: 'load' });
    const stats = () => page.evaluate(() => ({ ...Module.gobblerStats, now: performance.now() }));
    // Start-up and the first frames of the level are left out, as in the native figure.
    while ((await stats()).frames < shortRun) await new Promise((done) => setTimeout(done, 100));
    const from = await stats();
    while ((await stats()).frames < from.frames + longRun - shortRun) await new Promise((done) => setTimeout(done, 100));
    const to = await stats();
    const frames = to.frames - from.frames;
    return { wall: (to.now - from.now) / frames, busy: (to.busyMilliseconds - from.busyMilliseconds) / frames };
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const nativeMilliseconds = ((nativeSeconds(longRun) - nativeSeconds(shortRun)) * 1000) / (longRun - shortRun);
const web = await browserMilliseconds();
console.log(`level ${level} at ${size}: native ${nativeMilliseconds.toFixed(2)} ms a frame; browser ${web.wall.toFixed(2)} ms a frame ` +
  `(${web.busy.toFixed(2)} ms of it in the page's frame); ratio browser / native ${(web.wall / nativeMilliseconds).toFixed(2)}`);
