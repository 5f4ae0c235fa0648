// Memo: its lines, its look, its place in the tab order and text dropped into it.
#include "controls/memo.h"
#include "controls/system_colors.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <utility>

namespace {

const QColor olive(128, 128, 0);

// Drags `text` over `memo` and drops it at `position`, as a drag from another control or program
// arrives; returns whether the memo took the drop.
bool dropText(controls::Memo &memo, const QString &text, const QPoint &position)
{
    QMimeData data;
    data.setText(text);
    constexpr Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &enter);
    QDragMoveEvent move(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &move);
    QDropEvent drop(position, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &drop);
    return drop.isAccepted();
}

// A memo of question 7's size and font, one line high, on a window of its own.
struct OneLineMemo
{
    OneLineMemo()
    {
        window.resize(400, 60);
        memo.setGeometry(10, 10, 329, 25);
        QFont bold = memo.font();
        bold.setBold(true);
        bold.setPixelSize(13);
        memo.setFont(bold);
        window.show();
    }
    QWidget window;
    controls::Memo memo{&window};
};

QPalette withColour(QPalette palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(role, colour);
    return palette;
}

// The caret's flash time for the duration of a test.
class FlashTime
{
public:
    explicit FlashTime(int milliseconds) : m_saved(QGuiApplication::styleHints()->cursorFlashTime())
    {
        QGuiApplication::styleHints()->setCursorFlashTime(milliseconds);
    }
    ~FlashTime() { QGuiApplication::styleHints()->setCursorFlashTime(m_saved); }
    FlashTime(const FlashTime &) = delete;
    FlashTime &operator=(const FlashTime &) = delete;

private:
    int m_saved;
};

// Fusion, with the focus ring drawn as a solid band of `width` pixels in one colour inside the
// rectangle a control asks for, so that the pixels show where a control asked for its ring
// whatever ring the program's own style draws (tests/look/tst_outline_style.cpp checks that one).
class SolidFocusRingStyle : public QProxyStyle
{
public:
    static constexpr int width = 4;
    static inline const QColor colour{0, 0, 128};

    SolidFocusRingStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override
    {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect &r = option->rect;
        painter->fillRect(r.x(), r.y(), r.width(), width, colour);
        painter->fillRect(r.x(), r.bottom() - width + 1, r.width(), width, colour);
        painter->fillRect(r.x(), r.y(), width, r.height(), colour);
        painter->fillRect(r.right() - width + 1, r.y(), width, r.height(), colour);
    }
};

// A memo with one line of text and a line edit to take the focus elsewhere, on an active window.
struct FocusFixture
{
    explicit FocusFixture(bool readOnly)
    {
        memo.setGeometry(0, 0, 150, 60);
        memo.setReadOnly(readOnly);
        memo.setLines({QStringLiteral("текст")});
        elsewhere.move(0, 70);
        window.show();
        window.activateWindow();
    }

    // How many pixels of the memo's border, `width` pixels all round, are `colour`, and how many
    // there are.
    std::pair<int, int> borderPixels(const QColor &colour, int width)
    {
        const QImage shown = memo.grab().toImage();
        const QRect inside = shown.rect().adjusted(width, width, -width, -width);
        int matching = 0;
        int all = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (inside.contains(x, y))
                    continue;
                ++all;
                matching += shown.pixelColor(x, y) == colour;
            }
        }
        return {matching, all};
    }

    // How many pixels of the caret's place behind the text are dark.
    int darkPixelsAtCaret()
    {
        const QRect caret = memo.cursorRect().translated(memo.viewport()->pos());
        const QImage shown = memo.grab().toImage();
        int dark = 0;
        for (int y = caret.top(); y <= caret.bottom(); ++y) {
            for (int x = caret.left(); x <= caret.right(); ++x)
                dark += shown.pixelColor(x, y).lightness() < 128;
        }
        return dark;
    }

    QWidget window;
    controls::Memo memo{&window};
    QLineEdit elsewhere{&window};
};

} // namespace

class MemoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keepsLinesExactly_data();
    void keepsLinesExactly();
    void neverScrolls_data();
    void neverScrolls();
    void backgroundIsSystemWindowColour_data();
    void backgroundIsSystemWindowColour();
    void tabMovesFocusOn_data();
    void tabMovesFocusOn();
    void editableMemoTakesDroppedText_data();
    void editableMemoTakesDroppedText();
    void readOnlyMemoRefusesDrops();
    void focusedShowsCaret_data();
    void focusedShowsCaret();
    void focusedIsFramed_data();
    void focusedIsFramed();
    void readOnlyCaretBlinks();
    void readOnlySelectsWithKeyboard_data();
    void readOnlySelectsWithKeyboard();
    void pasteIsCutToTheMemosLength();
};

void MemoTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void MemoTest::keepsLinesExactly_data()
{
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("trailing blank") << QStringList{
        QStringLiteral("Я предлагаю пройти тебе мой тест.Он состоит из A и B частей,которые "
                       "различаюся уровнем "),
        QStringLiteral("сложности.")};
    QTest::newRow("leading and inner blanks")
        << QStringList{QStringLiteral("  два  пробела"), QStringLiteral("   ")};
    QTest::newRow("empty line between")
        << QStringList{QStringLiteral("первая"), QString(), QStringLiteral("третья")};
    QTest::newRow("empty last line") << QStringList{QStringLiteral("первая"), QString()};
    QTest::newRow("no-break space") << QStringList{QStringLiteral("в 9\u00a0раз")};
    QTest::newRow("tab character") << QStringList{QStringLiteral("a\tb")};
}

void MemoTest::keepsLinesExactly()
{
    QFETCH(QStringList, lines);
    controls::Memo memo;
    memo.resize(100, 40); // narrower than the lines: wrapping must not split them
    memo.setLines(lines);
    QCOMPARE(memo.lines(), lines);
    memo.setProperty("lines", QStringList{QStringLiteral("x")});
    QCOMPARE(memo.lines(), QStringList{QStringLiteral("x")});
}

void MemoTest::neverScrolls_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("firstLineWraps");
    QTest::newRow("more lines than fit") << QStringList(20, QStringLiteral("строка")) << false;
    QTest::newRow("a word wider than the box")
        << QStringList{QString(200, QLatin1Char('m'))} << true;
}

void MemoTest::neverScrolls()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, firstLineWraps);
    controls::Memo memo;
    memo.resize(120, 40);
    memo.setLines(lines);
    memo.show();
    QVERIFY(testing_support::waitForWindowExposed(&memo));

    QVERIFY(!memo.verticalScrollBar()->isVisible());
    QVERIFY(!memo.horizontalScrollBar()->isVisible());
    // Long lines are wrapped at the box's width instead.
    QCOMPARE(memo.document()->firstBlock().layout()->lineCount() > 1, firstLineWraps);
}

void MemoTest::backgroundIsSystemWindowColour_data()
{
    QTest::addColumn<QPalette::ColorRole>("parentRole");
    QTest::addColumn<bool>("textColourOfItsOwn");

    QTest::newRow("olive window") << QPalette::Window << false;
    QTest::newRow("olive text boxes") << QPalette::Base << false;
    QTest::newRow("olive text boxes, memo with a text colour") << QPalette::Base << true;
}

void MemoTest::backgroundIsSystemWindowColour()
{
    QFETCH(QPalette::ColorRole, parentRole);
    QFETCH(bool, textColourOfItsOwn);

    QWidget window;
    window.resize(200, 100);
    window.setPalette(withColour(window.palette(), parentRole, olive));
    controls::Memo memo(&window);
    memo.setGeometry(10, 10, 150, 60);
    memo.setReadOnly(true);
    if (textColourOfItsOwn) {
        // As a window's description gives it: a palette with the text colour alone.
        QPalette own;
        own.setColor(QPalette::Text, olive);
        memo.setPalette(own);
    }
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    const QImage shown = memo.grab().toImage();
    QCOMPARE(shown.pixelColor(memo.rect().center()),
             controls::systemColor(controls::SystemColor::Window));
    QVERIFY(controls::systemColor(controls::SystemColor::Window) != olive);
}

void MemoTest::tabMovesFocusOn_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only") << true;
    QTest::newRow("editable") << false;
}

void MemoTest::tabMovesFocusOn()
{
    QFETCH(bool, readOnly);

    QWidget window;
    QLineEdit before(&window);
    controls::Memo memo(&window);
    memo.setGeometry(0, 30, 150, 60);
    memo.setReadOnly(readOnly);
    memo.setLines({QStringLiteral("текст")});
    QLineEdit after(&window);
    after.move(0, 100);
    window.show();
    window.activateWindow();
    QVERIFY(testing_support::waitForWindowActive(&window));

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &after);
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &before);
    QCOMPARE(memo.lines(), QStringList{QStringLiteral("текст")});
}

