// The browser build plays exactly as the native one: every scenario script of tests/scenarios,
// and the bots (one battle, a short campaign with its shopping), run headless natively and under
// node against the web build; their dumps, printed lines and exit codes must be byte-identical.
//
//   node tests/web/scenarios.mjs [NATIVE_EXECUTABLE] [WEB_NODE_PROGRAM]
//   (defaults build/dev/src/app/dicesiege and build/web-tree/src/app/dicesiege_node.js)
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const native = path.resolve(process.argv[2] || path.join(root, 'build/dev/src/app/dicesiege'));
const web = path.resolve(process.argv[3] || path.join(root, 'build/web-tree/src/app/dicesiege_node.js'));
for (const file of [native, web])
  if (!fs.existsSync(file)) { console.error(`scenarios: ${file} is missing (make test, make web)`); process.exit(2); }

const scripts = fs.readdirSync(path.join(root, 'tests/scenarios')).filter((f) => f.endsWith('.script')).sort();
const runs = [
  ...scripts.map((f) => ({ name: f, args: ['--script', path.join(root, 'tests/scenarios', f)] })),
  { name: 'autoplay, seed 7', args: ['--autoplay', '--seed', '7'] },
  { name: 'campaign of 3, seed 11', args: ['--campaign', '3', '--seed', '11'] },
];
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'dicesiege-scenarios-'));
// The roads of failure too (thrown and caught as exceptions): a bad line stops the run with exit
// code 2 before anything is played, a failed expectation after playing with 1.
const badLine = path.join(work, 'bad_line.script');
fs.writeFileSync(badLine, 'advance 1\ndrag die 0 to nowhere\n');
const failedExpectation = path.join(work, 'failed_expectation.script');
fs.writeFileSync(failedExpectation, 'advance 2\nexpect MainSceneManager.gameHasStarted == false\n');
runs.push({ name: 'a bad script line', args: ['--script', badLine], code: 2 },
          { name: 'a failed expectation', args: ['--script', failedExpectation], code: 1 });

/// One headless run on a fresh profile: its exit code, printed lines and dump.
function play(program, run, side, index) {
  const folder = path.join(work, `${index}-${side}`);
  fs.mkdirSync(folder);
  const args = ['--headless', ...run.args, '--profile', path.join(folder, 'profile'), '--dump', path.join(folder, 'dump.json')];
  // This emscripten's loader takes node's fetch for a browser's, so node's fetch is switched off;
  // the routines' tail calls need the flag on a node older than 20.
  const flags = ['--no-experimental-fetch', '--experimental-wasm-return-call'];
  const [file, argv] = side === 'web' ? [process.execPath, [...flags, program, ...args]] : [program, args];
  return new Promise((resolve) => {
    execFile(file, argv, { maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      const dumpFile = path.join(folder, 'dump.json');
      resolve({
        code: error ? error.code : 0,
        stdout,
        stderr,
        dump: fs.existsSync(dumpFile) ? fs.readFileSync(dumpFile, 'utf8') : '(no dump)',
      });
    });
  });
}

function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); ++i)
    if (x[i] !== y[i]) return `line ${i + 1}: native ${JSON.stringify(x[i])}, web ${JSON.stringify(y[i])}`;
  return '';
}

async function compare(run, index) {
  const [a, b] = await Promise.all([play(native, run, 'native', index), play(web, run, 'web', index)]);
  const faults = [];
  if (a.code !== b.code) faults.push(`exit code: native ${a.code}, web ${b.code}`);
  for (const part of ['dump', 'stdout', 'stderr'])
    if (a[part] !== b[part]) faults.push(`${part} differs at ${firstDifference(a[part], b[part])}`);
  const expected = run.code ?? 0;
  if (a.code !== expected) faults.push(`the native run gave exit code ${a.code}, not ${expected}: ${a.stderr.trim()}`);
  return { run, faults };
}

// A few at a time: each run is short, and other builds may share the machine.
const results = [];
const parallel = Math.max(1, Math.min(4, os.cpus().length));
for (let i = 0; i < runs.length; i += parallel)
  results.push(...(await Promise.all(runs.slice(i, i + parallel).map((run, k) => compare(run, i + k)))));
fs.rmSync(work, { recursive: true, force: true });

let failed = 0;
for (const { run, faults } of results) {
  if (faults.length === 0) continue;
  ++failed;
  console.log(`scenarios: ${run.name}: ${faults.join('; ')}`);
}
console.log(`scenarios: ${results.length - failed} of ${results.length} runs gave the same dump, lines and exit code under node as natively`);
process.exit(failed ? 1 : 0);
