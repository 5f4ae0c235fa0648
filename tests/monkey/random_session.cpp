#include "tests/monkey/random_session.h"

#include "app/menu.h"
#include "app/program_windows.h"
#include "controls/memo.h"
#include "controls/name_prompt.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "scoring/score.h"
#include "tests/monkey/window_input.h"
#include "tests/support/input.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QThread>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <cstdio>

namespace monkey {

namespace {

using Keys = QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

const QString offeredName = QStringLiteral("Ульвир");
const QString errorCaption = QStringLiteral("Ошибка");
const QString errorText = QStringLiteral("Введен нечисловой ответ");

// How often each kind of action comes, out of their sum.
struct Weighted
{
    void (RandomSession::*action)();
    int weight;
};

// The name of `widget` for the log: its object name, or its nearest named ancestor's and its class.
QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        return widget->objectName();
    const QWidget *named = widget->parentWidget();
    while (named && named->objectName().isEmpty())
        named = named->parentWidget();
    return (named ? named->objectName() + QLatin1Char('>') : QString()) +
           QString::fromLatin1(widget->metaObject()->className());
}

QString pointText(const QPoint &point)
{
    return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
}

// A text for the log: its start, its length when long, line breaks shown.
QString shortText(const QString &text)
{
    constexpr int shown = 24;
    QString start = text.left(shown);
    start.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    if (text.size() <= shown)
        return QLatin1Char('"') + start + QLatin1Char('"');
    return QStringLiteral("\"%1…\" (%2 characters)").arg(start).arg(text.size());
}

QString keysText(const Keys &keys)
{
    QStringList names;
    for (const auto &[key, modifiers] : keys)
        names << QKeySequence(QKeyCombination(modifiers, key)).toString();
    return names.join(QLatin1Char(' '));
}

QString sheetText(const part_a::AnswerSheet &s)
{
    const auto list = [](const auto &values) {
        QStringList texts;
        for (const auto value : values)
            texts << QString::number(static_cast<int>(value));
        return texts.join(QLatin1Char(','));
    };
    return QStringLiteral("A[%1 %2 %3 | %4 | %5 | %6 | %7 | %8 | %9]")
        .arg(s.state)
        .arg(s.kineticEnergy)
        .arg(s.ammeter)
        .arg(list(s.instruments), list(s.portraits), list(s.dielectrics), list(s.energyChanges),
             shortText(QString::fromStdU16String(s.tension)), list(s.graphs));
}

QString sheetText(const part_b::AnswerSheet &s)
{
    return QStringLiteral("B[%1 | %2 | %3]")
        .arg(shortText(QString::fromStdU16String(s.heat)),
             shortText(QString::fromStdU16String(s.voltage)))
        .arg(s.yesChecked);
}

QString sheetText(const std::variant<part_a::AnswerSheet, part_b::AnswerSheet> &sheet)
{
    return std::visit([](const auto &s) { return sheetText(s); }, sheet);
}

std::optional<std::int32_t>
judged(const std::variant<part_a::AnswerSheet, part_b::AnswerSheet> &sheet)
{
    return std::visit([](const auto &s) { return judge(s); }, sheet);
}

bool erased(const QLineEdit *box)
{
    return box->text().isEmpty() && !box->isUndoAvailable();
}

} // namespace

RandomSession::RandomSession(std::uint64_t seed, long actions)
    : m_random(seed), m_seed(seed), m_actions(actions)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &RandomSession::tick);
    qApp->installEventFilter(this);
}

RandomSession::~RandomSession()
{
    qApp->removeEventFilter(this);
    endProgram();
}

QString RandomSession::run()
{
    while (!m_finished) {
        m_next.start();
        QApplication::exec();
        if (m_finished)
            break;
        // Only «Выход» ends the program (or the window manager's close request to the menu).
        if (!m_quitExpected)
            fail(QStringLiteral("the program ended without «Выход»"));
        endProgram();
    }
    m_next.stop();
    endProgram();
    return m_failure;
}

