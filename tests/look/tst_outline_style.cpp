// The outline of every kind of control the windows use stands out against their white background
// by at least 3:1: those Fusion draws (through OutlineStyle), a radio group's own frame and every
// edge of a memo's sunken frame. Where the keyboard focus is shows on every kind of control, as
// the pixels drawn say: the focus ring is at least 2 pixels wide at 96 dpi and in proportion at a
// higher resolution, and stands out by at least 3:1 against what the control shows without the
// focus and against the window's white round it. Run at 96 and at 144 dpi (the screen given by
// the test's environment).
#include "controls/completing_combo_box.h"
#include "controls/memo.h"
#include "controls/push_button.h"
#include "controls/radio_button.h"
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

#include <algorithm>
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

constexpr double leastContrast = 3.0;
const QColor windowColour = Qt::white;

// The windows' background, on a test's own window.
void paintWindowColour(QWidget &window)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, windowColour);
    window.setPalette(palette);
}

// How much larger the program lays its windows out on this screen, near enough for a test: the
// resolution over the designed 96 dpi.
double screenScale()
{
    return qApp->primaryScreen()->logicalDotsPerInchY() / 96.0;
}

// The pixels that show the focus: changed by at least 3:1 from the unfocused picture and at least
// 3:1 from the window's colour. Anti-aliased pixels at the ring's edges fall short and are left
// out; the widths below count only pixels that meet both.
struct FocusMark
{
    QImage focused;
    QImage unfocused;

    bool marks(int x, int y) const
    {
        const QColor shown = focused.pixelColor(x, y);
        return testing_support::contrastRatio(shown, unfocused.pixelColor(x, y)) >= leastContrast &&
               testing_support::contrastRatio(shown, windowColour) >= leastContrast;
    }

    QRect bounds() const
    {
        QRect found;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (marks(x, y))
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    // Marked pixels in a row from (x, y) on, one `step` at a time.
    int run(int x, int y, int stepX, int stepY) const
    {
        int count = 0;
        while (x >= 0 && y >= 0 && x < focused.width() && y < focused.height() && marks(x, y)) {
            ++count;
            x += stepX;
            y += stepY;
        }
        return count;
    }
};

} // namespace

Q_DECLARE_METATYPE(MakeControl)

class OutlineStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outlineStandsOutAgainstWhite_data();
    void outlineStandsOutAgainstWhite();
    void sunkenFrameStandsOutOnEverySide();
    void focusIsSeen_data();
    void focusIsSeen();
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
    paintWindowColour(window);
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
    const double contrast = testing_support::contrastRatio(outline, windowColour);
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("darkest pixel %1, %2:1 against white")
                                             .arg(outline.name())
                                             .arg(contrast, 0, 'f', 2)));
}

// A sunken frame is dark at the top and left and light at the bottom and right; the light side must
// not fade into the white window either.
void OutlineStyleTest::sunkenFrameStandsOutOnEverySide()
{
    QWidget window;
    paintWindowColour(window);
    window.resize(300, 60);
    auto *memo = new controls::Memo(&window);
    memo->setGeometry(10, 10, 273, 25);
    window.show();
    QVERIFY(testing_support::waitForWindowExposed(&window));

    const QImage shown = memo->grab().toImage();
    const int border = memo->frameWidth();
    const QPoint middle = shown.rect().center();
    // The darkest pixel across the border at the middle of each side.
    const auto darkestAcross = [&](QPoint from, QPoint step) {
        QColor found = Qt::white;
        for (int i = 0; i < border; ++i, from += step) {
            const QColor pixel = shown.pixelColor(from);
            if (pixel.lightness() < found.lightness())
                found = pixel;
        }
        return found;
    };
    const struct
    {
        const char *side;
        QColor darkest;
    } sides[] = {
        {"top", darkestAcross({middle.x(), 0}, {0, 1})},
        {"left", darkestAcross({0, middle.y()}, {1, 0})},
        {"bottom", darkestAcross({middle.x(), shown.height() - 1}, {0, -1})},
        {"right", darkestAcross({shown.width() - 1, middle.y()}, {-1, 0})},
    };
    for (const auto &[side, darkest] : sides) {
        const double contrast = testing_support::contrastRatio(darkest, windowColour);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 edge %2, %3:1 against white")
                                                 .arg(QString::fromLatin1(side), darkest.name())
                                                 .arg(contrast, 0, 'f', 2)));
    }
}

