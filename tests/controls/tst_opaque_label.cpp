// OpaqueLabel: fitted to its text, never lower than it was given, and painting its whole rectangle.
#include "controls/opaque_label.h"
#include "forms/design_fonts.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QtTest>

namespace {

const QColor white(Qt::white);
const QColor red(Qt::red);
const QColor olive(128, 128, 0);

void setWindowColour(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

// Whether `label` has the size its text needs in its font, give or take a pixel of rounding.
bool fitsText(const controls::OpaqueLabel &label)
{
    const QFontMetrics metrics(label.font());
    const auto within = [](int size, int needed) { return size >= needed && size <= needed + 1; };
    return within(label.width(), metrics.horizontalAdvance(label.text())) &&
           within(label.height(), metrics.height());
}

} // namespace

class OpaqueLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitsItsText_data();
    void fitsItsText();
    void refitsOnFontChange();
    void keepsTheHeightItWasGiven_data();
    void keepsTheHeightItWasGiven();
    void coversWhatLiesUnder_data();
    void coversWhatLiesUnder();
};

void OpaqueLabelTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

// Ways of giving a label its text: none of them may leave it at its old size.
enum class TextSetting { ThroughQLabel, AsProperty };
Q_DECLARE_METATYPE(TextSetting)

void setText(controls::OpaqueLabel &label, TextSetting setting, const QString &text)
{
    QLabel &base = label;
    switch (setting) {
    case TextSetting::ThroughQLabel:
        base.setText(text);
        break;
    case TextSetting::AsProperty: // as a window's description sets it
        QVERIFY(label.setProperty("text", text));
        break;
    }
}

void OpaqueLabelTest::fitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextSetting>("setting");
    QTest::addColumn<bool>("whileShown"); // or before its window shows
    QTest::addColumn<bool>("pastParentEdge");

    const QString shortText = QStringLiteral("Часть A");
    const QString longText = QStringLiteral("Привет Ульвирульвирульвирульвирульвирульвирульвир.");
    QTest::newRow("short") << shortText << TextSetting::ThroughQLabel << true << false;
    QTest::newRow("short, as a property") << shortText << TextSetting::AsProperty << true << false;
    QTest::newRow("short, before its window shows")
        << shortText << TextSetting::ThroughQLabel << false << false;
    QTest::newRow("greeting past the window's edge")
        << longText << TextSetting::ThroughQLabel << true << true;
    QTest::newRow("long, as a property before its window shows")
        << longText << TextSetting::AsProperty << false << true;
    QTest::newRow("emptied") << QString() << TextSetting::ThroughQLabel << true << false;
}

