// The random session's actions: each picks its aim at random among what the learner can reach
// and logs what it is about to do before it does it.
#include "tests/monkey/random_session.h"

#include "app/menu.h"
#include "app/program_windows.h"
#include "controls/memo.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/monkey/texts.h"
#include "tests/monkey/window_input.h"
#include "tests/support/input.h"
#include "tests/support/right_answers.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace monkey {

// Collects menu, part A, part B, then the modal box, then the pop-up. The order is fixed because
// pickWindow() draws an index into this list, and a seed can only be replayed if the same index
// means the same window. A window that a modal box blocks stays in the list; actions for which
// that matters ask blockedByModal() themselves.
QList<QWidget *> RandomSession::reachableWindows() const
{
    QList<QWidget *> windows;
    if (m_windows) {
        for (QWidget *window : {static_cast<QWidget *>(&m_windows->menu()),
                                static_cast<QWidget *>(&m_windows->partA()),
                                static_cast<QWidget *>(&m_windows->partB())}) {
            if (window->isVisible() && !window->isMinimized())
                windows << window;
        }
    }
    if (QWidget *modal = QApplication::activeModalWidget();
        modal && modal->isVisible() && !modal->isMinimized())
        windows << modal;
    if (QWidget *popup = QApplication::activePopupWidget())
        windows << popup;
    return windows;
}

// Returns null when nothing is in reach, which callers have to test. With exactly one window
// below(1) answers 0 without touching the generator, so the number of windows also decides how
// many random numbers an action uses up.
QWidget *RandomSession::pickWindow()
{
    const QList<QWidget *> windows = reachableWindows();
    return windows.isEmpty() ? nullptr : windows[below(static_cast<int>(windows.size()))];
}

// With textOnly the result may be null, when the window shows no line edit and no memo. Without it
// the window itself stands in for a missing control, so the result can be used unchecked, as
// turnWheel() does.
QWidget *RandomSession::pickControl(QWidget *window, bool textOnly)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0)
            continue;
        if (textOnly && !qobject_cast<QLineEdit *>(child) &&
            !qobject_cast<QPlainTextEdit *>(child->parentWidget()))
            continue; // a memo is aimed at through its viewport, where its text is
        controls << child;
    }
    if (controls.isEmpty())
        return textOnly ? nullptr : window;
    return controls[below(static_cast<int>(controls.size()))];
}

// Turns a control into a point in its window's coordinates, since input is delivered to windows
// and not to controls. In 40 cases of 100 the point is the control's centre, otherwise any pixel
// of it.
QPoint RandomSession::pointIn(QWidget *control)
{
    QWidget *window = control->window();
    // Braces, so that the random numbers are drawn in the same order by every compiler.
    const QPoint local = chance(40) ? control->rect().center()
                                    : QPoint{below(control->width()), below(control->height())};
    // A control may reach past the window's edge, where it is cut off.
    const QPoint point = control->mapTo(window, local);
    // Pulls a point beyond the edge back to the last pixel inside: in a window 300 wide, x = 310
    // becomes 299. What then lies under the point may be another control than the one picked.
    return {std::clamp(point.x(), 0, window->width() - 1),
            std::clamp(point.y(), 0, window->height() - 1)};
}

QPoint RandomSession::anywhereIn(QWidget *window)
{
    // The braces matter here as in pointIn(): they have x drawn before y, so a seed gives the same
    // point with every compiler.
    return {below(window->width()), below(window->height())};
}

QWindow *RandomSession::keyboardWindow() const
{
    // A hidden or minimised window is given no key by the window system (offscreen, Qt would
    // still hand keys to it).
    QWindow *window = QGuiApplication::focusWindow();
    if (window && (!window->isVisible() || (window->windowStates() & Qt::WindowMinimized)))
        window = nullptr;
    // An open pop-up takes the keys when no usable focus window is left. The result can still be
    // null, and callers then send nothing.
    if (!window) {
        if (QWidget *popup = QApplication::activePopupWidget())
            window = popup->windowHandle();
    }
    return window;
}

QString RandomSession::keyboardText(const QWindow *window) const
{
    if (!window)
        return QStringLiteral("no window has the keyboard");
    return QStringLiteral("%1, focus on %2")
        .arg(window->objectName(), nameOf(QApplication::focusWidget()));
}