QString RandomSession::summary() const
{
    return QStringLiteral("%1 actions: %2 program starts, %3 checks scored and %4 refused with "
                          "«Ошибка», %5 resets, %6 drops of which %7 were taken")
        .arg(m_step)
        .arg(m_counts.starts)
        .arg(m_counts.scored)
        .arg(m_counts.refused)
        .arg(m_counts.resets)
        .arg(m_counts.drops)
        .arg(m_counts.dropsTaken);
}

void RandomSession::tick()
{
    if (m_finished)
        return;
    // Kept armed, so that the next action also comes inside a modal box's own event loop.
    m_next.start();
    const int level = QThread::currentThread()->loopLevel();
    if (!m_running.empty() && level <= m_running.back())
        return; // an action of this loop is still delivering its events
    if (m_step >= m_actions) {
        finish();
        return;
    }
    m_running.push_back(level);
    ++m_step;
    act();
    m_running.pop_back();
    if (!m_finished)
        checkAfterAction();
}

void RandomSession::act()
{
    m_opened = {};
    if (!m_windows && !m_starting) {
        startProgram();
        return;
    }
    static const Weighted actions[] = {
        {&RandomSession::clickAnywhere, 8},      {&RandomSession::clickControl, 18},
        {&RandomSession::clickProgramButton, 9}, {&RandomSession::doubleClickControl, 3},
        {&RandomSession::rightClickControl, 2},  {&RandomSession::typeText, 14},
        {&RandomSession::pressKey, 12},          {&RandomSession::selectWithMouse, 5},
        {&RandomSession::selectWithKeys, 5},     {&RandomSession::dragSelectedText, 7},
        {&RandomSession::dropForeignText, 3},    {&RandomSession::undoOrRedo, 5},
        {&RandomSession::useClipboard, 6},       {&RandomSession::turnWheel, 4},
        {&RandomSession::actAsWindowManager, 5}, {&RandomSession::answerQuestion, 10},
    };
    // «Выход» ends the program, which then starts again with its name prompt: now and then.
    if (below(400) == 0) {
        quit();
        return;
    }
    int total = 0;
    for (const Weighted &entry : actions)
        total += entry.weight;
    int chosen = below(total);
    for (const Weighted &entry : actions) {
        if (chosen < entry.weight) {
            (this->*entry.action)();
            return;
        }
        chosen -= entry.weight;
    }
}

void RandomSession::finish()
{
    m_finished = true;
    m_next.stop();
    // The handler that opened a modal box or prompt ends as it would for the learner.
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        dialog->reject();
    QCoreApplication::exit(0);
}

void RandomSession::fail(const QString &what)
{
    if (!m_failure.isEmpty() || m_finished)
        return;
    m_failure = QStringLiteral("%1\nafter action #%2 of the session with seed %3; its last "
                               "actions:\n%4")
                    .arg(what)
                    .arg(m_step)
                    .arg(m_seed)
                    .arg(m_last.text());
    finish();
}

void RandomSession::log(const QString &action)
{
    m_last.add(m_step, action);
    // For following a replay action by action.
    static const bool traced = qEnvironmentVariableIsSet("RANDOM_SESSION_TRACE");
    if (traced)
        std::fprintf(stderr, "#%ld %s\n", m_step, qPrintable(action));
}

// --- The program's life ---

void RandomSession::startProgram()
{
    log(QStringLiteral("start the program"));
    ++m_counts.starts;
    m_starting = true;
    m_promptName.reset();
    m_quitExpected = false;
    // As main() does: the menu asks for the name while it is built, then part A and part B.
    m_windows = std::make_unique<ProgramWindows>();
    m_starting = false;
    m_windows->menu().show();
    watchProgram();
    checkGreeting();
}