void MemoTest::editableMemoTakesDroppedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dropped");

    const QString question = QStringLiteral("7.Внутренню энергию можно изменить");
    // Longer than the box is wide: it wraps, and the box shows its last line.
    const QString wrapped = QStringLiteral("сложности.сложности.сложности.сложности.сложности.");
    const QString longLine =
        QStringLiteral("Содержит 8 тестовых заданий и 1 задачу.Это простые задания,проверяющие "
                       "усвоение наиболее важных ");
    QTest::newRow("a word into the question") << question << QStringLiteral("Да ");
    QTest::newRow("a long line into the question") << question << longLine;
    QTest::newRow("a long line into wrapped text") << wrapped << longLine;
    QTest::newRow("digits into wrapped text") << wrapped << QString(40, QLatin1Char('7'));
    QTest::newRow("two lines into wrapped text") << wrapped << QStringLiteral("a\nb");
    QTest::newRow("a word into wrapped text") << wrapped << QStringLiteral("Да ");
}

void MemoTest::editableMemoTakesDroppedText()
{
    QFETCH(QString, text);
    QFETCH(QString, dropped);
    OneLineMemo box;
    box.memo.setPlainText(text);
    QVERIFY(testing_support::waitForWindowExposed(&box.window));
    // The learner has gone to the end of the text, so the box shows its last line.
    box.memo.setFocus();
    QTest::keyClick(&box.memo, Qt::Key_End, Qt::ControlModifier);

    // Dropped at the start of the line the box shows.
    const QPoint lineStart(2, 3);
    const int at = box.memo.cursorForPosition(lineStart).position();
    QVERIFY(dropText(box.memo, dropped, lineStart));
    QCOMPARE(box.memo.toPlainText(), QString(text).insert(at, dropped));
    // The next event-loop turns lay out and paint the new text with the caret after it.
    QTest::qWait(10);
    QCOMPARE(box.memo.textCursor().position(), at + dropped.size());
    // The drop is one step of the memo's undo history.
    box.memo.undo();
    QCOMPARE(box.memo.toPlainText(), text);
}

void MemoTest::readOnlyMemoRefusesDrops()
{
    OneLineMemo box;
    const QStringList question{QStringLiteral("1.В каком состоянии находится вещество")};
    box.memo.setLines(question);
    box.memo.setReadOnly(true);
    QVERIFY(testing_support::waitForWindowExposed(&box.window));

    QVERIFY(!dropText(box.memo, QStringLiteral("чужой текст"), {2, 3}));
    QCOMPARE(box.memo.lines(), question);
}

void MemoTest::focusedShowsCaret_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only") << true;
    QTest::newRow("editable") << false;
}

void MemoTest::focusedShowsCaret()
{
    QFETCH(bool, readOnly);
    const FlashTime steady(0); // so that every picture of the focused memo shows the caret
    FocusFixture f(readOnly);
    QVERIFY(testing_support::waitForWindowActive(&f.window));

    // The caret goes behind the text, where only background lies without it.
    f.memo.setFocus();
    QTest::keyClick(&f.memo, Qt::Key_End);
    const int caretHeight = f.memo.cursorRect().height();
    const int focused = f.darkPixelsAtCaret();
    f.elsewhere.setFocus();
    const int unfocused = f.darkPixelsAtCaret();

    QVERIFY2(focused >= caretHeight / 2 && unfocused == 0,
             qPrintable(QStringLiteral("dark pixels at the caret: %1 focused, %2 not")
                            .arg(focused)
                            .arg(unfocused)));
}

void MemoTest::focusedIsFramed_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only") << true;
    QTest::newRow("editable") << false;
}

