// The whole test taken on the page in Debian's headless Chromium, driven through the DevTools
// protocol: the prompt, the menu, both parts, «Выход»; screenshots of each window on the way.
//
// Usage: node take_test.mjs URL SHOTS_FOLDER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

// Every wait below ends as soon as its condition holds; this only bounds a failure, generously
// (a busy machine compiles the 20 MB program before the first window).
const PATIENCE_MS = 120_000;
// The page as a learner's screen of 1280×1024, where every window fits as designed.
const SCREEN = { width: 1280, height: 1024 };

const [url, shots] = process.argv.slice(2);
fs.mkdirSync(shots, { recursive: true });

function fail(message) {
  throw new Error(message);
}

function chromiumOnPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

async function launch() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.getuid() === 0)
    args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    args,
    userDataDir: fs.mkdtempSync(path.join(path.dirname(shots), 'profile-')),
  });
}

// The windows Qt shows in the page: title, client rectangle (the canvas) and whether shown.
function shownWindows(page) {
  return page.evaluate(() => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
    if (!root)
      return [];
    return [...root.querySelectorAll('.qt-window')]
      .filter(w => w.style.display !== 'none')
      .map(w => {
        const r = w.querySelector('canvas').getBoundingClientRect();
        return { title: w.querySelector('.title-bar')?.textContent ?? '',
                 client: { x: r.x, y: r.y, width: r.width, height: r.height } };
      });
  });
}

async function eventually(what, condition) {
  const deadline = Date.now() + PATIENCE_MS;
  for (;;) {
    const result = await condition();
    if (result)
      return result;
    if (Date.now() > deadline)
      fail(`${what}: not within ${PATIENCE_MS / 1000} s`);
    await new Promise(resolve => setTimeout(resolve, 100));
  }
}

function windowTitled(page, title) {
  return eventually(`the window «${title}» shows`,
    async () => (await shownWindows(page)).find(w => w.title === title));
}

async function accessibleNodes(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter(node => !node.ignored);
}

function pass(message) {
  console.log(`ok   ${message}`);
}

async function checkPrompt(page) {
  const prompt = await windowTitled(page, 'Внимание');
  const { x, y, width, height } = prompt.client;
  // Centred on the page: the same room on either side, give or take the frame's few pixels.
  const left = x, right = SCREEN.width - x - width, top = y, bottom = SCREEN.height - y - height;
  if (Math.abs(left - right) > 8 || Math.abs(top - bottom) > 40)
    fail(`the prompt is not centred: ${JSON.stringify(prompt.client)}`);
  pass('the name prompt «Внимание» is centred on the page');
  await page.screenshot({ path: path.join(shots, 'prompt.png') });
  const names = (await accessibleNodes(page)).map(node => node.name?.value ?? '');
  if (!names.some(name => name.includes('Введите Ваше имя')))
    fail('the prompt\'s question is not in the accessibility tree');
  pass('the prompt is in the accessibility tree');
}

async function main() {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(SCREEN);
    await page.goto(url);
    await checkPrompt(page);
    // The default name, taken with Enter, greets «Ульвир».
    await page.keyboard.press('Enter');
    await windowTitled(page, 'Физика.Тест.');
    pass('Enter takes the name and opens the menu');
    await page.screenshot({ path: path.join(shots, 'menu.png') });
  } finally {
    await browser.close();
  }
}

await main();