void RandomSession::watchProgram()
{
    m_menu.emplace(m_windows->menu());
    m_partA.emplace(m_windows->partA());
    m_partB.emplace(m_windows->partB());
    m_fixedSizes = {};
    m_shown = {};

    // Connected after the windows' own handlers, so these run once the handler is done.
    const auto opens = [this](QPushButton *button, Part part) {
        connect(button, &QPushButton::clicked, this, [this, part] {
            m_shown[static_cast<std::size_t>(part)] = true;
            m_opened[static_cast<std::size_t>(part)] = true;
        });
    };
    opens(m_menu->openPartA, Part::A);
    opens(m_menu->openPartB, Part::B);
    connect(m_menu->quit, &QPushButton::clicked, this, [this] { m_quitExpected = true; });

    const auto checks = [this](QPushButton *button, Part part) {
        connect(button, &QPushButton::pressed, this, [this, part] { noteCheckPressed(part); });
        connect(button, &QPushButton::clicked, this, [this, part] { verifyCheck(part); });
    };
    checks(m_partA->check, Part::A);
    checks(m_partB->check, Part::B);

    const auto resets = [this](QPushButton *button, Part part, bool hides) {
        connect(button, &QPushButton::pressed, this, [this, part] { noteResetPressed(part); });
        connect(button, &QPushButton::clicked, this, [this, part, hides] {
            if (hides)
                m_shown[static_cast<std::size_t>(part)] = false;
            verifyReset(part);
        });
    };
    resets(m_partA->startAgain, Part::A, false);
    resets(m_partA->backToMenu, Part::A, true);
    resets(m_partB->startAgain, Part::B, false);
    resets(m_partB->backToMenu, Part::B, true);
}

void RandomSession::endProgram()
{
    m_menu.reset();
    m_partA.reset();
    m_partB.reset();
    m_windows.reset();
    m_sheetAtPress = {};
}

void RandomSession::checkGreeting()
{
    if (!m_promptName) {
        fail(QStringLiteral("the program started without asking for the name"));
        return;
    }
    const QString expected = QStringLiteral("Привет ") + *m_promptName + QLatin1Char('.');
    if (m_menu->greeting->text() != expected)
        fail(QStringLiteral("the greeting reads %1 instead of %2")
                 .arg(shortText(m_menu->greeting->text()), shortText(expected)));
}

bool RandomSession::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (qobject_cast<QMessageBox *>(watched)) {
        ++m_boxesShown;
    } else if (auto *prompt = qobject_cast<controls::NamePrompt *>(watched)) {
        connect(prompt, &QDialog::finished, this, [this, prompt](int result) {
            m_promptName = result == QDialog::Accepted ? prompt->findChild<QLineEdit *>()->text()
                                                       : offeredName;
        });
    }
    return false;
}

// --- What the actions aim at ---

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

QWidget *RandomSession::pickWindow()
{
    const QList<QWidget *> windows = reachableWindows();
    return windows.isEmpty() ? nullptr : windows[below(static_cast<int>(windows.size()))];
}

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

QPoint RandomSession::pointIn(QWidget *control)
{
    QWidget *window = control->window();
    // Braces, so that the random numbers are drawn in the same order by every compiler.
    const QPoint local = chance(40) ? control->rect().center()
                                    : QPoint{below(control->width()), below(control->height())};
    // A control may reach past the window's edge, where it is cut off.
    const QPoint point = control->mapTo(window, local);
    return {std::clamp(point.x(), 0, window->width() - 1),
            std::clamp(point.y(), 0, window->height() - 1)};
}

QPoint RandomSession::anywhereIn(QWidget *window)
{
    return {below(window->width()), below(window->height())};
}

QWindow *RandomSession::keyboardWindow(QString &name) const
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window) {
        if (QWidget *popup = QApplication::activePopupWidget())
            window = popup->windowHandle();
    }
    QWidget *focus = QApplication::focusWidget();
    name = window ? QStringLiteral("%1, focus on %2").arg(window->objectName(), nameOf(focus))
                  : QString();
    return window;
}

void RandomSession::sendKeys(const Keys &keys)
{
    QString where;
    QWindow *window = keyboardWindow(where);
    log(QStringLiteral("keys %1 to %2")
            .arg(keysText(keys), window ? where : QStringLiteral("no window")));
    for (const auto &[key, modifiers] : keys) {
        window = QGuiApplication::focusWindow();
        if (!window)
            return;
        monkey::pressKey(window, key, modifiers);
    }
}

