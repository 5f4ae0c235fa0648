// The windows on screens of other resolutions (run once per screen in screens/): fonts grow with
// the resolution, and positions and sizes with the text height of the window font, which for
// the 11-pixel face is 12 pixels at 96 dpi, 16 at 120 dpi and 19 at 144 dpi.
#include "app/menu.h"
#include "controls/completing_combo_box.h"
#include "controls/opaque_label.h"
#include "controls/picture_box.h"
#include "controls/picture_fit.h"
#include "controls/score_box.h"
#include "forms/invalid_answer_message.h"
#include "forms/name_prompt.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "scoring/score.h"
#include "tests/support/modal.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <cmath>

using namespace windows_testing;

namespace {

// Compares the windows, the name prompt and the message box with measures noted at 96 dpi, at
// whatever resolution the primary screen has. Before each test the screen's dpi picks one row of a
// small table, and the tests read the expected font size and layout scale from that row. Most
// expected lengths come from multiplying a 96 dpi length by the scale and rounding it; the rest
// come from font metrics or from the code that fits pictures. Tests that need a modal dialog
// arrange for it to be measured and closed before they open it, because the opening call waits for
// the dialog to end.
struct Resolution
{
    int dpi;
    int windowFontPixels; // 11 px scaled by dpi / 96
    double layoutScale;   // the window font's text height over 12
};

// The layout scale cannot be worked out from the dpi or from the font's pixel size: at 144 dpi the
// dpi ratio is 1.5 and the font ratio 17 / 11 is about 1.55, but lengths grow by 19 / 12, about
// 1.58. The font sizes are rounded, 13.75 to 14 and 16.5 to 17. A screen with any other dpi fails
// in init().
constexpr Resolution resolutions[] = {
    {96, 11, 1.0},
    {120, 14, 16.0 / 12.0},
    {144, 17, 19.0 / 12.0},
};

int scaledLength(int length, double scale)
{
    // Rounds to the nearest pixel and does not cut off: a height of 25 at 144 dpi gives 39.58 and
    // so 40, and at 120 dpi 33.33 and so 33.
    return static_cast<int>(std::lround(length * scale));
}

QRect scaledRect(const QRect &rect, double scale)
{
    // Position and size are rounded separately, so a right edge can differ by a pixel from the
    // scaled right edge. At 144 dpi x 640 and width 57 become 1013 and 90, ending at 1103, while
    // 697 scaled as one length would be 1104.
    return {scaledLength(rect.x(), scale), scaledLength(rect.y(), scale),
            scaledLength(rect.width(), scale), scaledLength(rect.height(), scale)};
}

} // namespace

class ResolutionTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void windowsScale_data();
    void windowsScale();
    void promptScales();
    void labelsKeepTheirDesignedHeight_data();
    void labelsKeepTheirDesignedHeight();
    void menuBandIsOneOliveStrip();
    void listRowsScale_data();
    void listRowsScale();
    void scoreBoxesHoldEveryResultOverTheirBlanks_data();
    void scoreBoxesHoldEveryResultOverTheirBlanks();
    void messageBoxGrows();

private:
    // All zero until init() fills it, so a test must not read it before then.
    Resolution m_resolution{};
};

void ResolutionTest::init()
{
    // The platform reports the dpi as a floating-point number; rounding it lets the table be
    // searched with an exact comparison.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const auto found = std::find_if(std::begin(resolutions), std::end(resolutions),
                                    [dpi](const Resolution &r) { return r.dpi == dpi; });
    // On failure this returns from init(), so the end iterator is not dereferenced below, and Qt
    // Test does not run the test function.
    QVERIFY2(found != std::end(resolutions),
             qPrintable(QStringLiteral("unexpected %1 dpi").arg(dpi)));
    m_resolution = *found;
}