void RandomSession::sendKeys(const Keys &keys)
{
    log(QStringLiteral("keys %1 to %2").arg(keysText(keys), keyboardText(keyboardWindow())));
    // The keyboard's window is looked up again for each key, because the key before it may have
    // closed a window or moved the focus. The rest of the sequence is dropped once no window has
    // the keyboard, though the log line already names all the keys.
    for (const auto &[key, modifiers] : keys) {
        QWindow *window = keyboardWindow();
        if (!window)
            return;
        // The namespace is needed: inside the class the plain name finds the member pressKey(),
        // which hides the free function.
        monkey::pressKey(window, key, modifiers);
    }
}

QString RandomSession::typedText()
{
    // The place of a text in this table is part of what a seed means: adding, removing or moving
    // one changes what old seeds type. Some entries are one number in several spellings, as $FA0
    // and 0xFA0 are 4000 in hexadecimal; 2147483648 is one more than a signed 32-bit integer
    // holds, and -2147483648 is the least it holds.
    static const QStringList texts = {
        // Answers, right and wrong, and what the reading rule turns away.
        QStringLiteral("4000"), QStringLiteral("659"), QStringLiteral("659000"),
        QStringLiteral("380"), QStringLiteral(" 4000"), QStringLiteral("$FA0"),
        QStringLiteral("0xFA0"), QStringLiteral("04000"), QStringLiteral("+380"),
        QStringLiteral("-4000"), QStringLiteral("4000 "), QStringLiteral("4 000"),
        QStringLiteral("4000,0"), QStringLiteral("2147483648"), QStringLiteral("-2147483648"),
        QStringLiteral("$FFFFFFFF"), QStringLiteral("-"), QStringLiteral("0x"),
        // What the lists hold and what begins it.
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Ам"),
        QStringLiteral("Ом"), QStringLiteral("гей"), QStringLiteral("Гей-Люссак"),
        QStringLiteral("Ампер"), QStringLiteral("Омм"),
        // Words, names, signs.
        offeredName, QStringLiteral("Да"), QStringLiteral("четыре тысячи"), QStringLiteral("ёЁйЙъ"),
        QStringLiteral("½°±"), QStringLiteral("\U0001F600"),
        QStringLiteral("\u05D0\u05E8\u05D1\u05E2 \u0663\u0668"), QStringLiteral("e\u0301"),
        QStringLiteral("  "), QStringLiteral("!@#%^&*()_+=")};
    if (chance(85))
        return texts[below(static_cast<int>(texts.size()))];
    // Random digits, random Cyrillic, now and then a long run.
    const int length = chance(10) ? 100 + below(300) : 1 + below(12);
    QString text;
    const bool digits = chance(50);
    for (int i = 0; i < length; ++i)
        text += QChar(static_cast<char16_t>(digits ? u'0' + below(10) : u'а' + below(32)));
    return text;
}

// Half the draws (3, 4 and 5) fall through to typedText(). The other three give what typing does
// not: a trailing line break, several lines with both kinds of line ending, and a text of 40000 to
// 119999 equal characters.
QString RandomSession::pastedText()
{
    switch (below(6)) {
    case 0:
        return QStringLiteral("659\n");
    case 1:
        return QStringLiteral("первая строка\nвторая строка\r\nтретья");
    case 2:
        // Far over what any box holds.
        return QString{40000 + below(80000), chance(50) ? QChar(u'7') : QChar(u'ж')};
    default:
        return typedText();
    }
}

// Returns 0 to count - 1. For a count of 1 or less it returns 0 and draws nothing, so an empty
// list also gives index 0: callers must rule out emptiness before they index with the result.
int RandomSession::below(int count)
{
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

// True for the draws 0 to percent - 1: chance(40) holds for 0 to 39. It uses the generator even
// for 0 or 100 percent.
bool RandomSession::chance(int percent)
{
    return below(100) < percent;
}

void RandomSession::clickAnywhere()
{
    QWidget *window = pickWindow();
    if (!window) {
        log(QStringLiteral("click: no window to click"));
        return;
    }
    const QPoint point = anywhereIn(window);
    // Repeats weight the choice: left in three cases of five, middle and right in one each.
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                              Qt::MiddleButton, Qt::RightButton};
    const Qt::MouseButton button = buttons[below(5)];
    log(QStringLiteral("click button %1 in %2 at %3 over %4")
            .arg(static_cast<int>(button))
            .arg(nameOf(window), pointText(point), nameOf(window->childAt(point))));
    click(window, point, button);
}