// Tab shows where it went at a glance: a focused memo has the style draw its focus ring round its
// whole border, and none once the focus leaves (what the program's style draws there, how wide
// and how it stands out against white: tests/look/tst_outline_style.cpp).
void MemoTest::focusedIsFramed()
{
    QFETCH(bool, readOnly);
    SolidFocusRingStyle style; // outlives the memo
    FocusFixture f(readOnly);
    f.memo.setStyle(&style);
    QVERIFY(testing_support::waitForWindowActive(&f.window));
    const int border = f.memo.frameWidth();
    QVERIFY(border <= SolidFocusRingStyle::width);
    const QColor mark = SolidFocusRingStyle::colour;

    f.memo.setFocus(Qt::TabFocusReason);
    const auto [framed, all] = f.borderPixels(mark, border);
    QCOMPARE(framed, all);
    f.elsewhere.setFocus(Qt::TabFocusReason);
    QCOMPARE(f.borderPixels(mark, border).first, 0);
    QCOMPARE(f.memo.isReadOnly(), readOnly);
}

void MemoTest::readOnlyCaretBlinks()
{
    const FlashTime blinking(200);
    FocusFixture f(true);
    QVERIFY(testing_support::waitForWindowActive(&f.window));
    f.memo.setFocus();
    QTest::keyClick(&f.memo, Qt::Key_End);

    // Off and on again, each within generous bounds.
    WAIT_VERIFY(f.darkPixelsAtCaret() == 0);
    WAIT_VERIFY(f.darkPixelsAtCaret() > 0);
    // A box without the focus shows no caret at all.
    f.elsewhere.setFocus();
    QCOMPARE(f.darkPixelsAtCaret(), 0);
    QTest::qWait(300);
    QCOMPARE(f.darkPixelsAtCaret(), 0);
}

// How a memo is made read-only: each way must leave it selectable with the keyboard.
enum class MadeReadOnly { ThroughBaseClass, AsProperty, AfterEditable };
Q_DECLARE_METATYPE(MadeReadOnly)

void MemoTest::readOnlySelectsWithKeyboard_data()
{
    QTest::addColumn<MadeReadOnly>("made");
    QTest::newRow("through QPlainTextEdit") << MadeReadOnly::ThroughBaseClass;
    QTest::newRow("as a window's description does") << MadeReadOnly::AsProperty;
    QTest::newRow("editable first") << MadeReadOnly::AfterEditable;
}

void MemoTest::readOnlySelectsWithKeyboard()
{
    QFETCH(MadeReadOnly, made);
    QWidget window;
    controls::Memo memo(&window);
    memo.setGeometry(0, 0, 150, 60);
    QPlainTextEdit &base = memo;
    switch (made) {
    case MadeReadOnly::ThroughBaseClass:
        base.setReadOnly(true);
        break;
    case MadeReadOnly::AsProperty:
        QVERIFY(memo.setProperty("readOnly", true));
        break;
    case MadeReadOnly::AfterEditable:
        base.setReadOnly(true);
        base.setReadOnly(false);
        base.setReadOnly(true);
        break;
    }
    const QStringList lines{QStringLiteral("первая"), QStringLiteral("вторая")};
    memo.setLines(lines);
    window.show();
    window.activateWindow();
    QVERIFY(testing_support::waitForWindowActive(&window));
    memo.setFocus();

    QTest::keyClick(&memo, Qt::Key_Right);
    QTest::keyClick(&memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(memo.textCursor().selectedText(), QStringLiteral("ер"));

    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));

    // Nothing the learner types reaches the text, the selection's removal included.
    QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
    for (const int key :
         {int(Qt::Key_X), int(Qt::Key_Delete), int(Qt::Key_Backspace), int(Qt::Key_Return)})
        QTest::keyClick(&memo, Qt::Key(key));
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(memo.lines(), lines);
    QVERIFY(memo.isReadOnly());
}

void MemoTest::pasteIsCutToTheMemosLength()
{
    OneLineMemo box;
    const QString question = QStringLiteral("7.Внутренню энергию можно изменить");
    box.memo.setPlainText(question);
    QVERIFY(testing_support::waitForWindowExposed(&box.window));
    box.memo.setFocus();

    // 10 MB at the end of the question: the memo keeps as much of it as its length leaves room for.
    QGuiApplication::clipboard()->setText(QString(10 << 20, QLatin1Char('7')));
    QTest::keyClick(&box.memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&box.memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.memo.toPlainText().size(), controls::Memo::maxLength);
    QVERIFY(box.memo.toPlainText().startsWith(question));
    // A selection is room too: pasted over the whole text, the paste replaces it.
    box.memo.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Да"));
    QTest::keyClick(&box.memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.memo.toPlainText(), QStringLiteral("Да"));
}

QTEST_MAIN(MemoTest)
#include "tst_memo.moc"
