// Memo: its lines, its look and its place in the tab order.
#include "controls/application_look.h"
#include "controls/memo.h"
#include "controls/system_colors.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

const QColor olive(128, 128, 0);

QPalette withColour(QPalette palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(role, colour);
    return palette;
}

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
};

void MemoTest::initTestCase()
{
    controls::setUpApplicationLook(*qApp);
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
    QVERIFY(QTest::qWaitForWindowExposed(&memo));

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
    QVERIFY(QTest::qWaitForWindowExposed(&window));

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
    QVERIFY(QTest::qWaitForWindowActive(&window));

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &after);
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &before);
    QCOMPARE(memo.lines(), QStringList{QStringLiteral("текст")});
}

QTEST_MAIN(MemoTest)
#include "tst_memo.moc"