void RandomSession::clickControl()
{
    QWidget *window = pickWindow();
    if (!window) {
        log(QStringLiteral("click: no window to click"));
        return;
    }
    QWidget *control = pickControl(window);
    const QPoint point = pointIn(control);
    log(QStringLiteral("click %1 in %2 at %3")
            .arg(nameOf(control), nameOf(window), pointText(point)));
    click(window, point);
}

// Gathers the visible push buttons of all windows in reach into one list, so a window with more
// buttons is pressed more often. «Выход» is left out, which keeps this action from ending the
// program; quit() aims at it on purpose, and clickAnywhere() or clickControl() may still hit it by
// chance.
void RandomSession::clickProgramButton()
{
    QList<QPushButton *> buttons;
    for (QWidget *window : reachableWindows()) {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && !(m_menu && button == m_menu->quit))
                buttons << button;
        }
    }
    if (buttons.isEmpty()) {
        log(QStringLiteral("button: none to press"));
        return;
    }
    QPushButton *button = buttons[below(static_cast<int>(buttons.size()))];
    QWidget *window = button->window();
    log(QStringLiteral("press %1 «%2» in %3").arg(nameOf(button), button->text(), nameOf(window)));
    // The button's centre is mapped into its own window, because the click is delivered there at
    // window coordinates.
    click(window, button->mapTo(window, button->rect().center()));
}

void RandomSession::quit()
{
    if (!m_menu || !reachableWindows().contains(&m_windows->menu())) {
        log(QStringLiteral("«Выход»: the menu is out of reach"));
        return;
    }
    QWidget *menu = &m_windows->menu();
    log(QStringLiteral("press «Выход»"));
    click(menu, m_menu->quit->mapTo(menu, m_menu->quit->rect().center()));
}

void RandomSession::doubleClickControl()
{
    QWidget *window = pickWindow();
    if (!window) {
        log(QStringLiteral("double click: no window"));
        return;
    }
    QWidget *control = pickControl(window);
    const QPoint point = pointIn(control);
    log(QStringLiteral("double click %1 in %2 at %3")
            .arg(nameOf(control), nameOf(window), pointText(point)));
    doubleClick(window, point);
}

void RandomSession::rightClickControl()
{
    QWidget *window = pickWindow();
    if (!window) {
        log(QStringLiteral("right click: no window"));
        return;
    }
    // Prefers text controls in 70 cases of 100. Only that choice can come back null, and then the
    // whole window becomes the aim.
    QWidget *control = pickControl(window, chance(70));
    if (!control)
        control = window;
    const QPoint point = pointIn(control);
    log(QStringLiteral("right click %1 in %2 at %3")
            .arg(nameOf(control), nameOf(window), pointText(point)));
    click(window, point, Qt::RightButton);
}

void RandomSession::typeText()
{
    // The text is drawn before the window is looked at, so the log names it even when no window
    // has the keyboard and nothing is typed.
    const QString text = typedText();
    QWindow *window = keyboardWindow();
    log(QStringLiteral("type %1 into %2").arg(shortText(text), keyboardText(window)));
    if (window)
        testing_support::typeText(window, text);
}

