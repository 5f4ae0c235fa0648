// Layout facts of the windows as the program's fonts draw them: texts inside their boxes, the
// score boxes over the blanks of their sentence, every result inside its box.
#include "controls/memo.h"
#include "controls/score_box.h"
#include "part_a/answer_key.h"
#include "part_b/answer_key.h"
#include "scoring/score.h"
#include "tests/windows/windows_test_case.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace windows_testing;

namespace {

// Both pictures of a comparison come out in one opaque 32-bit format, so their pixels can be
// compared with each other and with QColor::rgb(), whose alpha is full as well.
QImage rendered(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect differingArea(const QImage &a, const QImage &b)
{
    // A null rectangle united with a pixel becomes that pixel, so the area grows from the first
    // difference found; differences at (3, 2) and (7, 5) give 5x4. Equal pictures leave it null,
    // with an empty size. The loops run over the size of `a`, so `b` must be at least as large.
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The size of the ink of `text` in `box`: what the text adds to the empty box.
QSize inkSize(controls::ScoreBox &box, const QString &text)
{
    // Emptying the box first makes its frame and background the same in both pictures, so they
    // drop out of the difference. The box is left holding `text`, and its size must not change
    // between the two pictures.
    box.setText(QString());
    const QImage empty = rendered(box);
    box.setText(text);
    return differingArea(empty, rendered(box)).size();
}

// Names a widget in a failure message; the class name still tells something where the object name
// is empty.
QString describe(const QWidget &widget)
{
    return QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(' ') +
           widget.objectName();
}

} // namespace

// Qt Test runs a test slot once for each row that the slot of the same name ending in _data adds,
// and QFETCH takes the row's values by column name and type.
class LayoutTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void memoLinesFitWithoutWrapping_data();
    void memoLinesFitWithoutWrapping();
    void memoTextsShowWhole_data();
    void memoTextsShowWhole();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void scoreBoxesLieOverTheBlanks_data();
    void scoreBoxesLieOverTheBlanks();
    void everyResultFitsItsBox_data();
    void everyResultFitsItsBox();

private:
    // Brings the window of the current row up in the running program and returns it; the program
    // keeps the widget.
    QWidget &shown(Window window);
};

QWidget &LayoutTest::shown(Window window)
{
    if (window != Window::Menu)
        program().open(window);
    return program().window(window);
}

void LayoutTest::memoLinesFitWithoutWrapping_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("menu") << Window::Menu;
    QTest::newRow("part B") << Window::PartB;
}

void LayoutTest::memoLinesFitWithoutWrapping()
{
    QFETCH(Window, window);
    QStringList tooLong;
    for (const controls::Memo *memo : shown(window).findChildren<controls::Memo *>()) {
        const QFontMetrics metrics(memo->font());
        const auto margin = static_cast<int>(memo->document()->documentMargin());
        // The document keeps its margin on the left and on the right, so it is taken off twice: a
        // viewport of 300 px with a margin of 4 leaves 292 px for a line.
        const int room = memo->viewport()->width() - 2 * margin;
        for (const QString &line : memo->lines()) {
            // A line exactly as wide as the room passes. Failures are gathered over all the memos,
            // so one run reports every line that is too long.
            if (metrics.horizontalAdvance(line) > room)
                tooLong << QStringLiteral("%1: %2 px > %3 px: %4")
                               .arg(memo->objectName())
                               .arg(metrics.horizontalAdvance(line))
                               .arg(room)
                               .arg(line);
        }
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QLatin1Char('\n'))));
}

// Lines are as far apart as the font's height and its leading say, and Qt reads the leading
// differently from one version to the next (Liberation Sans at 16 px: 1 px with Qt 6.4, 0 with
// 6.8); whichever it reads, every memo shows its whole text.
void LayoutTest::memoTextsShowWhole_data()
{
    // The rows are those of the texts test, so a window added there is tested here too.
    textsFitTheirBoxes_data();
}

void LayoutTest::memoTextsShowWhole()
{
    QFETCH(Window, window);
    QStringList cut;
    for (const controls::Memo *memo : shown(window).findChildren<controls::Memo *>()) {
        const QTextDocument *document = memo->document();
        // Starts with the margins above the first block and below the last; the loop adds each
        // block as laid out, wrapped lines included. Three blocks of 18 px with a margin of 4 need
        // 62 px.
        qreal height = 2 * document->documentMargin();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            height += document->documentLayout()->blockBoundingRect(block).height();
        if (height > memo->viewport()->height())
            cut << QStringLiteral("%1 needs %2 px, shows %3 px")
                       .arg(memo->objectName())
                       .arg(height)
                       .arg(memo->viewport()->height());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void LayoutTest::textsFitTheirBoxes_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("menu") << Window::Menu;
    QTest::newRow("part A") << Window::PartA;
    QTest::newRow("part B") << Window::PartB;
}

void LayoutTest::textsFitTheirBoxes()
{
    QFETCH(Window, window);
    QWidget &form = shown(window);
    QWidgetList texts;
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        // The casts also accept classes derived from these three.
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget) ||
            qobject_cast<QRadioButton *>(widget))
            texts << widget;
    }
    // Without this, a window in which no texts were found would pass with nothing measured.
    QVERIFY(!texts.isEmpty());
    QStringList cut;
    for (const QWidget *widget : texts) {
        // The size hint depends on the widget's text and font, so it is compared with the size the
        // widget really has; being short in either direction counts as cut.
        const QSize needed = widget->sizeHint();
        if (needed.width() > widget->width() || needed.height() > widget->height())
            cut << QStringLiteral("%1 needs %2x%3, has %4x%5")
                       .arg(describe(*widget))
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(widget->width())
                       .arg(widget->height());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void LayoutTest::scoreBoxesLieOverTheBlanks_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("sentence");
    QTest::addColumn<QByteArray>("countBox");
    QTest::addColumn<QByteArray>("percentBox");
    QTest::addColumn<QByteArray>("checkButton");
    // The names do not carry over between the parts: Edit3 is the percent box in part A but the
    // count box in part B.
    QTest::newRow("part A") << Window::PartA << QByteArray("Label6") << QByteArray("Edit2")
                            << QByteArray("Edit3") << QByteArray("Button1");
    QTest::newRow("part B") << Window::PartB << QByteArray("Label4") << QByteArray("Edit3")
                            << QByteArray("Edit4") << QByteArray("button1");
}

