// The score line: its two boxes are placed over the first two runs of blanks of the sentence, and
// a sentence without two such runs is reported instead of being covered wherever the boxes lie.
#include "controls/application_look.h"
#include "controls/score_box.h"
#include "controls/score_line.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Where the boxes stand before they are placed: left of the sentence, over no blank.
constexpr int unplacedX = 3;

// A sentence, its two boxes and its check button, as a test window holds them.
class Stage
{
public:
    explicit Stage(const QString &text)
    {
        m_sentence.setObjectName(QStringLiteral("Sentence"));
        m_sentence.setText(text);
        m_sentence.setGeometry(40, 10, 600, 20);
        m_count.setGeometry(unplacedX, 10, 17, 20);
        m_percent.setGeometry(unplacedX, 10, 33, 20);
    }

    controls::ScoreLine line() { return {&m_sentence, &m_count, &m_percent, &m_check}; }
    const QLabel &sentence() const { return m_sentence; }
    const controls::ScoreBox &count() const { return m_count; }
    const controls::ScoreBox &percent() const { return m_percent; }

private:
    QWidget m_window;
    QLabel m_sentence{&m_window};
    controls::ScoreBox m_count{&m_window};
    controls::ScoreBox m_percent{&m_window};
    QPushButton m_check{&m_window};
};

// The horizontal middle of `box`, in the sentence's own coordinates.
int middleInSentence(const QWidget &box, const QLabel &sentence)
{
    return box.geometry().center().x() - sentence.x() - sentence.contentsRect().left();
}

// Whether `x` (in the sentence's coordinates) lies inside the blanks between `before` and the
// text that follows them.
bool insideBlanksAfter(int x, const QLabel &sentence, const QString &before, int blanks)
{
    const QFontMetrics metrics(sentence.font());
    const int start = metrics.horizontalAdvance(before);
    const int end = metrics.horizontalAdvance(before + QString(blanks, QLatin1Char(' ')));
    return start < x && x < end;
}

} // namespace

class ScoreLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void boxesLieOverTheFirstTwoRuns();
    void sentenceWithoutTwoRunsIsReported_data();
    void sentenceWithoutTwoRunsIsReported();
};

void ScoreLineTest::initTestCase()
{
    controls::setUpApplicationLook(*qApp);
}

void ScoreLineTest::boxesLieOverTheFirstTwoRuns()
{
    // A single blank is no run; a third run is text the boxes leave alone.
    const QString first = QStringLiteral("Верно");
    const QString second = QStringLiteral("из 9,что составляет");
    Stage stage(first + QStringLiteral("      ") + second + QStringLiteral("        %  всего   "));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    controls::placeBoxesOverBlanks(stage.line());

    QVERIFY(insideBlanksAfter(middleInSentence(stage.count(), stage.sentence()), stage.sentence(),
                              first, 6));
    QVERIFY(insideBlanksAfter(middleInSentence(stage.percent(), stage.sentence()), stage.sentence(),
                              first + QStringLiteral("      ") + second, 8));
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
    controls::placeBoxesOverBlanks(stage.line());

    QCOMPARE(stage.count().x(), unplacedX);
    QCOMPARE(stage.percent().x(), unplacedX);
}

QTEST_MAIN(ScoreLineTest)
#include "tst_score_line.moc"
