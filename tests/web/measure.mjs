// The browser build's figures: the sizes of the page's files (as built and gzipped), the time from
// opening the page to the game's first frame, and the time a frame takes to step and draw with a
// battle of 300 units, in headless Chromium on the software GPU. A measurement, not a test.
//
//   node tests/web/measure.mjs   (make bench-web)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { openBrowser, openGame, firstFrame, state, targets, waitForState, pageFolder } from './page.mjs';

const kSide = 150;          // units a side
const kSampleFrames = 130;   // a little more than the page averages its frame times over (120)

for (const file of ['dicesiege.wasm', 'dicesiege.js', 'dicesiege.data', 'index.html']) {
  const bytes = fs.readFileSync(path.join(pageFolder, file));
  const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
  console.log(`size ${file}: ${kib(bytes.length)}, gzipped ${kib(zlib.gzipSync(bytes, { level: 9 }).length)}`);
}

const { browser, url, close } = await openBrowser();
try {
  const starts = [];
  for (let i = 0; i < 3; ++i) {
    const { page } = await openGame(browser, url);
    starts.push(await firstFrame(page));
    await page.close();
  }
  console.log(`first frame after ${starts.map((ms) => Math.round(ms)).join(', ')} ms (three loads)`);

  const { page } = await openGame(browser, url);
  await firstFrame(page);
  await waitForState(page, (s) => s.MainSceneManager?.gameHasStarted === true, 'the battle to start');
  await new Promise((r) => setTimeout(r, 1000));
  const idle = (await targets(page)).frameMs;
  for (const line of [`spawn Warrior player ${kSide}`, `spawn EnemySoldier enemy ${kSide}`]) {
    const error = await page.evaluate((l) => window.dicesiege.aid(l), line);
    if (error) throw new Error(`${line}: ${error}`);
  }
  const count = (s) => s.UnitsManager.playerUnits.length + s.UnitsManager.enemyUnits.length;
  const before = count(await state(page));
  const intervals = await page.evaluate((frames) => new Promise((resolve) => {
    const times = [];
    const tick = (t) => { times.push(t); if (times.length < frames) requestAnimationFrame(tick); else resolve(times); };
    requestAnimationFrame(tick);
  }), kSampleFrames);
  const busy = (await targets(page)).frameMs;
  const after = count(await state(page));
  const gaps = intervals.slice(1).map((t, i) => t - intervals[i]).sort((a, b) => a - b);
  console.log(`frame with the opening battle: ${idle.toFixed(2)} ms to step and draw`);
  const seconds = (intervals[intervals.length - 1] - intervals[0]) / 1000;
  console.log(`frame with ${before} units (${after} still standing ${seconds.toFixed(1)} s later): ${busy.toFixed(2)} ms to step ` +
              `and draw, animation frames every ${gaps[gaps.length >> 1].toFixed(1)} ms (median), ` +
              `${gaps[Math.floor(gaps.length * 0.95)].toFixed(1)} ms (95th percentile)`);
} finally {
  await close();
}
