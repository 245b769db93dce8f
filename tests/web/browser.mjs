// The page in a real browser: it loads, the opening battle starts, a finger taps the first die and
// then the first card spot and warriors walk out, and sound starts with that first touch (not
// before); the game steps fixed frames at 60 a second, and the battle played on the page plays
// back natively to the same state; its screen is the canvas's drawing area,
// its safe area the view's; the frame on the screen is not blank; coins added through the
// keyboard's development key are still there after a reload; a hidden page pauses the battle; a
// won battle is shown again from its end screen. A
// page whose data file cannot be fetched says so in words instead of hanging on its loading line.
//
//   node tests/web/browser.mjs   (make test-web runs it; exit code 0 when all holds)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { serve } from '../../web/serve.mjs';
import { openBrowser, openGame, firstFrame, state, waitForState, cssPoint, pageFolder } from './page.mjs';

const log = (line) => console.log(`browser: ${line}`);
const native = process.env.DICESIEGE_NATIVE ||
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build/dev/src/app/dicesiege');

/// Whether a screenshot shows a picture: many colours, none of them covering nearly all of it.
function describe(pngBytes) {
  const png = PNG.sync.read(pngBytes);
  const counts = new Map();
  for (let i = 0; i < png.data.length; i += 4) {
    const key = (png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2];
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const pixels = png.width * png.height;
  return { colours: counts.size, topShare: Math.max(...counts.values()) / pixels, width: png.width, height: png.height };
}

/// The opening battle on a fresh profile: the pointer (a finger or the mouse) taps the first die,
/// which is selected, then the first card spot, onto which the die flies; warriors walk out.
async function playFirstCard(page, pointer) {
  await waitForState(page, (s) => s.MainSceneManager?.gameHasStarted === true, 'the battle to start');
  await waitForState(page, (s) => s.RessourceManager?.dices?.[0]?.ready === true, 'the first die to roll');
  assert.equal((await state(page)).UnitsManager.playerUnits.length, 0, 'no warriors before the card is played');
  assert.equal(await page.evaluate(() => window.dicesiege.audio()), 'none', 'no sound is opened before the first touch');
  const tap = (p) => (pointer === 'finger' ? page.touchscreen.tap(p.x, p.y) : page.mouse.click(p.x, p.y));
  await tap(await cssPoint(page, 'die0'));
  await waitForState(page, (s) => s.TouchManager?.dieDragged === 0, 'the tapped die to be selected');
  await tap(await cssPoint(page, 'spot0'));
  const fought = await waitForState(page, (s) => s.UnitsManager.playerUnits.length > 0, 'warriors to appear');
  const warriors = fought.UnitsManager.playerUnits.filter((u) => u.template === 'Warrior').length;
  assert.ok(warriors > 0, 'the played card spawned warriors');
  log(`${pointer}: ${warriors} warriors walked out after the die was tapped onto the card`);
  await page.waitForFunction(() => window.dicesiege.audio() !== 'none', { timeout: 10000 });
  assert.equal(await page.evaluate(() => window.dicesiege.audio()), 'running', 'sound plays after the first touch');
}

/// Every frame is the fixed 1/60 s step, and no more than 60 come a second, whatever the display.
async function checkPace(page) {
  const sample = () => page.evaluate(() => ({ s: window.dicesiege.state(), ms: performance.now() }));
  const a = await sample();
  await new Promise((r) => setTimeout(r, 1500));
  const b = await sample();
  const frames = b.s.frame - a.s.frame;
  const perSecond = (1000 * frames) / (b.ms - a.ms);
  assert.ok(frames > 0 && perSecond < 63, `frames come at most 60 a second (${perSecond.toFixed(1)})`);
  assert.ok(Math.abs(((b.s.time - a.s.time) * 60) / frames - 1) < 1e-3, `each frame steps 1/60 s (${frames} frames, ${b.s.time - a.s.time} s)`);
  log(`${frames} fixed frames in ${((b.ms - a.ms) / 1000).toFixed(2)} s (${perSecond.toFixed(1)} a second)`);
}

/// The battle played so far on the page, recorded there and played back by the native build, ends
/// in the same state: the page steps the same fixed frames as a headless run.
async function checkReplaysNatively(page) {
  const { text, state: played } = await page.evaluate(() => window.dicesiege.recording());
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dicesiege-page-replay-'));
  try {
    fs.writeFileSync(path.join(work, 'battle.jsonl'), text);
    execFileSync(native, ['--headless', '--profile', path.join(work, 'profile'), '--replay', path.join(work, 'battle.jsonl'),
                          '--dump', path.join(work, 'dump.json')], { stdio: ['ignore', 'ignore', 'inherit'] });
    const replayed = JSON.parse(fs.readFileSync(path.join(work, 'dump.json'), 'utf8'));
    // What differs by right: the replay's own progress, and the play time the native run saved as it quit.
    for (const dump of [played, replayed]) {
      delete dump.Replay;
      delete dump.prefs.TotalPlayTime;
    }
    assert.deepEqual(replayed, played, 'the native replay of the page\'s battle ends where the page was');
    log(`the page's battle of ${played.frame} frames played back natively to the same state`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

/// The game's screen is the canvas's drawing area; the view's safe-area insets (here as a notch of
/// 36 and a gesture bar of 20 CSS pixels) reach it in drawing pixels, and the panels keep inside.
async function checkScreen(page) {
  const drawn = await page.$eval('#canvas', (c) => [c.width, c.height]);
  const before = await state(page);
  assert.deepEqual(before.Screen.size, drawn, 'the screen is the canvas\'s drawing area');
  assert.deepEqual(before.Screen.safeArea, [0, 0, ...drawn], 'without insets the whole screen is safe');
  await page.addStyleTag({ content: '#safe-area { padding-top: 36px !important; padding-bottom: 20px !important; }' });
  const cssHeight = (await page.$eval('#canvas', (c) => c.getBoundingClientRect().height));
  const scale = drawn[1] / cssHeight;
  const expected = [0, Math.round(20 * scale), drawn[0], drawn[1] - Math.round(36 * scale) - Math.round(20 * scale)];
  // The panels follow at the frame after the screen's.
  const inside = (s) => { const p = Object.values(s.SafeArea ?? {}); return p.length > 0 && p.every((q) => q.anchorMin[1] > 0 && q.anchorMax[1] < 1); };
  const after = await waitForState(page, (s) => s.Screen.safeArea[1] > 0 && inside(s), 'the panels to keep inside the safe area');
  assert.deepEqual(after.Screen.safeArea, expected, 'the insets reach the game in drawing pixels');
  log(`screen ${drawn.join(' x ')}, safe area ${after.Screen.safeArea.join(', ')} at ${after.Screen.dpi} dpi`);
}

/// The end screen's watch-replay control shows the battle again on the page from its start, a
/// shown frame at a time, rather than playing it through within one frame. (The battle is won
/// here with spawned warriors, which are no input: the replay shows the battle without them.)
async function checkWatchedReplay(page) {
  const aid = async (line) => { const error = await page.evaluate((l) => window.dicesiege.aid(l), line); if (error) throw new Error(`${line}: ${error}`); };
  await waitForState(page, (s) => s.MainSceneManager?.gameHasStarted === true, 'a running battle');
  await aid('spawn Warrior player 80');
  const ended = await waitForState(page, (s) => s.UIManager?.SuccesUI === true, 'the battle to be won', 90000);
  await aid('click watchReplayButton');
  const shown = await waitForState(page, (s) => s.UIManager.GameUI === true && s.UIManager.SuccesUI === false, 'the battle to show again', 10000);
  assert.equal(shown.UnitsManager.playerUnits.length, 0, 'the battle shows from its start');
  assert.ok(shown.frame - ended.frame < ended.Replay.frame / 2, `the battle of ${ended.Replay.frame} frames is shown frame by frame (${shown.frame - ended.frame} frames in)`);
  log(`the won battle of ${ended.Replay.frame} frames shows again on the page`);
}

/// The page hidden (another tab, the home screen) pauses the running battle at once.
async function checkHiddenPauses(page) {
  await waitForState(page, (s) => s.MainSceneManager?.gameHasStarted === true && s.PauseController?.paused === false, 'a running battle');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitForState(page, (s) => s.PauseController.paused === true, 'the hidden page to pause the battle');
  log('the hidden page paused the battle');
}

const { browser, url, close } = await openBrowser();
try {
  // A desktop's landscape window played with the mouse, in a context of its own (its own storage).
  const desktop = await browser.createBrowserContext();
  const mouse = await openGame(desktop, url, { width: 1280, height: 800 });
  await firstFrame(mouse.page);
  await playFirstCard(mouse.page, 'mouse');
  const canvas = await mouse.page.$eval('#canvas', (c) => { const r = c.getBoundingClientRect(); return [r.width, r.height]; });
  assert.ok(canvas[0] < canvas[1] && canvas[1] === 800, `the game stands in portrait in a landscape window (${canvas})`);
  assert.deepEqual(mouse.problems, [], 'the desktop page reported no errors');
  await desktop.close();

  // A phone played with a finger.
  let { page, problems } = await openGame(browser, url);
  const startMs = await firstFrame(page);
  log(`first frame ${Math.round(startMs)} ms after the page was opened`);
  await playFirstCard(page, 'finger');
  await checkPace(page);
  await checkReplaysNatively(page);
  await checkScreen(page);

  // A second tab on the same browser profile is refused while the first plays.
  const second = await openGame(browser, url);
  await second.page.waitForFunction(() => document.getElementById('status').className === 'fatal', { timeout: 30000 });
  assert.match(await second.page.$eval('#status', (e) => e.textContent), /already open in another tab/);
  await second.page.close();

  const shotFile = path.join(pageFolder, '../web-test/battle.png');
  fs.mkdirSync(path.dirname(shotFile), { recursive: true });
  const shot = describe(await page.screenshot({ type: 'png', path: shotFile }));
  log(`screenshot ${shot.width} x ${shot.height}: ${shot.colours} colours, the most common covers ${(100 * shot.topShare).toFixed(1)} %`);
  assert.ok(shot.colours > 50 && shot.topShare < 0.9, 'the screenshot shows the game, not a blank page');

  // Saves: the development key adds coins; once the page has copied the save out, a reload keeps them.
  const before = (await state(page)).prefs.totalCoins ?? 0;
  await page.focus('#canvas');
  await page.keyboard.press('c');
  const added = await waitForState(page, (s) => (s.prefs.totalCoins ?? 0) > before, 'the coins of key c');
  const coins = added.prefs.totalCoins;
  await page.waitForFunction(() => !window.dicesiege.syncing(), { timeout: 10000 });
  await page.reload({ waitUntil: 'load' });
  await firstFrame(page);
  const reloaded = await state(page);
  assert.equal(reloaded.prefs.totalCoins, coins, 'the coins survived the reload');
  assert.equal(reloaded.prefs.DeckParsed, added.prefs.DeckParsed, 'the deck survived the reload');
  log(`${coins} coins before the reload, ${reloaded.prefs.totalCoins} after`);
  await checkHiddenPauses(page);
  await page.reload({ waitUntil: 'load' });
  await firstFrame(page);
  await checkWatchedReplay(page);

  assert.deepEqual(problems, [], 'the page reported no errors');

  // The same page without its data file.
  const broken = fs.mkdtempSync(path.join(os.tmpdir(), 'dicesiege-broken-page-'));
  for (const file of ['index.html', 'dicesiege.js', 'dicesiege.wasm']) fs.copyFileSync(path.join(pageFolder, file), path.join(broken, file));
  const brokenServer = await serve(broken, { port: 0 });
  try {
    ({ page } = await openGame(browser, brokenServer.url));
    await page.waitForFunction(() => document.getElementById('status').className === 'fatal', { timeout: 30000 });
    const words = await page.$eval('#status', (e) => e.textContent);
    assert.match(words, /^The game cannot go on: Not Found : \S*dicesiege\.data\. Reload/, 'the failure is told on the page, naming the file');
    log(`without its data file the page says: ${words}`);
  } finally {
    brokenServer.server.close();
    fs.rmSync(broken, { recursive: true, force: true });
  }
  log('all held');
} finally {
  await close();
}
