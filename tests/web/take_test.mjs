// The whole test taken on the page in Debian's headless Chromium, driven through the DevTools
// protocol: the prompt, the menu, both parts answered right by keyboard and wrongly by mouse,
// «Ошибка» for a typed answer that is no number, «Начать заново», «В меню», «Выход», and what
// the accessibility tree says of every answer control; screenshots of each window on the way.
//
// Usage: node take_test.mjs URL SHOTS_FOLDER SUPPORT_FOLDER (tests/support)
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';
import { readRightAnswers } from './right_answers.mjs';
import { readFocusStops } from './screen_reader_view.mjs';

// Every wait below ends as soon as its condition holds; this only bounds a failure, generously
// (a busy machine compiles the 20 MB program before the first window).
const PATIENCE_MS = 120_000;
// The page as a learner's screen of 1280×1024, where every window fits as designed.
const SCREEN = { width: 1280, height: 1024 };
const MENU = 'Физика.Тест.';
const PART_A = 'Часть А';
const PART_B = 'Часть B';
const ERROR_BOX = 'Ошибка';
// How the score a check shows is said to a screen reader, the figures after it.
const SCORE_SAID = 'К-во правильных ответов ';
// Part B's answer boxes, in Tab order.
const HEAT = 0;
const VOLTAGE = 1;

const [url, shots, support] = process.argv.slice(2);
fs.mkdirSync(shots, { recursive: true });
const right = readRightAnswers(path.join(support, 'right_answers.h'));
const focusStops = readFocusStops(path.join(support, 'screen_reader_view.tsv'));
const partAForm = fs.readFileSync(path.join(support, '..', '..', 'part_a', 'Unit1.ui'), 'utf8');

function fail(message) {
  throw new Error(message);
}

function pass(message) {
  console.log(`ok   ${message}`);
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

// The windows Qt shows in the page: title, client rectangle (the canvas) and, for each control,
// the element Qt puts under it for screen readers (at the control's place, in the order of the
// accessibility tree): its tag, input type, text, accessible label and description, centre.
function shownWindows(page) {
  return page.evaluate(() => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
    return [...(root?.querySelectorAll('.qt-window') ?? [])]
      .filter(w => w.style.display !== 'none')
      .map(w => {
        const r = w.querySelector('canvas').getBoundingClientRect();
        const controls = [...w.querySelectorAll('button, input, textarea, div')]
          .filter(e => e.style.position === 'absolute')
          .map(e => {
            const b = e.getBoundingClientRect();
            // An edited box carries its name as an attribute and its text inside.
            const name = e.getAttribute('name');
            return { tag: e.tagName.toLowerCase(), type: e.getAttribute('type') ?? '',
                     text: e.textContent, name: name && name !== 'buttonGroup' ? name : e.textContent,
                     description: e.getAttribute('aria-description') ?? '', checked: e.checked,
                     hidden: String(e.ariaHidden) === 'true',
                     id: e.id, rect: { x: b.x, y: b.y, width: b.width, height: b.height },
                     centre: { x: b.x + b.width / 2, y: b.y + b.height / 2 } };
          });
        return { title: w.querySelector('.title-bar')?.textContent ?? '',
                 client: { x: r.x, y: r.y, width: r.width, height: r.height }, controls };
      });
  });
}

async function shownWindow(page, title) {
  return (await shownWindows(page)).find(w => w.title === title);
}

function windowTitled(page, title) {
  return eventually(`the window «${title}» shows`, () => shownWindow(page, title));
}

function windowGone(page, title) {
  return eventually(`the window «${title}» hides`,
    async () => !(await shownWindows(page)).some(w => w.title === title));
}

// Qt's element of a label (a text area) or of a score sentence (a plain block).
function isText(control) {
  return control.tag === 'textarea' || control.tag === 'div';
}

// The window's label or announcement whose text matches `pattern`, once it does.
function textShown(page, title, pattern) {
  return eventually(`«${pattern}» in the window «${title}»`, async () => {
    const window = await shownWindow(page, title);
    return window?.controls.find(c => isText(c) && !c.hidden && c.text.match(pattern))?.text;
  });
}

async function clickOn(page, control) {
  await page.mouse.click(control.centre.x, control.centre.y);
}