QString RandomSession::typedText()
{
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

int RandomSession::below(int count)
{
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomSession::chance(int percent)
{
    return below(100) < percent;
}

// --- The actions ---

void RandomSession::clickAnywhere()
{
    QWidget *window = pickWindow();
    if (!window) {
        log(QStringLiteral("click: no window to click"));
        return;
    }
    const QPoint point = anywhereIn(window);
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
    const QString text = typedText();
    QString where;
    QWindow *window = keyboardWindow(where);
    if (!window) {
        log(QStringLiteral("type %1: no window has the keyboard").arg(shortText(text)));
        return;
    }
    log(QStringLiteral("type %1 into %2").arg(shortText(text), where));
    testing_support::typeText(window, text);
}

void RandomSession::pressKey()
{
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
    Keys chosen;
    const int count = 1 + below(6);
    for (int i = 0; i < count; ++i)
        chosen << keys[below(static_cast<int>(keys.size()))];
    sendKeys(chosen);
}

void RandomSession::dragSelectedText()
{
    // From any memo of a window in reach ...
    QList<QPlainTextEdit *> memos;
    QList<QWidget *> targets;
    for (QWidget *window : reachableWindows()) {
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
    const int before = memo ? memo->document()->characterCount() - 1 : 0;
    log(QStringLiteral("drag %1 from %2 of %3 to %4 of %5 at %6")
            .arg(shortText(text), nameOf(source), nameOf(sourceWindow), nameOf(target),
                 nameOf(targetWindow), pointText(point)));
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
    static const Keys keys = {{Qt::Key_Z, Qt::ControlModifier},
                              {Qt::Key_Z, Qt::ControlModifier},
                              {Qt::Key_Y, Qt::ControlModifier},
                              {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
    sendKeys({keys[below(static_cast<int>(keys.size()))]});
}

void RandomSession::useClipboard()
{
    auto *memo = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
    const int before = memo ? memo->document()->characterCount() - 1 : 0;
    if (chance(35)) {
        // Copied in another program.
        const QString text = pastedText();
        log(QStringLiteral("another program copies %1").arg(shortText(text)));
        QGuiApplication::clipboard()->setText(text);
        sendKeys({{Qt::Key_V, Qt::ControlModifier}});
    } else {
        static const Keys keys = {
            {Qt::Key_C, Qt::ControlModifier},      {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},      {Qt::Key_Insert, Qt::ShiftModifier},
            {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
        };
        sendKeys({keys[below(static_cast<int>(keys.size()))]});
    }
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
    const int sign = chance(50) ? 1 : -1;
    const int notches = sign * (1 + below(3));
    log(QStringLiteral("wheel %1 in %2 at %3 over %4")
            .arg(notches)
            .arg(nameOf(window), pointText(point), nameOf(window->childAt(point))));
    monkey::turnWheel(window, point, notches);
}

void RandomSession::actAsWindowManager()
{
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
        const bool menu = m_windows && window == &m_windows->menu();
        const bool partA = m_windows && window == &m_windows->partA();
        const bool partB = m_windows && window == &m_windows->partB();
        if (menu)
            m_quitExpected = true; // the menu's close request means «Выход»
        if (partA || partB)
            noteResetPressed(partA ? Part::A : Part::B);
        QCloseEvent close;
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
    QCoreApplication::processEvents();
}

// A learner who means to answer: a click on an answer control of a test window in reach, and
// for a box or a list the typing of an answer, the right one about as often as a wrong one.
void RandomSession::answerQuestion()
{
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

void RandomSession::answerPartA()
{
    const testing_support::PartAControls &a = *m_partA;
    switch (below(6)) {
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
    default:
        clickAndType(a.tension,
                     {QStringLiteral("4000"), QStringLiteral("4000"), QStringLiteral("$FA0"),
                      QStringLiteral("6000"), QStringLiteral("4000 ")});
        break;
    }
}

void RandomSession::answerPartB()
{
    const testing_support::PartBControls &b = *m_partB;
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
        QWidget *button = chance(60) ? static_cast<QWidget *>(b.yes) : b.no;
        log(QStringLiteral("answer: choose %1").arg(nameOf(button)));
        testing_support::clickThroughWindow(button);
        break;
    }
    }
}

void RandomSession::clickAndType(QWidget *box, const QStringList &answers)
{
    const QString text = answers[below(static_cast<int>(answers.size()))];
    log(QStringLiteral("answer: type %1 into %2").arg(shortText(text), nameOf(box)));
    // Select what the box holds, so that the answer replaces it.
    QWidget *window = box->window();
    doubleClick(window, pointIn(box));
    sendKeys({{Qt::Key_A, Qt::ControlModifier}});
    if (QWindow *keyboard = QGuiApplication::focusWindow())
        testing_support::typeText(keyboard, text);
}

// --- Checks ---

void RandomSession::checkAfterAction()
{
    if (m_starting) {
        checkPromptPhase();
        return;
    }
    if (!m_windows)
        return;
    checkWindows();
    checkModalBox();
    checkBounds();
}

void RandomSession::checkPromptPhase()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || qobject_cast<controls::NamePrompt *>(widget) ||
            widget->windowType() == Qt::Popup)
            continue;
        fail(QStringLiteral("%1 is visible while the name prompt is up").arg(nameOf(widget)));
    }
    checkBounds();
}

void RandomSession::checkWindows()
{
    if (forma != &m_windows->menu() || Form1 != &m_windows->partA() ||
        Forma2 != &m_windows->partB()) {
        fail(QStringLiteral("a window of the program is no longer published"));
        return;
    }
    if (!m_windows->menu().isVisible())
        fail(QStringLiteral("the menu is hidden"));
    const std::array<QWidget *, 3> windows = {&m_windows->menu(), &m_windows->partA(),
                                              &m_windows->partB()};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QWidget *window = windows[i];
        // The size a window first shows with (on a small screen, the part of it that fits).
        if (!window->isVisible())
            continue;
        if (!m_fixedSizes[i].isValid())
            m_fixedSizes[i] = window->size();
        if (window->size() != m_fixedSizes[i] ||
            (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            fail(QStringLiteral("%1 is %2 x %3 (state %4) instead of its fixed %5 x %6")
                     .arg(nameOf(window))
                     .arg(window->width())
                     .arg(window->height())
                     .arg(static_cast<int>(window->windowState()))
                     .arg(m_fixedSizes[i].width())
                     .arg(m_fixedSizes[i].height()));
    }
    for (const Part part : {Part::A, Part::B}) {
        const QWidget &shownWindow = testWindow(part);
        const auto index = static_cast<std::size_t>(part);
        if (shownWindow.isVisible() != m_shown[index])
            fail(QStringLiteral("%1 is %2 after its last «Пройти» or «В меню»")
                     .arg(nameOf(&shownWindow), shownWindow.isVisible()
                                                    ? QStringLiteral("shown")
                                                    : QStringLiteral("hidden")));
        if (m_opened[index] && shownWindow.isMinimized())
            fail(QStringLiteral("«Пройти» left %1 minimised").arg(nameOf(&shownWindow)));
    }
    checkScoreLine(m_windows->partA(), m_partA->score, m_partA->check);
    checkScoreLine(m_windows->partB(), m_partB->score, m_partB->check);
}

void RandomSession::checkScoreLine(const QWidget &window,
                                   const testing_support::ScoreLineControls &score,
                                   const QPushButton *check)
{
    const bool sentence = score.sentence->isVisibleTo(&window);
    const bool count = score.count->isVisibleTo(&window);
    const bool percent = score.percent->isVisibleTo(&window);
    if (sentence != count || count != percent)
        fail(QStringLiteral("%1 shows part of its score line").arg(nameOf(&window)));
    if (check->isEnabled() == sentence)
        fail(QStringLiteral("%1: «Узнать результат» is %2 while the score line is %3")
                 .arg(nameOf(&window),
                      check->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      sentence ? QStringLiteral("shown") : QStringLiteral("hidden")));
}

void RandomSession::checkModalBox()
{
    QList<QMessageBox *> boxes;
    bool prompt = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            boxes << box;
        prompt = prompt || qobject_cast<controls::NamePrompt *>(widget);
    }
    if (prompt)
        fail(QStringLiteral("a name prompt is up while the program runs"));
    QWidget *modal = QApplication::activeModalWidget();
    if (boxes.isEmpty()) {
        if (modal)
            fail(QStringLiteral("%1 is modal, but no message box is up").arg(nameOf(modal)));
        return;
    }
    if (boxes.size() > 1) {
        fail(QStringLiteral("%1 message boxes are up at once").arg(boxes.size()));
        return;
    }
    const QMessageBox *box = boxes.first();
    if (modal != box)
        fail(
            QStringLiteral("the message box is up, but %1 is the modal window").arg(nameOf(modal)));
    if (box->windowTitle() != errorCaption || box->text() != errorText)
        fail(QStringLiteral("a message box «%1» says «%2»").arg(box->windowTitle(), box->text()));
    const QWidget *owner = box->parentWidget();
    if (owner != &m_windows->partA() && owner != &m_windows->partB())
        fail(QStringLiteral("the message box stands over %1").arg(nameOf(owner)));
}

void RandomSession::checkBounds()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const bool prompt = qobject_cast<controls::NamePrompt *>(window) != nullptr;
        for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
            const int bound = prompt ? controls::NamePrompt::maxLength : 32767;
            if (box->maxLength() > bound || box->text().size() > box->maxLength())
                fail(QStringLiteral("%1 holds %2 characters; it may hold %3")
                         .arg(nameOf(box))
                         .arg(box->text().size())
                         .arg(std::min(box->maxLength(), bound)));
        }
    }
}

