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
const MENU = 'Физика.Тест.';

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

// Qt shadows each control of a shown window with an element of the page at the control's place
// (a button's or a label's text inside it): a learner's click at the middle of that element is
// a click on the control.
async function clickControl(page, windowTitle, text) {
  const centre = await eventually(`«${text}» in the window «${windowTitle}»`, () =>
    page.evaluate((windowTitle, text) => {
      const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
      const window = [...(root?.querySelectorAll('.qt-window') ?? [])].find(w =>
        w.style.display !== 'none' && w.querySelector('.title-bar')?.textContent === windowTitle);
      const control = [...(window?.querySelectorAll('button, input, textarea') ?? [])].find(e =>
        e.textContent === text);
      if (!control)
        return null;
      const r = control.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    }, windowTitle, text));
  await page.mouse.click(centre.x, centre.y);
}

// Whether the window titled `windowTitle` shows a label reading `text` (in its page element).
function showsText(page, windowTitle, text) {
  return page.evaluate((windowTitle, text) => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
    const window = [...(root?.querySelectorAll('.qt-window') ?? [])].find(w =>
      w.style.display !== 'none' && w.querySelector('.title-bar')?.textContent === windowTitle);
    return [...(window?.querySelectorAll('textarea') ?? [])].some(e => e.textContent === text);
  }, windowTitle, text);
}

function windowGone(page, title) {
  return eventually(`the window «${title}» hides`,
    async () => !(await shownWindows(page)).some(w => w.title === title));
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
    await windowTitled(page, MENU);
    await eventually('the menu greets «Ульвир»', () => showsText(page, MENU, 'Привет Ульвир.'));
    pass('Enter takes the offered name and the menu greets «Ульвир»');
    await page.screenshot({ path: path.join(shots, 'menu.png') });

    for (const [part, title, shot] of [['Часть A', 'Часть А', 'part_a.png'],
                                       ['Часть B', 'Часть B', 'part_b.png']]) {
      await clickControl(page, MENU, `Пройти ${part}`);
      await windowTitled(page, title);
      pass(`«Пройти» opens «${title}»`);
      await page.screenshot({ path: path.join(shots, shot) });
      await clickControl(page, title, 'В меню');
      await windowGone(page, title);
      pass(`«В меню» hides «${title}»`);
    }

    await clickControl(page, MENU, 'Выход');
    await eventually('the page says the test has ended', () => page.evaluate(() =>
      !document.getElementById('status').hidden &&
      document.getElementById('message').textContent === 'Тест завершён.'));
    pass('«Выход» ends the program and the page says «Тест завершён.»');
    await page.screenshot({ path: path.join(shots, 'ended.png') });

    // Anew, with a name typed in Russian over the offered one (selected as the prompt opens).
    await page.goto(url);
    const prompt = await windowTitled(page, 'Внимание');
    await page.mouse.click(prompt.client.x + prompt.client.width / 2,
      prompt.client.y + prompt.client.height / 2);
    await page.keyboard.press('End');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Home');
    await page.keyboard.up('Shift');
    await page.keyboard.type('Иван Петров');
    await page.keyboard.press('Enter');
    await windowTitled(page, MENU);
    await eventually('the menu greets «Иван Петров»',
      () => showsText(page, MENU, 'Привет Иван Петров.'));
    pass('a name typed in Russian is taken and greeted');
  } finally {
    await browser.close();
  }
}

await main();