void RandomSession::pressKey()
{
    // Of the 24 entries Tab, Space and Return without modifiers stand twice, so each of them comes
    // up in one press of twelve and the others in one of 24. Shift+Tab is given as Key_Backtab,
    // the key Qt reports for it.
    static const Keys keys = {
        {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_F4, Qt::NoModifier},        {Qt::Key_Down, Qt::AltModifier},
        {Qt::Key_Menu, Qt::NoModifier},      {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
    };
    sendKeys({keys[below(static_cast<int>(keys.size()))]});
}

void RandomSession::selectWithMouse()
{
    QWidget *window = pickWindow();
    QWidget *control = window ? pickControl(window, true) : nullptr;
    if (!control) {
        log(QStringLiteral("mouse selection: no text in reach"));
        return;
    }
    const QPoint from = pointIn(control);
    // The drag passes one to three points. Each lies in the control in 80 cases of 100 and
    // otherwise anywhere in the window, so a selection may be pulled out of the text and back. The
    // log names only the last point.
    QList<QPoint> via;
    const int moves = 1 + below(3);
    for (int i = 0; i < moves; ++i)
        via << (chance(80) ? pointIn(control) : anywhereIn(window));
    log(QStringLiteral("select with the mouse in %1 of %2 from %3 to %4")
            .arg(nameOf(control), nameOf(window), pointText(from), pointText(via.last())));
    dragMouse(window, from, via);
}

void RandomSession::selectWithKeys()
{
    if (chance(15)) {
        sendKeys({{Qt::Key_A, Qt::ControlModifier}});
        return;
    }
    static const Keys keys = {
        {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Home, Qt::ShiftModifier},
        {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier},
    };
    // One to six selection keys are sent in a row, repeats allowed, so the selection can grow,
    // shrink or turn round its starting point within a single action.
    Keys chosen;
    const int count = 1 + below(6);
    for (int i = 0; i < count; ++i)
        chosen << keys[below(static_cast<int>(keys.size()))];
    sendKeys(chosen);
}

// Works in three steps: collect sources and targets, make sure the chosen memo has a selection,
// then drop its text. Delivering input can change the windows, so what was found at the start is
// tested again before each later step. Source and target may be the same memo.
void RandomSession::dragSelectedText()
{
    // From any memo of a window in reach ...
    QList<QPlainTextEdit *> memos;
    QList<QWidget *> targets;
    for (QWidget *window : reachableWindows()) {
        // Windows behind a modal box are left out both as source and as target.
        if (blockedByModal(window))
            continue;
        for (auto *memo : window->findChildren<QPlainTextEdit *>()) {
            if (memo->isVisible())
                memos << memo;
        }
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->isVisible() && (qobject_cast<QLineEdit *>(child) ||
                                       qobject_cast<QPlainTextEdit *>(child->parentWidget())))
                targets << child;
        }
    }
    if (memos.isEmpty() || targets.isEmpty()) {
        log(QStringLiteral("drag: no memo in reach"));
        return;
    }
    QPlainTextEdit *source = memos[below(static_cast<int>(memos.size()))];
    QWidget *sourceWindow = source->window();
    // A selection left by an earlier action is dragged as it is. Otherwise one is made with the
    // mouse between two random points; when both are the same pixel there is no distance to drag,
    // and a double click is used.
    if (!source->textCursor().hasSelection()) {
        const QPoint from = pointIn(source->viewport());
        const QPoint to = pointIn(source->viewport());
        log(QStringLiteral("select for a drag in %1 from %2 to %3")
                .arg(nameOf(source), pointText(from), pointText(to)));
        if (from != to)
            dragMouse(sourceWindow, from, {to});
        else
            doubleClick(sourceWindow, from);
    }
    // The selection is read back from the memo, because the mouse may have selected nothing, for
    // example in an empty memo.
    const QString text = source->textCursor().selection().toPlainText();
    if (text.isEmpty() || !sourceWindow->isVisible()) {
        log(QStringLiteral("drag: nothing selected in %1").arg(nameOf(source)));
        return;
    }
    // ... into any memo, answer box, score box or list.
    QWidget *target = targets[below(static_cast<int>(targets.size()))];
    QWidget *targetWindow = target->window();
    if (!targetWindow->isVisible() || blockedByModal(targetWindow)) {
        log(QStringLiteral("drag: %1 went out of reach").arg(nameOf(target)));
        return;
    }
    const QPoint point = pointIn(target);
    auto *memo = qobject_cast<QPlainTextEdit *>(target->parentWidget());
    // A text document counts its closing paragraph separator as a character, so an empty memo
    // reports 1; taking 1 off gives the length of the text, here 0. It must be read before the
    // drop, as verifyMemoBound() gets it as the length before.
    const int before = memo ? memo->document()->characterCount() - 1 : 0;
    log(QStringLiteral("drag %1 from %2 of %3 to %4 of %5 at %6")
            .arg(shortText(text), nameOf(source), nameOf(sourceWindow), nameOf(target),
                 nameOf(targetWindow), pointText(point)));
    // The try is counted before the drop, and what dropThroughWindow() returns is added to the
    // taken ones after it.
    ++m_counts.drops;
    m_counts.dropsTaken += testing_support::dropThroughWindow(targetWindow, point, text);
    if (memo)
        verifyMemoBound(memo, before, QStringLiteral("a drop"));
}