void RandomSession::verifyMemoBound(const QWidget *memo, int lengthBefore, const QString &how)
{
    const auto *edit = qobject_cast<const QPlainTextEdit *>(memo);
    const int length = edit->document()->characterCount() - 1;
    if (length > std::max(lengthBefore, static_cast<int>(controls::Memo::maxLength)))
        fail(QStringLiteral("%1 brought %2 to %3 characters").arg(how, nameOf(memo)).arg(length));
}

// --- Results and resets ---

QWidget &RandomSession::testWindow(Part part) const
{
    return part == Part::A ? static_cast<QWidget &>(m_windows->partA())
                           : static_cast<QWidget &>(m_windows->partB());
}

RandomSession::Sheet RandomSession::sheetOf(Part part) const
{
    if (part == Part::B) {
        const testing_support::PartBControls &b = *m_partB;
        return part_b::AnswerSheet{b.heat->text().toStdU16String(),
                                   b.voltage->text().toStdU16String(), b.yes->isChecked()};
    }
    const testing_support::PartAControls &a = *m_partA;
    part_a::AnswerSheet sheet;
    sheet.state = a.groups[0]->itemIndex();
    sheet.kineticEnergy = a.groups[1]->itemIndex();
    sheet.ammeter = a.groups[2]->itemIndex();
    for (std::size_t i = 0; i < 3; ++i) {
        sheet.instruments[i] = a.instruments[i]->currentIndex();
        sheet.portraits[i] = a.portraits[i]->currentIndex();
    }
    for (std::size_t i = 0; i < 4; ++i) {
        sheet.dielectrics[i] = a.dielectrics[i]->isChecked();
        sheet.graphs[i] = a.graphs[i]->isChecked();
    }
    sheet.energyChanges = {a.energyChanges[0]->isChecked(), a.energyChanges[1]->isChecked()};
    sheet.tension = a.tension->text().toStdU16String();
    return sheet;
}

