// The score line: its two boxes are made wide enough for every result and placed over the first
// two runs of blanks of the sentence, and a sentence without two such runs, or a run too short for
// its box, is reported instead of being covered wherever the boxes lie.
#include "controls/score_box.h"
#include "controls/score_sentence.h"
#include "forms/score_line.h"
#include "scoring/score.h"
#include "tests/support/plain_look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <string>

namespace {

// Where the boxes stand before they are placed: left of the sentence, over no blank.
constexpr int unplacedX = 3;

QFont boldFont(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A sentence, its two boxes and its check button, in part A's fonts.
class Stage
{
public:
    explicit Stage(const QString &text)
    {
        m_sentence.setObjectName(QStringLiteral("Sentence"));
        m_sentence.setText(text);
        m_sentence.setGeometry(40, 10, 600, 20);
        m_sentence.setFont(boldFont(16));
        m_count.setObjectName(QStringLiteral("Count"));
        m_count.setGeometry(unplacedX, 10, 17, 24);
        m_count.setFont(boldFont(13));
        m_percent.setObjectName(QStringLiteral("Percent"));
        m_percent.setGeometry(unplacedX, 10, 33, 24);
        m_percent.setFont(boldFont(13));
    }

    forms::ScoreLine line() { return {&m_sentence, &m_count, &m_percent, &m_check}; }
    const QLabel &sentence() const { return m_sentence; }
    const controls::ScoreBox &count() const { return m_count; }
    const controls::ScoreBox &percent() const { return m_percent; }

private:
    QWidget m_window;
    controls::ScoreSentence m_sentence{&m_window};
    controls::ScoreBox m_count{&m_window};
    controls::ScoreBox m_percent{&m_window};
    QPushButton m_check{&m_window};
};

// The blanks between `before` and the text that follows them, in the sentence's parent.
QRect blanksAfter(const QLabel &sentence, const QString &before, int blanks)
{
    const QFontMetrics metrics(sentence.font());
    const int start = metrics.horizontalAdvance(before);
    const int end = metrics.horizontalAdvance(before + QString(blanks, QLatin1Char(' ')));
    const int left = sentence.x() + sentence.contentsRect().left();
    return {left + start, sentence.y(), end - start, sentence.height()};
}

// Whether `box` lies over `blanks` and no further, with its middle at theirs (within a pixel).
bool liesOver(const QWidget &box, const QRect &blanks)
{
    return box.x() >= blanks.left() && box.geometry().right() <= blanks.right() &&
           std::abs(box.geometry().center().x() - blanks.center().x()) <= 1;
}

// Whether `box` is as wide as the widest of the results of a part of `questionCount` questions
// asks for.
bool holdsEveryResult(const controls::ScoreBox &box, int questionCount, bool percent)
{
    for (int count = 0; count <= questionCount; ++count) {
        const scoring::Score score = scoring::makeScore(count, questionCount);
        const std::string &text = percent ? score.percentText : score.scoreText;
        if (box.width() < box.widthFor(QString::fromStdString(text)))
            return false;
    }
    return true;
}

} // namespace

class ScoreLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void boxesLieOverTheFirstTwoRuns();
    void runTooShortForItsBoxIsReported();
    void sentenceWithoutTwoRunsIsReported_data();
    void sentenceWithoutTwoRunsIsReported();
};

void ScoreLineTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void ScoreLineTest::boxesLieOverTheFirstTwoRuns()
{
    // A single blank is no run; a third run is text the boxes leave alone.
    const QString first = QStringLiteral("Верно");
    const QString second = QStringLiteral("из 9,что составляет");
    Stage stage(first + QStringLiteral("      ") + second + QStringLiteral("         %  всего   "));
    const int designedCountWidth = stage.count().width();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    forms::placeBoxesOverBlanks(stage.line(), 9);

    // The count box was wide enough for "9"; the percent box grows for "100.0".
    QCOMPARE(stage.count().width(), designedCountWidth);
    QVERIFY(holdsEveryResult(stage.count(), 9, false));
    QVERIFY(holdsEveryResult(stage.percent(), 9, true));
    QVERIFY(liesOver(stage.count(), blanksAfter(stage.sentence(), first, 6)));
    QVERIFY(liesOver(stage.percent(),
                     blanksAfter(stage.sentence(), first + QStringLiteral("      ") + second, 9)));
}

void ScoreLineTest::runTooShortForItsBoxIsReported()
{
    // Six blanks hold the count box, three are too few for "100.0".
    Stage stage(QStringLiteral("Верно      из 9   %"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Count")));
    QTest::ignoreMessage(
        QtWarningMsg, "Score box Percent is wider than its run of blanks and covers the sentence");
    forms::placeBoxesOverBlanks(stage.line(), 9);
}

void ScoreLineTest::sentenceWithoutTwoRunsIsReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("single blanks only")
        << QStringLiteral("К-во правильных ответов , что составляет %");
    QTest::newRow("one run") << QStringLiteral("К-во правильных ответов      , что составляет %");
    QTest::newRow("empty") << QString();
}

void ScoreLineTest::sentenceWithoutTwoRunsIsReported()
{
    QFETCH(QString, text);
    Stage stage(text);
    QTest::ignoreMessage(QtWarningMsg,
                         "Score sentence Sentence has fewer than two runs of blanks; its boxes "
                         "stay where they are");
    forms::placeBoxesOverBlanks(stage.line(), 9);

    QCOMPARE(stage.count().x(), unplacedX);
    QCOMPARE(stage.percent().x(), unplacedX);
}

QTEST_MAIN(ScoreLineTest)
#include "tst_score_line.moc"
