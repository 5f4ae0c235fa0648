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

// Qt writes a control's name as the text inside the page element it puts under the control,
// which a browser does not take as the name of an input: radio buttons, check boxes and text
// boxes would have none. Each is labelled with it; a text box once edited keeps its name in its
// name attribute (its text inside is then what was typed).
function labelInputs(root) {
  for (const input of root.querySelectorAll('input')) {
    const name = (input.type === 'text' && input.getAttribute('name')) || input.textContent;
    if (name && input.getAttribute('aria-label') !== name)
      input.setAttribute('aria-label', name);
  }
}

// Qt takes typed text (a Russian layout's keys, an on-screen keyboard's, a paste) from a hidden
// input element of its own, which it focuses as a control takes the keyboard focus; showing a
// window then focuses the window's canvas, and a name typed as the prompt opens, before any
// click, would reach nothing. Whenever a canvas takes the focus it is handed on to that element,
// through which Qt takes every other key too.
function handTypingToQt(root) {
  const handOn = focused => {
    if (focused instanceof HTMLCanvasElement)
      [...document.body.children].find(element => element.tagName === 'INPUT')?.focus();
  };
  root.addEventListener('focusin', event => handOn(event.target));
  handOn(root.activeElement);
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
    labelInputs(root);
  };
  update();
  new MutationObserver(update).observe(root, {
    childList: true, subtree: true, characterData: true, attributes: true,
    attributeFilter: ['name'],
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