void RandomSession::noteCheckPressed(Part part)
{
    const auto index = static_cast<std::size_t>(part);
    m_sheetAtPress[index] = sheetOf(part);
    m_boxesAtPress[index] = m_boxesShown;
}

void RandomSession::verifyCheck(Part part)
{
    const auto index = static_cast<std::size_t>(part);
    if (m_finished || !m_sheetAtPress[index])
        return;
    const Sheet &answers = *m_sheetAtPress[index];
    const testing_support::ScoreLineControls &score =
        part == Part::A ? m_partA->score : m_partB->score;
    const QPushButton *check = part == Part::A ? m_partA->check : m_partB->check;
    const int boxes = m_boxesShown - m_boxesAtPress[index];
    const QString what =
        nameOf(&testWindow(part)) + QStringLiteral(" checked ") + sheetText(answers);
    const std::optional<std::int32_t> correct = judged(answers);
    ++(correct ? m_counts.scored : m_counts.refused);
    if (!correct) {
        // Nothing is counted and nothing changes: the answers stay as the learner left them.
        const QString now = sheetText(sheetOf(part));
        if (boxes != 1 || !score.hidden() || !check->isEnabled() || now != sheetText(answers))
            fail(
                QStringLiteral("%1: a typed answer is no whole number, but %2 «Ошибка» boxes "
                               "came, the score line is %3 and the answers are now %4")
                    .arg(what)
                    .arg(boxes)
                    .arg(score.hidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), now));
        return;
    }
    const int questions = part == Part::A ? part_a::questionCount : part_b::questionCount;
    const scoring::Score expected = scoring::makeScore(*correct, questions);
    const QString count = QString::fromStdString(expected.scoreText);
    const QString percent = QString::fromStdString(expected.percentText);
    if (boxes != 0 || !score.shown() || check->isEnabled() || score.count->text() != count ||
        score.percent->text() != percent)
        fail(QStringLiteral("%1: expected %2 and %3 in the score line, shown %4, with %5 boxes; it "
                            "reads %6 and %7")
                 .arg(what, count, percent)
                 .arg(score.shown())
                 .arg(boxes)
                 .arg(score.count->text(), score.percent->text()));
}