void OpaqueLabelTest::fitsItsText()
{
    QFETCH(QString, text);
    QFETCH(TextSetting, setting);
    QFETCH(bool, whileShown);
    QFETCH(bool, pastParentEdge);

    QWidget window;
    window.resize(150, 100);
    controls::OpaqueLabel label(&window);
    label.setFont(forms::designFont(19, &label));
    label.move(40, 30);
    // A text of a different length first, so that the new one must resize the label.
    label.setText(QStringLiteral("xx"));
    if (whileShown) {
        window.show();
        QVERIFY(testing_support::waitForWindowExposed(&window));
    }
    setText(label, setting, text);
    if (!whileShown)
        window.show();
    // Fitted before it is next painted: once the events posted meanwhile are handled.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(label.text(), text);
    QVERIFY2(fitsText(label),
             qPrintable(QStringLiteral("%1 x %2").arg(label.width()).arg(label.height())));
    QCOMPARE(label.pos(), QPoint(40, 30));
    QCOMPARE(label.geometry().right() >= window.width(), pastParentEdge);

    label.setText(QStringLiteral("Привет"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(fitsText(label));
    QCOMPARE(label.pos(), QPoint(40, 30));
}

void OpaqueLabelTest::refitsOnFontChange()
{
    controls::OpaqueLabel label;
    label.setText(QStringLiteral("Физика.Тест"));
    label.setFont(forms::designFont(33, &label));
    QVERIFY(fitsText(label));
}

void OpaqueLabelTest::keepsTheHeightItWasGiven_data()
{
    QTest::addColumn<int>("givenHeight");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("textFirst"); // the text before the font, as a window is built

    // The menu's band: 24 high in a 19-pixel face whose line is shorter.
    QTest::newRow("higher than the text") << 24 << 19 << true;
    QTest::newRow("higher than the text, font first") << 24 << 19 << false;
    QTest::newRow("lower than the text") << 10 << 19 << true;
}

void OpaqueLabelTest::keepsTheHeightItWasGiven()
{
    QFETCH(int, givenHeight);
    QFETCH(int, fontPixels);
    QFETCH(bool, textFirst);

    QWidget window;
    const QFont font = forms::designFont(fontPixels, &window);
    const int textHeight = [&font] {
        controls::OpaqueLabel free; // given no height of its own
        free.setText(QStringLiteral("вввв"));
        free.setFont(font);
        return free.height();
    }();
    controls::OpaqueLabel label(&window);
    label.setGeometry(0, 448, 1375, givenHeight);
    QVERIFY2(textHeight != givenHeight, "the case needs a text of another height");
    if (!textFirst)
        label.setFont(font);
    label.setText(QStringLiteral("вввв"));
    label.setFont(font);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    const int expected = std::max(givenHeight, textHeight);
    QCOMPARE(label.pos(), QPoint(0, 448));
    QVERIFY(label.width() < 1375);
    QCOMPARE(label.height(), expected);
    // A shorter text, and then an empty one, keep the height.
    const auto fittedTo = [&label](const QString &text) {
        label.setText(text);
        QCoreApplication::sendPostedEvents();
        return label.size();
    };
    QCOMPARE(fittedTo(QStringLiteral("в")).height(), expected);
    QCOMPARE(fittedTo(QString()).height(), expected);

    // A new height from outside (the window scaled to the screen) is the one then kept.
    label.setGeometry(0, 560, label.width(), givenHeight + 6);
    const QSize refitted = fittedTo(QStringLiteral("вв"));
    QCOMPARE(refitted.height(), std::max(givenHeight + 6, textHeight));
    QVERIFY(refitted.width() < 1375);
    QCOMPARE(label.pos(), QPoint(0, 560));
}

void OpaqueLabelTest::coversWhatLiesUnder_data()
{
    QTest::addColumn<bool>("colourOfItsOwn");
    QTest::addColumn<QColor>("background");

    QTest::newRow("the window's colour") << false << white;
    QTest::newRow("a colour of its own") << true << olive;
}

void OpaqueLabelTest::coversWhatLiesUnder()
{
    QFETCH(bool, colourOfItsOwn);
    QFETCH(QColor, background);

    QWidget window;
    window.resize(200, 60);
    setWindowColour(window, white);
    QWidget under(&window);
    under.setGeometry(window.rect());
    under.setAutoFillBackground(true);
    setWindowColour(under, red);
    controls::OpaqueLabel label(&window);
    label.move(10, 10);
    label.setText(QStringLiteral("Часть B"));
    if (colourOfItsOwn)
        setWindowColour(label, olive);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    // The label's corners lie outside its letters.
    const QImage shown = window.grab().toImage();
    const QRect area = label.geometry();
    QCOMPARE(shown.pixelColor(area.topLeft()), background);
    QCOMPARE(shown.pixelColor(area.topRight()), background);
    QCOMPARE(shown.pixelColor(area.bottomLeft()), background);
    QCOMPARE(shown.pixelColor(area.bottomRight()), background);
    QCOMPARE(shown.pixelColor(area.bottomRight() + QPoint(1, 1)), red);
}

QTEST_MAIN(OpaqueLabelTest)
#include "tst_opaque_label.moc"
