// How soon after the navigation starts a page shows its first window (the name prompt; the blank
// Qt window), the program's page and the blank Qt page loaded in turn, each load in a browser
// context of its own (a learner's first visit: nothing cached, the program compiled anew). Prints
// the rows of scripts/bench.sh's table to standard output, each load to standard error.
//
// Usage: node first_window.mjs URL BUILD RUNS    (URL serves BUILD: fiztest-web/ and bench-web/)
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';

// A bound on a load that never shows a window, generous for a busy machine.
const PATIENCE_MS = 120_000;
const PAGES = { program: 'fiztest-web/', blank: 'bench-web/' };
// The program's start may take up to this many times the blank page's.
const GOAL_RATIO = 2;

const [url, build, runsText] = process.argv.slice(2);
const runs = Number(runsText);

// Runs in the page before its scripts: notes the time of the first frame in which a window of
// Qt's shows (they are put in an open shadow root, hidden ones with display: none).
function noteFirstWindow() {
  const look = () => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
    const shown = [...(root?.querySelectorAll('.qt-window') ?? [])]
      .some(w => w.style.display !== 'none' && w.getBoundingClientRect().width > 0);
    if (shown)
      window.firstWindowShownAt = performance.now();
    else
      requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function firstWindowMs(browser, page) {
  const context = await browser.createBrowserContext();
  try {
    const tab = await context.newPage();
    await tab.setViewport({ width: 1280, height: 1024 });
    await tab.evaluateOnNewDocument(noteFirstWindow);
    await tab.goto(url + page);
    const shown = await tab.waitForFunction(() => window.firstWindowShownAt,
      { timeout: PATIENCE_MS, polling: 50 });
    return shown.jsonValue();
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function megabytes(file) {
  return (fs.statSync(path.join(build, file)).size / 1e6).toFixed(1);
}

const browser = await launchChromium(path.join(build, 'web-bench'));
const times = { program: [], blank: [] };
try {
  for (let run = 1; run <= runs; ++run) {
    for (const kind of Object.keys(PAGES)) {
      const ms = await firstWindowMs(browser, PAGES[kind]);
      times[kind].push(ms);
      console.error(`run ${run}: ${kind} page, first window after ${ms.toFixed(0)} ms`);
    }
  }
} finally {
  await browser.close();
}

const program = median(times.program);
const blank = median(times.blank);
const row = cells => console.log(`| ${cells.join(' | ')} |`);
row([`Page: first window after the navigation (median of ${runs})`, `${program.toFixed(0)} ms`,
  `under ${GOAL_RATIO} × the blank Qt page's (${(GOAL_RATIO * blank).toFixed(0)} ms)`,
  program < GOAL_RATIO * blank ? 'met' : 'not met']);
row([`Blank Qt page: first window after the navigation (median of ${runs})`,
  `${blank.toFixed(0)} ms`, '', '']);
// What a server sends: the brotli twin where the browser takes it, the gzip one otherwise.
const sizes = file => ['', '.gz', '.br'].map(suffix => megabytes(file + suffix)).join(' / ');
row(['Page: fiztest.wasm as built / gzip / brotli (MB)', sizes('fiztest-web/fiztest.wasm'), '', '']);
row(['Blank Qt page: bare_window.wasm as built / gzip / brotli (MB)',
  sizes('bench-web/bare_window.wasm'), '', '']);