// A learner's click on the control whose text (a button's caption, an answer control's name)
// is `text`.
async function clickControl(page, title, text) {
  const control = await eventually(`«${text}» in the window «${title}»`, async () =>
    (await shownWindow(page, title))?.controls.find(c =>
      c.tag !== 'textarea' && !c.hidden && c.text === text));
  await clickOn(page, control);
}

// The keys of a Russian layout (ЙЦУКЕН) and the keys of a US one they lie on.
const RUSSIAN_LETTERS = 'йцукенгшщзхъфывапролджэячсмитьбю';
const US_KEYS = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
const US_PUNCTUATION = { '[': 'BracketLeft', ']': 'BracketRight', ';': 'Semicolon',
  "'": 'Quote', ',': 'Comma', '.': 'Period' };

// Types `text` as a keyboard with a Russian layout sends it: a key event for each letter, with
// the key it lies on and the letter it types.
async function typeOnRussianLayout(page, text) {
  const session = await page.createCDPSession();
  for (const letter of text) {
    const lower = letter.toLowerCase();
    const usKey = US_KEYS[RUSSIAN_LETTERS.indexOf(lower)];
    const code = letter === ' ' ? 'Space'
      : US_PUNCTUATION[usKey] ?? `Key${usKey?.toUpperCase() ?? fail(`no key for «${letter}»`)}`;
    const key = { key: letter, code, text: letter, unmodifiedText: lower,
                  modifiers: letter === lower ? 0 : 8 /* Shift */ };
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  }
  await session.detach();
}

async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i)
    await page.keyboard.press(key);
}

// The count and percentage the part says it scored, as a screen reader is told them.
async function scoreShown(page, title) {
  const said = await textShown(page, title, new RegExp(`^${SCORE_SAID}`));
  const [, count, percent] = said.match(/^К-во правильных ответов (\d+),что составляет ([\d.]+)%/);
  return { count, percent };
}

async function scoreShownNow(page, title) {
  return (await shownWindow(page, title)).controls.some(c =>
    isText(c) && !c.hidden && c.text.startsWith(SCORE_SAID));
}

async function expectScore(page, title, expected, how) {
  const { count, percent } = await scoreShown(page, title);
  if (count !== expected.count || percent !== expected.percent)
    fail(`«${title}» ${how}: scored ${count} (${percent} %), not ${expected.count} (${expected.percent} %)`);
  pass(`«${title}» ${how}: ${count} right, ${percent} %`);
}

// «Начать заново» and the score is gone.
async function clearPart(page, title) {
  await clickControl(page, title, 'Начать заново');
  await eventually(`the score of «${title}» hides`, async () => !(await scoreShownNow(page, title)));
}

// «Начать заново» after a check: a check straight after it scores nothing, so no answer is left
// and the check button works again.
async function startAgain(page, title) {
  await clearPart(page, title);
  await clickControl(page, title, 'Узнать результат');
  await expectScore(page, title, { count: '0', percent: '0.0' }, 'checked after «Начать заново»');
  await clearPart(page, title);
}

// A focus stop of a box for a typed answer, described by the answer's unit.
function isAnswerBox(stop) {
  return stop.role === 'text' && stop.description.startsWith('Единица ответа');
}

// Moves the keyboard focus with Tab along the window's stops (as the screen readers' list has
// them, the first one focused as the window opens) and does at each what `act` says.
async function answerByKeyboard(page, title, act) {
  const stops = focusStops.get(title);
  const seen = {};
  for (let i = 0; i < stops.length; ++i) {
    const stop = stops[i];
    const ordinal = seen[stop.role] = (seen[stop.role] ?? -1) + 1;
    if (await act(stop, ordinal) === 'done')
      return;
    await press(page, 'Tab');
  }
  fail(`«${title}»: the keyboard walk ran out of stops`);
}

