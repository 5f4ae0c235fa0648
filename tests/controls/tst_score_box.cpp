// ScoreBox: every result the windows can show, at every resolution, is seen whole inside the frame
// of a box as wide as it asks for.
#include "controls/score_box.h"
#include "forms/design_fonts.h"
#include "scoring/score.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

namespace {

// Where a text's ink is in a rendering: the first and last columns that hold any, the columns
// that do counted from the first, and how many rows hold any. A pixel is ink where the text
// darkens it by more than half the way to black, against the same rendering without the text.
struct Ink
{
    int firstColumn = -1;
    int lastColumn = -1;
    QList<int> columns;
    int rows = 0;
};

Ink inkOf(const QImage &withText, const QImage &withoutText)
{
    const auto isInk = [&](int x, int y) {
        return qGray(withoutText.pixel(x, y)) - qGray(withText.pixel(x, y)) > 128;
    };
    Ink ink;
    QList<bool> inkRows(withText.height(), false);
    for (int x = 0; x < withText.width(); ++x) {
        bool inkColumn = false;
        for (int y = 0; y < withText.height(); ++y) {
            if (isInk(x, y)) {
                inkColumn = true;
                inkRows[y] = true;
            }
        }
        if (!inkColumn)
            continue;
        if (ink.firstColumn < 0)
            ink.firstColumn = x;
        ink.lastColumn = x;
        ink.columns.append(x - ink.firstColumn);
    }
    ink.rows = static_cast<int>(inkRows.count(true));
    return ink;
}

// The text as `edit` shows it.
Ink shownInk(QLineEdit &edit, const QString &text)
{
    edit.setText(QString());
    const QImage blank = edit.grab().toImage();
    edit.setText(text);
    return inkOf(edit.grab().toImage(), blank);
}

// The columns inside the box's frame.
QRect insideFrame(const QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
}

// A window holding the box under test and, for comparison, a line edit of the same height and
// font that is wide enough for any result. The focus is on a button, as when a result is
// shown, so that neither box draws a text cursor.
class Stage
{
public:
    Stage(int boxHeight, const QFont &font)
    {
        m_box.setGeometry(10, 10, 10, boxHeight);
        m_box.setFont(font);
        m_wide.setGeometry(QRect(QPoint(10, 60), QSize(200, boxHeight)));
        m_wide.setFont(font);
        m_button.move(10, 110);
        m_button.setFocus();
        m_window.show();
    }

    bool ready() { return testing_support::waitForWindowExposed(&m_window); }
    controls::ScoreBox &box() { return m_box; }
    QLineEdit &wide() { return m_wide; }

private:
    QWidget m_window;
    QPushButton m_button{QStringLiteral("Узнать результат"), &m_window};
    controls::ScoreBox m_box{&m_window};
    QLineEdit m_wide{&m_window};
};

QFont boldFont(int pixels)
{
    QFont font(QString::fromLatin1(forms::designFamily));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

struct BoxDesign
{
    const char *name;
    int height;
    int fontPixels; // at 96 dpi
    int questionCount;
    bool showsPercent;
};

// The score boxes of the two test windows.
const BoxDesign boxDesigns[] = {
    {"part A count", 24, 13, 9, false},
    {"part A percent", 24, 13, 9, true},
    {"part B count", 24, 13, 3, false},
    {"part B percent", 21, 11, 3, true},
};

// The resolutions the windows are tried at: the fonts grow by dpi / 96, the boxes' heights by
// the window font's text height over its designed one (12 px at 96 dpi).
struct Resolution
{
    int dpi;
    double heightScale;
};

const Resolution resolutions[] = {{96, 1.0}, {120, 16.0 / 12.0}, {144, 19.0 / 12.0}};

} // namespace

class ScoreBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsWholeResultInsideFrame_data();
    void showsWholeResultInsideFrame();
    void resultIsShownPlainlyOnFocus();
};

void ScoreBoxTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void ScoreBoxTest::showsWholeResultInsideFrame_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("text");

    for (const Resolution &resolution : resolutions) {
        for (const BoxDesign &design : boxDesigns) {
            const int pixels = qRound(design.fontPixels * resolution.dpi / 96.0);
            const int height = qRound(design.height * resolution.heightScale);
            for (int count = 0; count <= design.questionCount; ++count) {
                const scoring::Score score = scoring::makeScore(count, design.questionCount);
                const QString text = QString::fromStdString(design.showsPercent ? score.percentText
                                                                                : score.scoreText);
                QTest::addRow("%d dpi, %s %s", resolution.dpi, design.name, qPrintable(text))
                    << height << pixels << text;
            }
        }
    }
}

// At the width it asks for, a box shows the whole text, none of it on or over the frame.
void ScoreBoxTest::showsWholeResultInsideFrame()
{
    QFETCH(int, height);
    QFETCH(int, fontPixels);
    QFETCH(QString, text);

    Stage stage(height, boldFont(fontPixels));
    QVERIFY(stage.ready());
    stage.box().resize(stage.box().widthFor(text), height);

    const Ink shown = shownInk(stage.box(), text);
    const Ink whole = shownInk(stage.wide(), text);
    QVERIFY2(shown.firstColumn >= 0, "no text to be seen");
    QCOMPARE(shown.columns, whole.columns);
    QCOMPARE(shown.rows, whole.rows);
    const QRect inside = insideFrame(stage.box());
    QVERIFY2(shown.firstColumn >= inside.left() && shown.lastColumn <= inside.right(),
             qPrintable(QStringLiteral("ink in columns %1..%2, inside the frame %3..%4")
                            .arg(shown.firstColumn)
                            .arg(shown.lastColumn)
                            .arg(inside.left())
                            .arg(inside.right())));
}

void ScoreBoxTest::resultIsShownPlainlyOnFocus()
{
    Stage stage(24, boldFont(13));
    QVERIFY(stage.ready());
    stage.box().setText(QStringLiteral("100.0"));
    stage.box().setFocus(Qt::TabFocusReason);
    QVERIFY(stage.box().hasFocus());
    QVERIFY(!stage.box().hasSelectedText());
}

QTEST_MAIN(ScoreBoxTest)
#include "tst_score_box.moc"
