// The outline of every kind of control the windows use stands out against their white background
// by at least 3:1: those Fusion draws (through OutlineStyle) and a radio group's own frame.
#include "controls/completing_combo_box.h"
#include "controls/radio_group.h"
#include "look/application_look.h"
#include "tests/support/contrast.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using MakeControl = std::function<QWidget *(QWidget *window)>;

// The darkest pixel of the left third of `image`: with no text drawn, the outline of a control's
// frame or of its box or circle, clear of a list's arrow.
QColor darkest(const QImage &image)
{
    QColor found = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 3; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() < found.lightness())
                found = pixel;
        }
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(MakeControl)

class OutlineStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outlineStandsOutAgainstWhite_data();
    void outlineStandsOutAgainstWhite();
};

void OutlineStyleTest::initTestCase()
{
    look::setUpApplicationLook(*qApp);
}

void OutlineStyleTest::outlineStandsOutAgainstWhite_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<QSize>("size");

    // Without captions or text, so that only the outline is dark; at the sizes the windows give.
    QTest::newRow("check box") << MakeControl([](QWidget *w) { return new QCheckBox(w); })
                               << QSize(113, 25);
    QTest::newRow("radio button") << MakeControl([](QWidget *w) { return new QRadioButton(w); })
                                  << QSize(65, 25);
    QTest::newRow("answer box") << MakeControl([](QWidget *w) { return new QLineEdit(w); })
                                << QSize(81, 21);
    QTest::newRow("list") << MakeControl([](QWidget *w) {
        auto *list = new controls::CompletingComboBox(w);
        list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        list->setCurrentIndex(-1);
        return list;
    }) << QSize(41, 21);
    QTest::newRow("radio group") << MakeControl([](QWidget *w) {
        return new controls::RadioGroup(w);
    }) << QSize(145, 105);
    QTest::newRow("push button") << MakeControl([](QWidget *w) { return new QPushButton(w); })
                                 << QSize(81, 25);
}

void OutlineStyleTest::outlineStandsOutAgainstWhite()
{
    QFETCH(MakeControl, make);
    QFETCH(QSize, size);

    QWidget window;
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.resize(200, 60);
    auto *focusElsewhere = new QPushButton(&window);
    focusElsewhere->setGeometry(0, 50, 1, 1);
    QWidget *control = make(&window);
    control->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    focusElsewhere->setFocus();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    const QImage shown = control->grab().toImage();
    const QColor outline = darkest(shown);
    const double contrast = testing_support::contrastRatio(outline, Qt::white);
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("darkest pixel %1, %2:1 against white")
                                             .arg(outline.name())
                                             .arg(contrast, 0, 'f', 2)));
}

QTEST_MAIN(OutlineStyleTest)
#include "tst_outline_style.moc"