void LayoutTest::scoreBoxesLieOverTheBlanks()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, sentence);
    QFETCH(QByteArray, countBox);
    QFETCH(QByteArray, percentBox);
    QFETCH(QByteArray, checkButton);
    QWidget &form = shown(window);
    // The sentence and its boxes are examined only after the check button is pressed, here with no
    // answers given; the test then verifies that they are visible.
    control<QPushButton>(form, checkButton.constData())->click();
    auto *label = control<QLabel>(form, sentence.constData());
    QVERIFY(label->isVisible());

    // The sentence as drawn, without the boxes over it: no box may hide any of its ink.
    const QImage drawn = rendered(*label);
    // Any pixel not exactly of this colour counts as ink, the soft edges of letters included.
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    for (const QByteArray &boxName : {countBox, percentBox}) {
        const auto *box = control<controls::ScoreBox>(form, boxName.constData());
        QVERIFY(box->isVisible());
        // The columns compared below say nothing about height, so this makes sure the box really
        // lies on the sentence.
        QVERIFY(box->geometry().intersects(label->geometry()));
        // Turns the box's place into columns of the label's picture, which relies on both having
        // the same parent. A label at x = 40 and a box at 100, 30 px wide, give columns 60 to 89.
        const int first = box->x() - label->x();
        const int last = first + box->width() - 1;
        // Also keeps the loop below from reading pixels outside the picture.
        QVERIFY2(first >= 0 && last < drawn.width(), "the box reaches beyond its sentence");
        for (int x = first; x <= last; ++x) {
            // The whole height of the label is searched, so ink directly above or below the box
            // fails too.
            for (int y = 0; y < drawn.height(); ++y) {
                if (drawn.pixel(x, y) != background)
                    QFAIL(qPrintable(QStringLiteral("%1 covers ink of the sentence at x = %2")
                                         .arg(box->objectName())
                                         .arg(label->x() + x)));
            }
        }
    }
}

void LayoutTest::everyResultFitsItsBox_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QStringList>("results");
    // Makes the text of every possible result, none right and all right included: 3 questions give
    // 4 texts, for 0, 1, 2 and 3.
    const auto results = [](int questionCount, bool percent) {
        QStringList texts;
        for (int correct = 0; correct <= questionCount; ++correct) {
            const scoring::Score score = scoring::makeScore(correct, questionCount);
            texts << QString::fromStdString(percent ? score.percentText : score.scoreText);
        }
        return texts;
    };
    QTest::newRow("part A count") << Window::PartA << QByteArray("Edit2")
                                  << results(part_a::questionCount, false);
    QTest::newRow("part A percent")
        << Window::PartA << QByteArray("Edit3") << results(part_a::questionCount, true);
    QTest::newRow("part B count") << Window::PartB << QByteArray("Edit3")
                                  << results(part_b::questionCount, false);
    QTest::newRow("part B percent")
        << Window::PartB << QByteArray("Edit4") << results(part_b::questionCount, true);
}

void LayoutTest::everyResultFitsItsBox()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, box);
    QFETCH(QStringList, results);
    auto *scoreBox = control<controls::ScoreBox>(shown(window), box.constData());
    // Kept because the loop enlarges the box and must put it back before the next result is
    // measured.
    const QSize designed = scoreBox->size();
    for (const QString &result : results) {
        const QSize shownInk = inkSize(*scoreBox, result);
        // A roomy box shows the whole text; in the designed box nothing of it may be cut off.
        scoreBox->resize(designed + QSize(100, 40));
        // Sizes of ink are compared rather than pictures, since the text may stand elsewhere in
        // the larger box. Ink of 30x12 px that shows as 26x12 in the designed box has lost 4 px of
        // its width.
        const QSize wholeInk = inkSize(*scoreBox, result);
        scoreBox->resize(designed);
        // A text that drew nothing would give two equal empty sizes and pass the comparison below.
        QVERIFY2(!wholeInk.isEmpty(), qPrintable(result));
        QVERIFY2(shownInk == wholeInk,
                 qPrintable(QStringLiteral("\"%1\" shows %2x%3 px of its %4x%5 px")
                                .arg(result)
                                .arg(shownInk.width())
                                .arg(shownInk.height())
                                .arg(wholeInk.width())
                                .arg(wholeInk.height())));
    }
}

// The class is declared in a .cpp file, so the moc output is included after it; without that, the
// definitions Q_OBJECT calls for would be lacking at link time.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