void OutlineStyleTest::focusIsSeen_data()
{
    QTest::addColumn<MakeControl>("make");
    QTest::addColumn<QSize>("designSize");

    // With the captions and texts of the windows, at the sizes they give at 96 dpi.
    QTest::newRow("radio button") << MakeControl([](QWidget *w) {
        return new controls::RadioButton(QStringLiteral("Только в твердом"), w);
    }) << QSize(145, 17);
    QTest::newRow("check box") << MakeControl([](QWidget *w) {
        return new QCheckBox(QStringLiteral("Эбонит"), w);
    }) << QSize(97, 17);
    QTest::newRow("answer box") << MakeControl([](QWidget *w) { return new QLineEdit(w); })
                                << QSize(81, 21);
    QTest::newRow("read-only memo") << MakeControl([](QWidget *w) {
        auto *memo = new controls::Memo(w);
        memo->setLines({QStringLiteral("6.Диэлектриками являются")});
        memo->setReadOnly(true);
        return memo;
    }) << QSize(273, 25);
    QTest::newRow("editable memo") << MakeControl([](QWidget *w) {
        auto *memo = new controls::Memo(w);
        memo->setLines({QStringLiteral("7.Внутренню энергию можно изменить")});
        return memo;
    }) << QSize(329, 25);
    QTest::newRow("editable list") << MakeControl([](QWidget *w) {
        auto *list = new controls::CompletingComboBox(w);
        list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        list->setCurrentIndex(-1);
        return list;
    }) << QSize(41, 21);
    QTest::newRow("push button") << MakeControl([](QWidget *w) {
        auto *button = new controls::PushButton(w);
        button->setText(QStringLiteral("Узнать результат"));
        return button;
    }) << QSize(129, 33);
}

void OutlineStyleTest::focusIsSeen()
{
    QFETCH(MakeControl, make);
    QFETCH(QSize, designSize);
    const double scale = screenScale();

    QWidget window;
    paintWindowColour(window);
    QFont font = window.font();
    font.setPixelSize(qRound(11 * scale));
    window.setFont(font);
    window.resize(qRound(400 * scale), qRound(80 * scale));
    auto *focusElsewhere = new controls::PushButton(&window);
    focusElsewhere->setGeometry(0, window.height() - 1, 1, 1);
    QWidget *control = make(&window);
    control->setGeometry(QRect(QPoint(10, 10), designSize * scale));
    window.show();
    QVERIFY(testing_support::waitForWindowActive(&window));

    focusElsewhere->setFocus(Qt::TabFocusReason);
    FocusMark mark;
    mark.unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    mark.focused = control->grab().toImage();

    const QRect ring = mark.bounds();
    QVERIFY2(ring.isValid(), "nothing shows the focus by 3:1");
    const QPoint middle = ring.center();
    const int left = mark.run(ring.left(), middle.y(), 1, 0);
    const int right = mark.run(ring.right(), middle.y(), -1, 0);
    const int top = mark.run(middle.x(), ring.top(), 0, 1);
    const int bottom = mark.run(middle.x(), ring.bottom(), 0, -1);
    const int narrowest = std::min({left, right, top, bottom});
    const int least = static_cast<int>(2 * scale);
    QVERIFY2(
        narrowest >= least,
        qPrintable(QStringLiteral("the ring round %1,%2 %3x%4 is %5 (left) %6 (right) %7 (top) "
                                  "%8 (bottom) pixels wide at 3:1, less than %9")
                       .arg(ring.x())
                       .arg(ring.y())
                       .arg(ring.width())
                       .arg(ring.height())
                       .arg(left)
                       .arg(right)
                       .arg(top)
                       .arg(bottom)
                       .arg(least)));
}

QTEST_MAIN(OutlineStyleTest)
#include "tst_outline_style.moc"