async function takePartAByKeyboard(page) {
  const a = right.partA;
  const listRows = [...a.instrumentRows, ...a.portraitRows];
  const ticked = [...a.dielectrics, ...a.energyChanges];
  await answerByKeyboard(page, PART_A, async (stop, ordinal) => {
    if (stop.role === 'radio') {
      // Space chooses a group's first item; the arrow keys move the choice on.
      await press(page, ' ');
      if (ordinal < a.groupItems.length)
        await press(page, 'ArrowDown', a.groupItems[ordinal]);
      else
        await press(page, 'ArrowRight', a.graph);
    } else if (stop.role === 'list') {
      await press(page, 'ArrowDown', listRows[ordinal] + 1); // from no row to the right one
    } else if (stop.role === 'check' && ticked[ordinal]) {
      await press(page, ' ');
    } else if (isAnswerBox(stop)) {
      await page.keyboard.type(a.tension);
    } else if (stop.role === 'button' && stop.name === 'Узнать результат') {
      await press(page, 'Enter');
      return 'done';
    }
  });
  await expectScore(page, PART_A, { count: '9', percent: '100.0' }, 'answered right by keyboard');
}

// The names of part A's right radio buttons and check boxes. Qt's elements of the radio buttons
// come group by group; each group starts with the item its focus stop names.
async function partARightChoices(page) {
  const a = right.partA;
  const stops = focusStops.get(PART_A);
  const radios = (await shownWindow(page, PART_A)).controls.filter(c => c.type === 'radio');
  const groupStarts = stops.filter(s => s.role === 'radio')
    .map(s => radios.findIndex(r => r.text === s.name));
  if (groupStarts.includes(-1))
    fail(`part A's radio buttons on the page: ${radios.map(r => r.text).join(', ')}`);
  const choices = [...a.groupItems, a.graph];
  const ticked = [...a.dielectrics, ...a.energyChanges];
  return {
    radios: choices.map((choice, group) => radios[groupStarts[group] + choice]),
    checks: stops.filter(s => s.role === 'check').map(s => s.name).filter((_, i) => ticked[i]),
  };
}

// How high the rows of part A's list `objectName` are, as its form sets them: an open list's rows
// are drawn, with no page elements of their own, so a click on a row is aimed by that height.
function listRowHeight(objectName) {
  const widget = partAForm.match(new RegExp(`name="${objectName}">([\\s\\S]*?)</widget>`));
  const height = widget?.[1].match(/name="itemHeight"[^>]*>\s*<number>(\d+)/);
  return Number(height?.[1] ?? fail(`Unit1.ui: no itemHeight of ${objectName}`));
}

// Opens the list named `name` with a click on its arrow and clicks its row `row`.
async function chooseRowByMouse(page, title, name, row) {
  const list = (await shownWindow(page, title)).controls.find(c => c.tag === 'div' && c.text === name);
  const { rect, id } = list ?? fail(`no list «${name}» in «${title}»`);
  await page.mouse.click(rect.x + rect.width - 6, rect.y + rect.height / 2);
  const rows = await eventually(`the list «${name}» opens`, async () => (await shownWindows(page))
    .flatMap(w => w.controls).find(c => c.id.endsWith('QComboBoxListView.qt_scrollarea_viewport')));
  const height = listRowHeight(id.slice(id.lastIndexOf('.') + 1));
  await page.mouse.click(rows.centre.x, rows.rect.y + (row + 0.5) * height);
  await eventually(`the list «${name}» closes`, async () => !(await shownWindows(page))
    .flatMap(w => w.controls).some(c => c.id.endsWith('QComboBoxListView.qt_scrollarea_viewport')));
}

// Part A by mouse: every answer right, the typed answer typed after a click into its box.
async function takePartAByMouse(page) {
  const choices = await partARightChoices(page);
  for (const radio of choices.radios)
    await clickOn(page, radio);
  for (const check of choices.checks)
    await clickControl(page, PART_A, check);
  const lists = focusStops.get(PART_A).filter(s => s.role === 'list').map(s => s.name);
  const rows = [...right.partA.instrumentRows, ...right.partA.portraitRows];
  for (let i = 0; i < lists.length; ++i)
    await chooseRowByMouse(page, PART_A, lists[i], rows[i]);
  await clickOn(page, await answerBox(page, PART_A, 0));
  await page.keyboard.type(right.partA.tension);
  await clickControl(page, PART_A, 'Узнать результат');
  await expectScore(page, PART_A, { count: '9', percent: '100.0' }, 'answered right by mouse');
}