// Each row gives one window's client size and the rectangle of one control in it, all at 96 dpi.
// "stored" is the size of the picture itself and "box" the rectangle of the widget that draws it.
void ResolutionTest::windowsScale_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QRect>("box");

    QTest::newRow("menu") << Window::Menu << QSize(712, 515) << QStringLiteral("Button3")
                          << QRect(640, 448, 57, 25) << QStringLiteral("Image1") << QSize(360, 400)
                          << QRect(24, 24, 105, 73);
    QTest::newRow("part A") << Window::PartA << QSize(732, 822) << QStringLiteral("Edit1")
                            << QRect(344, 568, 81, 21) << QStringLiteral("Image5")
                            << QSize(597, 125) << QRect(336, 640, 393, 113);
    QTest::newRow("part A portrait")
        << Window::PartA << QSize(732, 822) << QStringLiteral("ComboBox6")
        << QRect(576, 208, 113, 24) << QStringLiteral("Image4") << QSize(425, 495)
        << QRect(576, 80, 209, 129);
    // A row without a picture name ends the test after the control has been compared, so its last
    // two values are not used.
    QTest::newRow("part B") << Window::PartB << QSize(710, 451) << QStringLiteral("button1")
                            << QRect(8, 360, 129, 33) << QString() << QSize() << QRect();
}

void ResolutionTest::windowsScale()
{
    QFETCH(Window, window);
    QFETCH(QSize, client);
    QFETCH(QString, control);
    QFETCH(QRect, rect);
    QFETCH(QString, picture);
    QFETCH(QSize, stored);
    QFETCH(QRect, box);
    const double scale = m_resolution.layoutScale;

    const QWidget &w = program().window(window);
    QCOMPARE(w.size(),
             QSize(scaledLength(client.width(), scale), scaledLength(client.height(), scale)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.font().pixelSize(), m_resolution.windowFontPixels);
    QCOMPARE(w.findChild<QWidget *>(control)->geometry(), scaledRect(rect, scale));

    if (picture.isEmpty())
        return;
    const auto *pictureBox = w.findChild<controls::PictureBox *>(picture);
    const QRect scaledBox = scaledRect(box, scale);
    QCOMPARE(pictureBox->geometry(), scaledBox);
    // Only the box is scaled; the picture keeps its stored size and is fitted into the larger box.
    // Scaling an already fitted size instead could round differently. The expected rectangle
    // starts at 0, 0 because the picture is drawn from the box's top left corner.
    const controls::PictureSize drawn = controls::fitPicture(
        {stored.width(), stored.height()}, {scaledBox.width(), scaledBox.height()});
    QCOMPARE(pictureBox->pictureRect(), QRect(0, 0, drawn.width, drawn.height));
}

void ResolutionTest::promptScales()
{
    QSize size;
    int fontPixels = 0;
    // Has to be set up before ask(), which does not return while the prompt is open. The measures
    // are copied out here because the prompt is gone by the time they are compared.
    testing_support::whenModalAppears([&](QWidget *prompt) {
        size = prompt->size();
        fontPixels = prompt->font().pixelSize();
        // Escape closes the prompt, which lets ask() return; its answer is of no interest here.
        QTest::keyClick(prompt, Qt::Key_Escape);
    });
    (void)forms::NamePrompt::ask(QStringLiteral("Внимание"), QStringLiteral("Введите Ваше имя"),
                                 QStringLiteral("Ульвир"));
    QCOMPARE(fontPixels, m_resolution.windowFontPixels);
    // At 96 dpi the prompt is 270 x 99; its measures follow its font's letter width and height,
    // which grow with the resolution much as the text height does.
    const double scale = m_resolution.layoutScale;
    // Allows 15 percent either way, since letter widths do not grow exactly as the text height
    // does. At 144 dpi the width aimed at is 427.5, so 364 to 491 pass; for the height it is
    // 156.75, so 134 to 180 pass.
    QVERIFY2(std::abs(size.width() - 270 * scale) <= 270 * scale * 0.15,
             qPrintable(QString::number(size.width())));
    QVERIFY2(std::abs(size.height() - 99 * scale) <= 99 * scale * 0.15,
             qPrintable(QString::number(size.height())));
}

void ResolutionTest::labelsKeepTheirDesignedHeight_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("label");
    // The width in these rectangles is not compared, as a label's width follows its text; only the
    // position and the height count.
    QTest::addColumn<QRect>("designed");

    const struct
    {
        Window window;
        const char *label;
        QRect designed;
    } labels[] = {
        {Window::Menu, "Label1", {16, 128, 5, 24}},
        {Window::Menu, "Label2", {104, 48, 160, 29}},
        {Window::Menu, "Label3", {8, 240, 70, 24}},
        {Window::Menu, "Label4", {8, 344, 69, 24}},
        {Window::Menu, "Label5", {0, 448, 1375, 24}},
        {Window::PartA, "Label1", {16, 688, 13, 20}},
        {Window::PartA, "Label2", {120, 688, 13, 20}},
        {Window::PartA, "Label3", {224, 688, 13, 20}},
        {Window::PartA, "Label4", {432, 568, 14, 20}},
        {Window::PartA, "Label5", {288, 8, 88, 29}},
        {Window::PartA, "Label6", {24, 776, 689, 20}},
        {Window::PartB, "Label1", {288, 16, 89, 29}},
        {Window::PartB, "Label2", {88, 120, 21, 16}},
        {Window::PartB, "Label3", {88, 216, 11, 16}},
        {Window::PartB, "Label4", {8, 408, 699, 20}},
    };
    // Indexed by the numeric value of Window, so the names must stay in the order of that
    // enumeration, starting at 0. They keep the row names apart, since several windows have a
    // Label1.
    const char *windowNames[] = {"menu", "part A", "part B"};
    for (const auto &l : labels) {
        QTest::addRow("%s %s", windowNames[static_cast<int>(l.window)], l.label)
            << l.window << QString::fromLatin1(l.label) << l.designed;
    }
}