void RandomSession::dropForeignText()
{
    QWidget *window = pickWindow();
    if (!window || blockedByModal(window)) {
        log(QStringLiteral("drop from outside: no window takes drops now"));
        return;
    }
    const QString text = pastedText();
    QWidget *control = pickControl(window, chance(70));
    const QPoint point = control ? pointIn(control) : anywhereIn(window);
    // The memo to check is found from what lies under the point, not from the control picked,
    // because a point may be random or have been moved to the window's edge. A memo's text area is
    // its viewport, hence the look at the parent.
    QWidget *under = window->childAt(point);
    auto *memo = under ? qobject_cast<QPlainTextEdit *>(under->parentWidget()) : nullptr;
    const int before = memo ? memo->document()->characterCount() - 1 : 0;
    log(QStringLiteral("drop %1 from another program into %2 at %3 over %4")
            .arg(shortText(text), nameOf(window), pointText(point), nameOf(under)));
    ++m_counts.drops;
    m_counts.dropsTaken += testing_support::dropThroughWindow(window, point, text);
    if (memo)
        verifyMemoBound(memo, before, QStringLiteral("a drop"));
}

void RandomSession::undoOrRedo()
{
    // Half the presses undo; the other half redo, split evenly between Ctrl+Y and Ctrl+Shift+Z.
    static const Keys keys = {{Qt::Key_Z, Qt::ControlModifier},
                              {Qt::Key_Z, Qt::ControlModifier},
                              {Qt::Key_Y, Qt::ControlModifier},
                              {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    sendKeys({keys[below(static_cast<int>(keys.size()))]});
}

void RandomSession::useClipboard()
{
    // The length is taken before any key is sent, from the memo that has the focus at that moment;
    // with the focus elsewhere there is nothing to check afterwards.
    auto *memo = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
    const int before = memo ? memo->document()->characterCount() - 1 : 0;
    if (chance(35)) {
        // Copied in another program.
        const QString text = pastedText();
        log(QStringLiteral("another program copies %1").arg(shortText(text)));
        QGuiApplication::clipboard()->setText(text);
        sendKeys({{Qt::Key_V, Qt::ControlModifier}});
    } else {
        // Copy, cut and paste in both common spellings: Ctrl with C, X and V, and Ctrl+Insert,
        // Shift+Delete and Shift+Insert.
        static const Keys keys = {
            {Qt::Key_C, Qt::ControlModifier},      {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},      {Qt::Key_Insert, Qt::ShiftModifier},
            {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
        };
        sendKeys({keys[below(static_cast<int>(keys.size()))]});
    }
    // The pointer is only compared until the focus is known to be on the same memo, so a memo that
    // the keys took out of use is not read. The check also runs after a copy or a cut.
    if (memo && QApplication::focusWidget() == memo)
        verifyMemoBound(memo, before, QStringLiteral("a paste"));
}

void RandomSession::turnWheel()
{
    QWidget *window = pickWindow();
    if (!window) {
        log(QStringLiteral("wheel: no window"));
        return;
    }
    const QPoint point = chance(70) ? pointIn(pickControl(window)) : anywhereIn(window);
    if (blockedByModal(window)) {
        // Qt passes no wheel to a window a modal box blocks.
        log(QStringLiteral("wheel over %1, blocked").arg(nameOf(window)));
        return;
    }
    // The sign is drawn in a statement of its own, so it comes before the number of notches in the
    // random sequence. The result is 1 to 3 notches in either direction.
    const int sign = chance(50) ? 1 : -1;
    const int notches = sign * (1 + below(3));
    log(QStringLiteral("wheel %1 in %2 at %3 over %4")
            .arg(notches)
            .arg(nameOf(window), pointText(point), nameOf(window->childAt(point))));
    monkey::turnWheel(window, point, notches);
}

void RandomSession::actAsWindowManager()
{
    // Minimised windows are included here, unlike in reachableWindows(): otherwise no action of
    // the window manager could bring them back.
    QList<QWidget *> windows;
    if (m_windows) {
        for (QWidget *window : {static_cast<QWidget *>(&m_windows->menu()),
                                static_cast<QWidget *>(&m_windows->partA()),
                                static_cast<QWidget *>(&m_windows->partB())}) {
            if (window->isVisible())
                windows << window;
        }
    }
    if (QWidget *modal = QApplication::activeModalWidget())
        windows << modal;
    if (windows.isEmpty()) {
        log(QStringLiteral("window manager: no window"));
        return;
    }
    QWidget *window = windows[below(static_cast<int>(windows.size()))];
    switch (below(6)) {
    case 0:
        log(QStringLiteral("window manager minimises %1").arg(nameOf(window)));
        // Only the minimised bit is set here and cleared in the next case, so a maximised window
        // is still maximised once restored. The maximising case replaces the whole state and so
        // also ends a minimised one.
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        break;
    case 1:
        log(QStringLiteral("window manager restores %1").arg(nameOf(window)));
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        break;
    case 2:
        log(QStringLiteral("window manager maximises %1").arg(nameOf(window)));
        window->setWindowState(chance(50) ? Qt::WindowMaximized : Qt::WindowFullScreen);
        break;
    case 3:
    case 4:
        log(QStringLiteral("window manager activates %1").arg(nameOf(window)));
        window->windowHandle()->requestActivate();
        break;
    default: {
        // Alt+F4 or a close box the manager draws anyway. Qt passes no close request to a window
        // a modal box blocks.
        if (blockedByModal(window)) {
            log(QStringLiteral("window manager would close %1, blocked").arg(nameOf(window)));
            break;
        }
        log(QStringLiteral("window manager asks %1 to close").arg(nameOf(window)));
        // The window is identified and the expectation recorded before the event goes out, because
        // sendEvent() returns only after the program has handled it. noteResetPressed() has to see
        // the state before the reset, and verifyReset() the state after it.
        const bool menu = m_windows && window == &m_windows->menu();
        const bool partA = m_windows && window == &m_windows->partA();
        const bool partB = m_windows && window == &m_windows->partB();
        if (menu)
            m_quitExpected = true; // the menu's close request means «Выход»
        if (partA || partB)
            noteResetPressed(partA ? Part::A : Part::B);
        QCloseEvent close;
        // Marks the event as coming from the window system; without the mark Qt treats a close
        // event as sent by the program itself. For the same reason it goes to the window handle
        // and not to the widget.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        if (partA || partB) {
            // A test window's close request means «В меню».
            m_shown[partA ? 0 : 1] = false;
            verifyReset(partA ? Part::A : Part::B);
        }
        break;
    }
    }
    // Lets what the action has queued, such as an activation, be handled before the action ends.
    QCoreApplication::processEvents();
}

// A learner who means to answer: a click on an answer control of a test window in reach, and
// for a box or a list the typing of an answer, the right one about as often as a wrong one.
void RandomSession::answerQuestion()
{
    // A test window counts only if it is shown, not minimised and not behind a modal box. If both
    // qualify, each part is answered in half the cases.
    QList<Part> parts;
    for (const Part part : {Part::A, Part::B}) {
        if (m_windows && reachableWindows().contains(&testWindow(part)) &&
            !blockedByModal(&testWindow(part)))
            parts << part;
    }
    if (parts.isEmpty()) {
        log(QStringLiteral("answer: no test window in reach"));
        return;
    }
    if (parts[below(static_cast<int>(parts.size()))] == Part::A)
        answerPartA();
    else
        answerPartB();
}

// Reads m_partA unchecked, so it must be set whenever the part A window is in reach. Each of the
// seven kinds of answer is equally likely. A click on a tick box turns it over, so case 2 also
// takes ticks away.
void RandomSession::answerPartA()
{
    const automation::PartAControls &a = *m_partA;
    switch (below(7)) {
    case 0: {
        controls::RadioGroup *group = a.groups[static_cast<std::size_t>(below(3))];
        QWidget *item = group->button(below(4));
        log(QStringLiteral("answer: choose %1 in %2").arg(nameOf(item), nameOf(group)));
        testing_support::clickThroughWindow(item);
        break;
    }
    case 1: {
        QWidget *graph = a.graphs[static_cast<std::size_t>(below(4))];
        log(QStringLiteral("answer: choose graph %1").arg(nameOf(graph)));
        testing_support::clickThroughWindow(graph);
        break;
    }
    case 2: {
        // The pair of energy boxes is chosen in one case of three and the four dielectric boxes in
        // two, which gives all six boxes the same chance.
        QWidget *box = below(3) == 0 ? a.energyChanges[static_cast<std::size_t>(below(2))]
                                     : a.dielectrics[static_cast<std::size_t>(below(4))];
        log(QStringLiteral("answer: tick %1").arg(nameOf(box)));
        testing_support::clickThroughWindow(box);
        break;
    }
    case 3:
        clickAndType(a.instruments[static_cast<std::size_t>(below(3))],
                     {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        break;
    case 4:
        clickAndType(a.portraits[static_cast<std::size_t>(below(3))],
                     {QStringLiteral("А"), QStringLiteral("Ом"), QStringLiteral("Гей"),
                      QStringLiteral("ампер")});
        break;
    case 5:
        answerPartAQuestionRightly();
        break;
    default:
        clickAndType(a.tension,
                     {QStringLiteral("4000"), QStringLiteral("4000"), QStringLiteral("$FA0"),
                      QStringLiteral("6000"), QStringLiteral("4000 ")});
        break;
    }
}

// One question of part A answered as the right answers have it, all its boxes or lists at once:
// states that single random ticks and rows all but never reach, and where a window that reads one
// control for another counts what the controls do not show.
void RandomSession::answerPartAQuestionRightly()
{
    const automation::PartAControls &a = *m_partA;
    const right_answers::PartA &right = right_answers::partA;
    // Clicks only the boxes that differ from the right answers, since a click on a matching box
    // would undo it: with ticked, ticked shown and ticked, unticked wanted, only the second is
    // clicked. The list of boxes must not be empty, and the right answers must cover each of them.
    const auto tickAsRight = [this](const auto &boxes, const auto &checked) {
        log(QStringLiteral("answer: the boxes from %1 on as the right answers have them")
                .arg(nameOf(boxes[0])));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->isChecked() != checked[i])
                testing_support::clickThroughWindow(boxes[i]);
        }
    };
    // Types the text of the right row into each list instead of picking it with the mouse. The
    // single answer leaves clickAndType() no choice, so only the point it clicks is random.
    const auto chooseRows = [this](const auto &lists, const auto &rows) {
        for (std::size_t i = 0; i < lists.size(); ++i)
            clickAndType(lists[i], {lists[i]->itemText(rows[i])});
    };
    switch (below(4)) {
    case 0:
        tickAsRight(a.dielectrics, right.dielectrics);
        break;
    case 1:
        tickAsRight(a.energyChanges, right.energyChanges);
        break;
    case 2:
        chooseRows(a.instruments, right.instrumentRows);
        break;
    default:
        chooseRows(a.portraits, right.portraitRows);
        break;
    }
}

void RandomSession::answerPartB()
{
    const automation::PartBControls &b = *m_partB;
    switch (below(3)) {
    case 0:
        clickAndType(b.heat, {QStringLiteral("659"), QStringLiteral("659000"),
                              QStringLiteral("380"), QStringLiteral("659 000")});
        break;
    case 1:
        clickAndType(b.voltage,
                     {QStringLiteral("380"), QStringLiteral("+380"), QStringLiteral("659")});
        break;
    default: {
        // «Yes» is preferred in 60 cases of 100.
        QWidget *button = chance(60) ? static_cast<QWidget *>(b.yes) : b.no;
        log(QStringLiteral("answer: choose %1").arg(nameOf(button)));
        testing_support::clickThroughWindow(button);
        break;
    }
    }
}

// Replaces the content of a box by one of the answers, drawn evenly, so a text listed twice is
// twice as likely. It works by mouse and keys alone: the double click is to bring the focus,
// Ctrl+A selects, and the typing overwrites.
void RandomSession::clickAndType(QWidget *box, const QStringList &answers)
{
    const QString text = answers[below(static_cast<int>(answers.size()))];
    log(QStringLiteral("answer: type %1 into %2").arg(shortText(text), nameOf(box)));
    // Select what the box holds, so that the answer replaces it.
    QWidget *window = box->window();
    doubleClick(window, pointIn(box));
    sendKeys({{Qt::Key_A, Qt::ControlModifier}});
    // The keyboard's window is asked for again after the click and Ctrl+A, as either may have
    // moved the focus, for instance to a pop-up. If no window has it, the answer is logged but not
    // typed.
    if (QWindow *keyboard = keyboardWindow())
        testing_support::typeText(keyboard, text);
}

} // namespace monkey
