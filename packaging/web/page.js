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

// Qt puts its windows into the shadow root of a container it makes in #screen as it starts.
function enableAccessibilityAsWindowsAppear() {
  const root = screen.querySelector('#qt-shadow-container')?.shadowRoot;
  if (!root) {
    requestAnimationFrame(enableAccessibilityAsWindowsAppear);
    return;
  }
  pressScreenReaderButtons(root);
  new MutationObserver(() => pressScreenReaderButtons(root))
    .observe(root, { childList: true, subtree: true });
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
