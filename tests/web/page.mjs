// What the browser tests share: the page served from build/web, the distribution's Chromium
// driven by puppeteer-core (it downloads no browser), and the page's state line read back.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../../web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFolder = process.env.DICESIEGE_WEB_PAGE || path.join(here, '../../build/web');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

/// A phone in portrait: touch, two device pixels per CSS pixel.
export const phone = { width: 405, height: 720, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

/// Serves the page and opens Chromium on a fresh profile folder; `close()` ends both.
export async function openBrowser() {
  if (!fs.existsSync(path.join(pageFolder, 'dicesiege.wasm')))
    throw new Error(`${pageFolder} holds no built page; run make web`);
  if (!fs.existsSync(chromium)) throw new Error(`${chromium} is missing; run scripts/install-web-deps`);
  const { server, url } = await serve(pageFolder, { port: 0 });
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'dicesiege-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir,
    // Root needs no sandbox; WebGL runs on the software GPU of a machine without one.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
  });
  const close = async () => {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  };
  return { browser, url, close };
}

/// Opens the game in a new tab; collects the console's errors and the page's failures.
export async function openGame(browser, url, viewport = phone) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/^Failed to load resource/.test(message.text())) problems.push(`console: ${message.text()}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.url()} answered ${response.status()}`);
  });
  await page.goto(url, { waitUntil: 'load' });
  return { page, problems };
}

/// Waits for the game's first frame; returns the milliseconds from the navigation to it.
export async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(
    () => window.dicesiegeFirstFrameMs !== undefined || document.getElementById('status').className === 'fatal',
    { timeout });
  const fatal = await page.$eval('#status', (e) => (e.className === 'fatal' ? e.textContent : ''));
  if (fatal) throw new Error(`the page says: ${fatal}`);
  return page.evaluate(() => window.dicesiegeFirstFrameMs);
}

export const state = (page) => page.evaluate(() => window.dicesiege.state());
export const targets = (page) => page.evaluate(() => window.dicesiege.targets());

/// Waits until `test(state)` holds, stepping with the browser's own frames.
export async function waitForState(page, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/// The CSS point of a target that the game places in drawing-area pixels from the bottom left.
export async function cssPoint(page, name) {
  const places = await targets(page);
  const p = places[name];
  if (!p) throw new Error(`the page has no place for ${name}`);
  const box = await page.$eval('#canvas', (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const [w, h] = places.screen;
  return { x: box[0] + (p[0] * box[2]) / w, y: box[1] + ((h - p[1]) * box[3]) / h };
}
