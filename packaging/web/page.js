// Starts the program in #screen, and says so when it ends: a page cannot close its own tab.
'use strict';

const screen = document.getElementById('screen');
const status = document.getElementById('status');
const message = document.getElementById('message');
const again = document.getElementById('again');

function say(text, offerRestart) {
  message.textContent = text;
  again.hidden = !offerRestart;
  status.hidden = false;
  if (offerRestart) again.focus();
}

// Qt keeps its accessibility tree out of the page until a hidden "Enable Screen Reader" button
// in each window is pressed. A learner with a screen reader should not have to find it: it is
// pressed as soon as it appears.
function pressScreenReaderButtons(root) {
  for (const button of root.querySelectorAll('button.hidden-visually-read-by-screen-reader'))
    button.click();
}

// Qt gives each control's page element its object's path as its id: the parent's id, a dot, its
// own name. The element of the control's parent, where Qt made one.
function parentElementOf(root, element) {
  const dot = element.id.lastIndexOf('.');
  return dot > 0 ? root.getElementById(element.id.slice(0, dot)) : null;
}

function setAttributeTo(element, attribute, value) {
  if (element.getAttribute(attribute) !== value)
    element.setAttribute(attribute, value);
}

// The text box of an editable drop-down list: Qt gives the list itself no role, only a plain block
// holding its name as text and its description, and the list's text box is the one control of
// these windows whose parent is such a block other than the window's own (which has no parent).
function listOf(root, input) {
  const parent = input.type === 'text' && parentElementOf(root, input);
  return parent instanceof HTMLDivElement && parentElementOf(root, parent) ? parent : null;
}

// Qt's page elements do not say what the controls do, in four ways, each mended here:
// - Qt writes a control's name as the text inside its element, which a browser does not take as
//   the name of an input: radio buttons, check boxes and text boxes would have none. Each is
//   labelled with it; a text box once edited keeps its name in its name attribute and what was
//   typed inside, which is made its value too (an input's text inside is no value).
// - A list is said as a combo box: its text box takes the role, the list's name and description.
// - Every radio button is put into Qt's one group "buttonGroup": a screen reader would count all of
//   a window's radio buttons as one group, and no button is told its question. Each takes its own
//   group's id as its group name and is described by that group, whose text is the question.
// - Qt writes a radio button's or check box's state as its checked attribute, "true" or "false";
//   that attribute only says whether it starts checked, and "false" is an attribute all the same:
//   every box Qt ever cleared would be read as checked. The state itself is set from it, after
//   the groups, as checking a radio button clears the others of its group.
function tellControlsTruly(root) {
  for (const input of root.querySelectorAll('input')) {
    const list = listOf(root, input);
    const edited = input.type === 'text' && input.hasAttribute('name');
    const name = list?.textContent ?? (edited ? input.getAttribute('name') : input.textContent);
    if (name)
      setAttributeTo(input, 'aria-label', name);
    if (edited && input.value !== input.textContent)
      input.value = input.textContent;
    if (list) {
      setAttributeTo(input, 'role', 'combobox');
      setAttributeTo(input, 'aria-description', list.getAttribute('aria-description') ?? '');
    }
    if (input.type === 'radio') {
      const group = parentElementOf(root, input);
      if (group) {
        setAttributeTo(input, 'name', group.id);
        setAttributeTo(input, 'aria-describedby', group.id);
      }
    }
    if (input.type === 'radio' || input.type === 'checkbox')
      input.checked = input.getAttribute('checked') === 'true';
  }
}

// Qt makes a window a modal box blocks untouchable by the mouse; its controls' elements are made
// inert too, so that a screen reader neither reads them as if they could be used nor presses
// them behind the box (Qt would carry out such a press).
function keepBlockedWindowsFromScreenReaders(root) {
  for (const window of root.querySelectorAll('.qt-window')) {
    const controls = window.querySelector('.qt-window-a11y-container');
    const blocked = window.classList.contains('blocked');
    if (controls && controls.inert !== blocked)
      controls.inert = blocked;
  }
}

// Qt takes typed text (a Russian layout's keys, an on-screen keyboard's, a paste) from a hidden
// input element of its own, which it focuses as a control takes the keyboard focus; showing a
// window then focuses the window's canvas, and a name typed as the prompt opens, before any
// click, would reach nothing. Whenever a canvas takes the focus it is handed on to that element,
// through which Qt takes every other key too. Qt makes every part of a window a modal box blocks
// untouchable, so a click there lands on no control and the browser would move the focus from
// Qt's element to the page itself, which Qt does not hear: the box would no longer close with
// Enter. As on a desktop, such a click leaves the keyboard with the box.
function handTypingToQt(root) {
  const handOn = focused => {
    if (focused instanceof HTMLCanvasElement)
      [...document.body.children].find(element => element.tagName === 'INPUT')?.focus();
  };
  root.addEventListener('focusin', event => handOn(event.target));
  handOn(root.activeElement);
  root.addEventListener('mousedown', event => {
    if (event.target.closest('.qt-window.blocked'))
      event.preventDefault();
  }, true);
}

// Qt puts its windows into the shadow root of a container it makes in #screen as it starts.
function enableAccessibilityAsWindowsAppear() {
  const root = screen.querySelector('#qt-shadow-container')?.shadowRoot;
  if (!root) {
    requestAnimationFrame(enableAccessibilityAsWindowsAppear);
    return;
  }
  handTypingToQt(root);
  const update = () => {
    pressScreenReaderButtons(root);
    tellControlsTruly(root);
    keepBlockedWindowsFromScreenReaders(root);
  };
  update();
  new MutationObserver(update).observe(root, {
    childList: true, subtree: true, characterData: true, attributes: true,
    attributeFilter: ['name', 'checked', 'class'],
  });
}

async function start() {
  try {
    await qtLoad({
      qt: {
        entryFunction: window.fiztest_entry,
        containerElements: [screen],
        onLoaded: () => {
          status.hidden = true;
          enableAccessibilityAsWindowsAppear();
        },
        onExit: () => {
          screen.hidden = true;
          say('Тест завершён.', true);
        },
      },
    });
  } catch (error) {
    console.error(error);
    say('Тест не запустился: ' + error, true);
  }
}

start();
