// ScoreBox: every result the windows can show is seen whole in the box designed for it.
#include "controls/application_look.h"
#include "controls/design_fonts.h"
#include "controls/score_box.h"
#include "scoring/score.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Where a text's ink is in a rendering: the columns that hold any, counted from the leftmost
// one, and how many rows hold any. A pixel is ink where the text darkens it by more than half
// the way to black, against the same rendering without the text.
struct Ink
{
    int firstColumn = -1;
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

// A window holding the box under test and, for comparison, a line edit of the same height and
// font that is wide enough for any result. The focus is on a button, as when a result is
// shown, so that neither box draws a text cursor.
class Stage
{
public:
    Stage(QSize boxSize, const QFont &font)
    {
        m_box.setGeometry(QRect(QPoint(10, 10), boxSize));
        m_box.setFont(font);
        m_wide.setGeometry(QRect(QPoint(10, 50), QSize(200, boxSize.height())));
        m_wide.setFont(font);
        m_button.move(10, 100);
        m_button.setFocus();
        m_window.show();
    }

    bool ready() { return QTest::qWaitForWindowExposed(&m_window); }
    controls::ScoreBox &box() { return m_box; }
    QLineEdit &wide() { return m_wide; }

private:
    QWidget m_window;
    QPushButton m_button{QStringLiteral("Узнать результат"), &m_window};
    controls::ScoreBox m_box{&m_window};
    QLineEdit m_wide{&m_window};
};

QFont boldDesignFont(int pixels, const QWidget &widget)
{
    QFont font = controls::designFont(pixels, &widget);
    font.setBold(true);
    return font;
}

struct BoxDesign
{
    const char *name;
    QSize size;
    int fontPixels;
    int questionCount;
    bool showsPercent;
};

// The score boxes of the two test windows.
const BoxDesign boxDesigns[] = {
    {"part A count", {17, 24}, 13, 9, false},
    {"part A percent", {33, 24}, 13, 9, true},
    {"part B count", {33, 24}, 13, 3, false},
    {"part B percent", {41, 21}, 11, 3, true},
};

} // namespace

class ScoreBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsWholeResult_data();
    void showsWholeResult();
};

void ScoreBoxTest::initTestCase()
{
    controls::setUpApplicationLook(*qApp);
}

void ScoreBoxTest::showsWholeResult_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("text");

    for (const BoxDesign &design : boxDesigns) {
        for (int count = 0; count <= design.questionCount; ++count) {
            const scoring::Score score = scoring::makeScore(count, design.questionCount);
            const QString text =
                QString::fromStdString(design.showsPercent ? score.percentText : score.scoreText);
            QTest::addRow("%s %s", design.name, qPrintable(text))
                << design.size << design.fontPixels << text;
        }
    }
}

void ScoreBoxTest::showsWholeResult()
{
    QFETCH(QSize, size);
    QFETCH(int, fontPixels);
    QFETCH(QString, text);

    QWidget fontSource;
    Stage stage(size, boldDesignFont(fontPixels, fontSource));
    QVERIFY(stage.ready());

    const Ink shown = shownInk(stage.box(), text);
    const Ink whole = shownInk(stage.wide(), text);
    QVERIFY2(shown.firstColumn >= 0, "no text to be seen");
    QCOMPARE(shown.columns, whole.columns);
    QCOMPARE(shown.rows, whole.rows);
}

QTEST_MAIN(ScoreBoxTest)
#include "tst_score_box.moc"