// A label sizes itself to its text, but its designed height is the designed face's line height,
// which the substitute face's shorter line must not take away.
void ResolutionTest::labelsKeepTheirDesignedHeight()
{
    QFETCH(Window, window);
    QFETCH(QString, label);
    QFETCH(QRect, designed);
    const double scale = m_resolution.layoutScale;

    const auto *shown = program().window(window).findChild<controls::OpaqueLabel *>(label);
    QVERIFY(shown);
    const QRect expected = scaledRect(designed, scale);
    QCOMPARE(shown->pos(), expected.topLeft());
    // The scaled height is a lower limit: a designed 24 becomes 38 at 144 dpi, and the label is 38
    // high unless its text needs more, in which case the text decides.
    QCOMPARE(shown->height(), std::max(expected.height(), shown->sizeHint().height()));
    QCOMPARE(shown->width(), shown->sizeHint().width());
}

void ResolutionTest::menuBandIsOneOliveStrip()
{
    const double scale = m_resolution.layoutScale;
    QWidget &menu = program().menu();
    // Draws the menu into an image, so the colours tested are those that end up on screen,
    // whichever widget paints them.
    const QImage shown = menu.grab().toImage();
    const QColor olive(128, 128, 0);
    // Down one column left of the exit button, and one across below the band.
    int first = -1;
    int rows = 0;
    // Counts every olive pixel in the column, not just the first run, so a gap in the band lowers
    // the count and olive elsewhere raises it. At 144 dpi the band has to start at row 709 and be
    // 38 rows high.
    for (int y = 0; y < shown.height(); ++y) {
        if (shown.pixelColor(10, y) != olive)
            continue;
        if (first < 0)
            first = y;
        ++rows;
    }
    QCOMPARE(first, scaledLength(448, scale));
    QCOMPARE(rows, scaledLength(24, scale));
    const int exitButtonLeft = menu.findChild<QWidget *>(QStringLiteral("Button3"))->x();
    // Follows the band's last row from the window's left edge to the exit button, which covers
    // what comes after. The message of a failure is the x of the first pixel that is not olive.
    for (int x = 0; x < exitButtonLeft; ++x)
        QVERIFY2(shown.pixelColor(x, first + rows - 1) == olive, qPrintable(QString::number(x)));
}