// The window's `index`-th box for a typed answer: the one its Tab order holds described by the
// answer's unit (the question's memo before it carries the same text, undescribed).
async function answerBox(page, title, index) {
  const stop = focusStops.get(title).filter(isAnswerBox)[index];
  const window = await shownWindow(page, title);
  const box = window.controls.find(c => c.tag === 'input' && c.type === 'text' &&
    c.name.startsWith(stop.name) && c.description.startsWith(stop.description));
  return box ?? fail(`no answer box for «${stop.name}» in «${title}»`);
}

// Types into part B's `index`-th answer box, after a click into it.
async function typeIntoBox(page, index, text) {
  await clickOn(page, await answerBox(page, PART_B, index));
  await page.keyboard.type(text);
}

async function takePartBByKeyboard(page) {
  const b = right.partB;
  const typed = [b.heat, b.voltage];
  await answerByKeyboard(page, PART_B, async stop => {
    if (isAnswerBox(stop))
      await page.keyboard.type(typed.shift());
    else if (stop.role === 'radio' && b.yes)
      await press(page, ' ');
    else if (stop.role === 'button' && stop.name === 'Узнать результат') {
      await press(page, 'Enter');
      return 'done';
    }
  });
  await expectScore(page, PART_B, { count: '3', percent: '100.0' }, 'answered right by keyboard');
}

// The control of the window `title` whose text (a button's caption, an answer control's name) is
// `text`, as shown now.
async function shownControl(page, title, text) {
  return (await shownWindow(page, title))?.controls.find(c =>
    c.tag !== 'textarea' && !c.hidden && c.text === text) ?? fail(`no «${text}» in «${title}»`);
}

// A click on `control` of the window `title` while a modal box blocks that window, at a point
// where that window is the topmost (not covered by another, the box included), so the click is
// on it.
async function clickBehindBox(page, title, control) {
  const { x, y } = control.centre;
  const topmost = await page.evaluate((x, y) =>
    document.querySelector('#qt-shadow-container').shadowRoot.elementFromPoint(x, y)
      ?.closest('.qt-window')?.querySelector('.title-bar')?.textContent, x, y);
  if (topmost !== title)
    fail(`«${control.text}» of «${title}» lies under «${topmost}»`);
  await page.mouse.click(x, y);
}

// «12a» for the heat: «Ошибка» says the answer is no number and holds the learner: clicks on the
// windows it blocks do nothing (each would change what is checked after it), Enter still closes
// it, the focus goes back to the answer in error, which stays for the learner to mend, and
// nothing is scored.
async function invalidAnswer(page) {
  await typeIntoBox(page, HEAT, '12a');
  await typeIntoBox(page, VOLTAGE, right.partB.voltage);
  await clickControl(page, PART_B, 'Да');
  await clickControl(page, PART_B, 'Узнать результат');
  await windowTitled(page, ERROR_BOX);
  await textShown(page, ERROR_BOX, /^Введен нечисловой ответ$/);
  await page.screenshot({ path: path.join(shots, 'error.png') });
  // Nor can a screen reader press part B's buttons behind it.
  if ((await accessibilityTree(page)).some(n => n.role === 'button' && n.name === 'Начать заново'))
    fail('part B\'s «Начать заново» is in the accessibility tree behind «Ошибка»');
  await clickBehindBox(page, PART_B, await shownControl(page, PART_B, 'Начать заново'));
  await clickBehindBox(page, PART_B, await shownControl(page, PART_B, 'Нет'));
  await clickBehindBox(page, PART_B, await answerBox(page, PART_B, VOLTAGE));
  await clickBehindBox(page, MENU, await shownControl(page, MENU, 'Выход'));
  await press(page, 'Enter');
  await windowGone(page, ERROR_BOX);
  if (!(await shownWindow(page, MENU)))
    fail('a click on «Выход» behind «Ошибка» ended the program');
  await eventually('part B\'s «Начать заново» is back in the accessibility tree', async () =>
    (await accessibilityTree(page)).some(n => n.role === 'button' && n.name === 'Начать заново'));
  const heat = await answerBox(page, PART_B, HEAT);
  if (heat.text !== '12a')
    fail(`after «Ошибка» the heat box holds «${heat.text}», not «12a»`);
  const yes = (await shownWindow(page, PART_B)).controls.find(c => c.text === 'Да');
  if (!yes.checked)
    fail('a click on «Нет» behind «Ошибка» changed the answer');
  if (await scoreShownNow(page, PART_B))
    fail('a score shows after «Ошибка»');
  // The keys reach the heat box again, at the end of what was typed.
  await press(page, 'Backspace');
  await eventually('Backspace after «Ошибка» edits the heat box', async () =>
    (await answerBox(page, PART_B, HEAT)).text === '12');
  pass('«12a» brings up «Ошибка»: clicks behind it do nothing, Enter closes it, the focus is ' +
       'back on the answer, kept, and nothing is scored');
}