std::array<QString, 6> RandomSession::listTexts() const
{
    std::array<QString, 6> texts;
    for (std::size_t i = 0; i < 3; ++i) {
        texts[i] = m_partA->instruments[i]->currentText();
        texts[i + 3] = m_partA->portraits[i]->currentText();
    }
    return texts;
}

void RandomSession::noteResetPressed(Part part)
{
    if (part != Part::A)
        return;
    m_listsAtPress = listTexts();
    for (std::size_t i = 0; i < 3; ++i) {
        m_listChosenAtPress[i] = m_partA->instruments[i]->currentIndex() != -1;
        m_listChosenAtPress[i + 3] = m_partA->portraits[i]->currentIndex() != -1;
    }
}

void RandomSession::verifyReset(Part part)
{
    if (m_finished)
        return;
    ++m_counts.resets;
    const QString where = nameOf(&testWindow(part));
    const Sheet now = sheetOf(part);
    const Sheet blank =
        part == Part::A ? Sheet(part_a::AnswerSheet{}) : Sheet(part_b::AnswerSheet{});
    if (sheetText(now) != sheetText(blank))
        fail(QStringLiteral("%1 after its reset still holds %2").arg(where, sheetText(now)));
    const testing_support::ScoreLineControls &score =
        part == Part::A ? m_partA->score : m_partB->score;
    const QPushButton *check = part == Part::A ? m_partA->check : m_partB->check;
    if (!score.hidden() || !check->isEnabled() || !erased(score.count) || !erased(score.percent))
        fail(QStringLiteral("%1 after its reset keeps its score line or a way back to it")
                 .arg(where));
    // No undo step brings an erased answer back.
    const std::vector<const QLineEdit *> typed =
        part == Part::A ? std::vector<const QLineEdit *>{m_partA->tension}
                        : std::vector<const QLineEdit *>{m_partB->heat, m_partB->voltage};
    for (const QLineEdit *box : typed) {
        if (!erased(box))
            fail(QStringLiteral("%1 after the reset of %2 can still undo").arg(nameOf(box), where));
    }
    if (part != Part::A)
        return;
    // A list that had an item chosen is emptied; one that held free text keeps it as typed.
    const std::array<QString, 6> texts = listTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const controls::CompletingComboBox *list =
            i < 3 ? m_partA->instruments[i] : m_partA->portraits[i - 3];
        const bool right =
            m_listChosenAtPress[i] ? erased(list->lineEdit()) : texts[i] == m_listsAtPress[i];
        if (!right)
            fail(QStringLiteral("%1 reads %2 after the reset (before it: %3, %4)")
                     .arg(nameOf(list), shortText(texts[i]), shortText(m_listsAtPress[i]),
                          m_listChosenAtPress[i] ? QStringLiteral("an item chosen")
                                                 : QStringLiteral("free text")));
    }
}

} // namespace monkey