void ResolutionTest::listRowsScale_data()
{
    QTest::addColumn<QString>("list");
    // Row heights at 96 dpi: 13 becomes 17 at 120 dpi and 21 at 144 dpi, and 16 becomes 21 and 25.
    QTest::addColumn<int>("designedRowHeight");
    QTest::newRow("question 4") << QStringLiteral("ComboBox1") << 13;
    QTest::newRow("question 5") << QStringLiteral("ComboBox4") << 16;
}

// A list's rows are designed sizes like any other: they grow with the rest and hold their text.
void ResolutionTest::listRowsScale()
{
    QFETCH(QString, list);
    QFETCH(int, designedRowHeight);
    program().open(Window::PartA);
    auto *box = program().partA().findChild<controls::CompletingComboBox *>(list);
    QVERIFY(box);

    box->showPopup();
    const QAbstractItemView *rows = box->view();
    // The rows are measured only once the popup is visible, since a view that has not been laid
    // out yet may give other rectangles.
    WAIT_VERIFY(rows->isVisible());
    const int rowHeight = scaledLength(designedRowHeight, m_resolution.layoutScale);
    for (int row = 0; row < box->count(); ++row) {
        const QRect shown = rows->visualRect(rows->model()->index(row, 0));
        QCOMPARE(shown.height(), rowHeight);
        // An exact height is not enough: if the font grew faster than the rows, the letters would
        // be cut off.
        QVERIFY2(shown.height() >= rows->fontMetrics().height(),
                 qPrintable(QStringLiteral("row %1 px, text %2 px")
                                .arg(shown.height())
                                .arg(rows->fontMetrics().height())));
    }
    // All rows fit in the popup together, so the learner sees every item without scrolling.
    QVERIFY(rows->viewport()->height() >= box->count() * rowHeight);
    box->hidePopup();
}

void ResolutionTest::scoreBoxesHoldEveryResultOverTheirBlanks_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("textBefore");
    QTest::addColumn<int>("blanks");
    QTest::addColumn<int>("questionCount");
    QTest::addColumn<bool>("percent");

    const QString countBefore = QStringLiteral("К-во правильных ответов");
    // The text before the percentage contains the run of blanks for the count, so 6 here and 9 for
    // part B must match the blanks in the count rows below.
    const QString partAPercentBefore =
        countBefore + QString(6, QLatin1Char(' ')) + QStringLiteral(",что составляет");
    const QString partBPercentBefore =
        countBefore + QString(9, QLatin1Char(' ')) + QStringLiteral(",что составляет");
    QTest::newRow("part A count") << Window::PartA << QStringLiteral("Label6")
                                  << QStringLiteral("Edit2") << countBefore << 6 << 9 << false;
    QTest::newRow("part A percent")
        << Window::PartA << QStringLiteral("Label6") << QStringLiteral("Edit3")
        << partAPercentBefore << 9 << 9 << true;
    QTest::newRow("part B count") << Window::PartB << QStringLiteral("Label4")
                                  << QStringLiteral("Edit3") << countBefore << 9 << 3 << false;
    QTest::newRow("part B percent")
        << Window::PartB << QStringLiteral("Label4") << QStringLiteral("Edit4")
        << partBPercentBefore << 10 << 3 << true;
}