// Pastes into part B's `index`-th answer box, after a click into it: the text put on the
// browser's clipboard, then Ctrl+V, which the browser carries out as its paste command.
async function pasteIntoBox(page, index, text) {
  await page.browserContext().overridePermissions(new URL(url).origin,
    ['clipboard-read', 'clipboard-sanitized-write']);
  await page.evaluate(pasted => navigator.clipboard.writeText(pasted), text);
  await clickOn(page, await answerBox(page, PART_B, index));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['Paste'] });
  await page.keyboard.up('Control');
}

async function takePartBByMouse(page) {
  // The heat given the voltage's figure, the voltage pasted right: the voltage and «Да» are right.
  await startAgain(page, PART_B);
  await typeIntoBox(page, HEAT, right.partB.voltage);
  await pasteIntoBox(page, VOLTAGE, right.partB.voltage);
  await clickControl(page, PART_B, right.partB.yes ? 'Да' : 'Нет');
  await clickControl(page, PART_B, 'Узнать результат');
  await expectScore(page, PART_B, { count: '2', percent: '66.7' },
    'answered by mouse, the heat wrong and the voltage pasted');
}

// The nodes of the page's accessibility tree a screen reader is given: role, name, description
// and, for radio buttons and check boxes, whether it is checked.
async function accessibilityTree(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter(n => !n.ignored).map(n => ({
    role: n.role?.value ?? '', name: n.name?.value ?? '',
    description: n.description?.value ?? '',
    checked: n.properties?.find(p => p.name === 'checked')?.value.value === 'true' }));
}

const AX_ROLES = { radio: 'radio', check: 'checkbox', text: 'textbox', list: 'combobox' };

// Every answer control of the window is in the accessibility tree with its name and description
// as the screen-reader list has them; a list as a combo box; each radio button described by its
// own group's question, one group per question.
async function checkAccessibleNames(page, title) {
  const tree = await accessibilityTree(page);
  const missing = [];
  for (const stop of focusStops.get(title)) {
    // Memos (unnamed text stops) are no answers; neither are buttons.
    if (!AX_ROLES[stop.role] || !stop.name)
      continue;
    const found = tree.some(n => n.role === AX_ROLES[stop.role] && n.name.startsWith(stop.name) &&
      n.description.startsWith(stop.description));
    if (!found)
      missing.push(`${stop.role} «${stop.name}» «${stop.description}»`);
  }
  if (missing.length)
    fail(`«${title}»: not in the accessibility tree: ${missing.join('; ')}`);

  const radios = (await shownWindow(page, title)).controls.filter(c => c.type === 'radio')
    .map(c => tree.find(n => n.role === 'radio' && n.name === c.text) ??
      fail(`«${title}»: the radio button «${c.text}» is not in the accessibility tree`));
  const questions = focusStops.get(title).filter(s => s.role === 'radio')
    .map(s => radios.find(r => r.name === s.name).description);
  if (questions.some(q => !/^\d+\.\S/.test(q)) || new Set(questions).size !== questions.length)
    fail(`«${title}»: the radio groups are described as ${JSON.stringify(questions)}`);
  const strays = radios.filter(r => !questions.includes(r.description));
  if (strays.length)
    fail(`«${title}»: ${strays.map(r => `«${r.name}»`).join(', ')} told no group's question`);
  pass(`«${title}»: every answer control is named in the accessibility tree, a list as a ` +
       `combo box, and each radio button is told its group's question (radio groups: ${questions.length})`);
}

