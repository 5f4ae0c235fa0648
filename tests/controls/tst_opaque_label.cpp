// OpaqueLabel: fitted to its text, and painting its whole rectangle.
#include "controls/application_look.h"
#include "controls/design_fonts.h"
#include "controls/opaque_label.h"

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
    void coversWhatLiesUnder_data();
    void coversWhatLiesUnder();
};

void OpaqueLabelTest::initTestCase()
{
    controls::setUpApplicationLook(*qApp);
}

void OpaqueLabelTest::fitsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asProperty"); // set as a window's description sets it
    QTest::addColumn<bool>("pastParentEdge");

    QTest::newRow("short") << QStringLiteral("Часть A") << false << false;
    QTest::newRow("short, as a property") << QStringLiteral("Часть A") << true << false;
    QTest::newRow("greeting past the window's edge")
        << QStringLiteral("Привет Ульвирульвирульвирульвирульвирульвирульвир.") << false << true;
    QTest::newRow("long, as a property")
        << QStringLiteral("Привет Ульвирульвирульвирульвирульвирульвирульвир.") << true << true;
}

void OpaqueLabelTest::fitsItsText()
{
    QFETCH(QString, text);
    QFETCH(bool, asProperty);
    QFETCH(bool, pastParentEdge);

    QWidget window;
    window.resize(150, 100);
    controls::OpaqueLabel label(&window);
    label.setFont(controls::designFont(19, &label));
    label.move(40, 30);
    // A text of a different length first, so that the new one must resize the label.
    label.setText(QStringLiteral("x"));
    if (asProperty)
        label.setProperty("text", text);
    else
        label.setText(text);

    QCOMPARE(label.text(), text);
    QVERIFY2(fitsText(label),
             qPrintable(QStringLiteral("%1 x %2").arg(label.width()).arg(label.height())));
    QCOMPARE(label.pos(), QPoint(40, 30));
    QCOMPARE(label.geometry().right() >= window.width(), pastParentEdge);

    label.setText(QStringLiteral("Привет"));
    QVERIFY(fitsText(label));
    QCOMPARE(label.pos(), QPoint(40, 30));
}

void OpaqueLabelTest::refitsOnFontChange()
{
    controls::OpaqueLabel label;
    label.setText(QStringLiteral("Физика.Тест"));
    label.setFont(controls::designFont(33, &label));
    QVERIFY(fitsText(label));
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
    QVERIFY(QTest::qWaitForWindowExposed(&window));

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