// Each score box is wide enough for every result it can show and still lies over its run of
// blanks, covering no letter of the sentence.
void ResolutionTest::scoreBoxesHoldEveryResultOverTheirBlanks()
{
    QFETCH(Window, window);
    QFETCH(QString, sentence);
    QFETCH(QString, box);
    QFETCH(QString, textBefore);
    QFETCH(int, blanks);
    QFETCH(int, questionCount);
    QFETCH(bool, percent);

    const QWidget &w = program().window(window);
    const auto *label = w.findChild<QLabel *>(sentence);
    const auto *scoreBox = w.findChild<controls::ScoreBox *>(box);
    QVERIFY(label && scoreBox);
    // Makes sure that the sentence really begins with this text and these blanks; otherwise the
    // run measured below would not be the one on screen.
    QVERIFY(label->text().startsWith(textBefore + QString(blanks, QLatin1Char(' '))));

    // Both ends are included, as no answer or every answer may be right: ten results for nine
    // questions, four for three.
    for (int count = 0; count <= questionCount; ++count) {
        const scoring::Score score = scoring::makeScore(count, questionCount);
        const QString text = QString::fromStdString(percent ? score.percentText : score.scoreText);
        QVERIFY2(scoreBox->width() >= scoreBox->widthFor(text), qPrintable(text));
    }
    const QFontMetrics metrics(label->font());
    const int textLeft = label->x() + label->contentsRect().left();
    // The run is found by measuring the sentence in the label's own font, so it moves with the
    // resolution and with a substituted face. Label and box must share a parent for their x values
    // to be comparable.
    const int runLeft = textLeft + metrics.horizontalAdvance(textBefore);
    const int runRight =
        textLeft + metrics.horizontalAdvance(textBefore + QString(blanks, QLatin1Char(' ')));
    // The right edges are exclusive, so they may be equal: over blanks from 200 to 230, a box at
    // 202 that is 28 wide just fits.
    QVERIFY2(scoreBox->x() >= runLeft && scoreBox->x() + scoreBox->width() <= runRight,
             qPrintable(QStringLiteral("box %1..%2 over blanks %3..%4")
                            .arg(scoreBox->x())
                            .arg(scoreBox->x() + scoreBox->width())
                            .arg(runLeft)
                            .arg(runRight)));
}

// The message box's text grows with the resolution as the windows' texts do, and is shown whole.
void ResolutionTest::messageBoxGrows()
{
    QWidget owner;
    QLineEdit answer(&owner);
    owner.show();
    int boxFontPixels = 0;
    int textFontPixels = 0;
    QSize textShown;
    QSize textNeeds;
    testing_support::whenModalAppears([&](QWidget *box) {
        boxFontPixels = box->font().pixelSize();
        // Qt gives this object name to the text label of a QMessageBox. If no such label is found,
        // the text's font size stays 0 and the comparison after the dialog fails.
        if (const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            textFontPixels = text->font().pixelSize();
            textShown = text->contentsRect().size();
            // Measures the text with its own line breaks but without word wrapping; the contents
            // rectangle it is compared with leaves out the label's margins.
            textNeeds = text->fontMetrics().size(0, text->text());
        }
        // Return presses the default button and closes the box, so it comes last, after everything
        // has been measured.
        QTest::keyClick(box, Qt::Key_Return);
    });
    forms::InvalidAnswerMessage(&owner).show(&answer);

    QCOMPARE(boxFontPixels, m_resolution.windowFontPixels);
    QCOMPARE(textFontPixels, m_resolution.windowFontPixels);
    QVERIFY2(textShown.width() >= textNeeds.width() && textShown.height() >= textNeeds.height(),
             qPrintable(QStringLiteral("text %1 x %2 shown in %3 x %4")
                            .arg(textNeeds.width())
                            .arg(textNeeds.height())
                            .arg(textShown.width())
                            .arg(textShown.height())));
}

// Creates the application and runs the private slots as tests; a slot whose name ends in _data
// supplies the rows for the slot without that ending, so the two must be renamed together.
QTEST_MAIN(ResolutionTest)
#include "tst_resolution.moc"