// The radio buttons and check boxes the accessibility tree says are checked are those named.
async function checkCheckedSaid(page, title, names, how) {
  const boxes = new Set((await shownWindow(page, title)).controls
    .filter(c => c.type === 'radio' || c.type === 'checkbox').map(c => c.text));
  const said = (await accessibilityTree(page))
    .filter(n => (n.role === 'radio' || n.role === 'checkbox') && n.checked && boxes.has(n.name))
    .map(n => n.name).sort();
  if (JSON.stringify(said) !== JSON.stringify([...names].sort()))
    fail(`«${title}» ${how}: the accessibility tree says checked: ${said.join(', ') || 'none'}`);
  pass(`«${title}» ${how}: the accessibility tree says checked just ${names.length ? names.join(', ') : 'none'}`);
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
}

async function openPart(page, button, title) {
  await clickControl(page, MENU, button);
  await windowTitled(page, title);
}

async function backToMenu(page, title) {
  await clickControl(page, title, 'В меню');
  await windowGone(page, title);
  pass(`«В меню» hides «${title}»`);
}

async function main() {
  const browser = await launchChromium(path.dirname(shots));
  try {
    const page = await browser.newPage();
    await page.setViewport(SCREEN);

    // A name typed on a Russian layout as the prompt opens, before any click, over the offered
    // one.
    await page.goto(url);
    await checkPrompt(page);
    await typeOnRussianLayout(page, 'Иван Петров');
    await page.keyboard.press('Enter');
    await windowTitled(page, MENU);
    await textShown(page, MENU, /^Привет Иван Петров\.$/);
    pass('a name typed on a Russian layout before any click is taken and greeted');

    await openPart(page, 'Пройти Часть А', PART_A);
    await page.screenshot({ path: path.join(shots, 'part_a.png') });
    await checkAccessibleNames(page, PART_A);
    await takePartAByKeyboard(page);
    const rightChoices = await partARightChoices(page);
    const rightNames = [...rightChoices.radios.map(r => r.text), ...rightChoices.checks];
    await checkCheckedSaid(page, PART_A, rightNames, 'answered right');
    await startAgain(page, PART_A);
    await checkCheckedSaid(page, PART_A, [], 'after «Начать заново»');
    await takePartAByMouse(page);
    await backToMenu(page, PART_A);

    await openPart(page, 'Пройти Часть Б', PART_B);
    await checkAccessibleNames(page, PART_B);
    await takePartBByKeyboard(page);
    await page.screenshot({ path: path.join(shots, 'part_b.png') });
    await startAgain(page, PART_B);
    await invalidAnswer(page);
    await takePartBByMouse(page);
    await backToMenu(page, PART_B);

    await clickControl(page, MENU, 'Выход');
    await eventually('the page says the test has ended', () => page.evaluate(() =>
      !document.getElementById('status').hidden &&
      document.getElementById('message').textContent === 'Тест завершён.'));
    pass('«Выход» ends the program and the page says «Тест завершён.»');
    await page.screenshot({ path: path.join(shots, 'ended.png') });

    // Anew, the offered name taken with Enter.
    await page.goto(url);
    await windowTitled(page, 'Внимание');
    await page.keyboard.press('Enter');
    await windowTitled(page, MENU);
    await textShown(page, MENU, /^Привет Ульвир\.$/);
    pass('Enter takes the offered name and the menu greets «Ульвир»');
    await page.screenshot({ path: path.join(shots, 'menu.png') });

    // Anew, a name given as text alone, as an on-screen keyboard or a paste gives it (no keys).
    await page.goto(url);
    await windowTitled(page, 'Внимание');
    await page.keyboard.sendCharacter('Пётр');
    await page.keyboard.press('Enter');
    await windowTitled(page, MENU);
    await textShown(page, MENU, /^Привет Пётр\.$/);
    pass('a name given as text alone before any click is taken and greeted');
  } catch (error) {
    // What the page showed as the test failed, beside the windows' pictures.
    for (const page of await browser.pages())
      await page.screenshot({ path: path.join(shots, 'failed.png') }).catch(() => {});
    throw error;
  } finally {
    await browser.close();
  }
}

await main();
