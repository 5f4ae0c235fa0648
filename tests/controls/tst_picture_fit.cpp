// The size a picture is drawn at in its box, and how a PictureBox draws it there.
#include "controls/picture_box.h"
#include "controls/picture_fit.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// A green sample means that the box painted nothing at that point, while red and blue tell the two
// halves of the picture apart, so the three colours must stay distinct.
const QColor underColour(0, 160, 0);
const QColor leftColour(Qt::red);
const QColor rightColour(Qt::blue);

// A picture whose left half is red and right half blue (unless told otherwise), so that a sample
// tells which part of the picture, if any, was drawn at a point.
QImage twoColourPicture(QSize size, const QColor &left = leftColour,
                        const QColor &right = rightColour)
{
    // A new QImage holds uninitialised pixels, so the two fills must cover all of it. The right
    // one takes what is left of an odd width: 5 pixels split into 2 and 3.
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int half = size.width() / 2;
    painter.fillRect(0, 0, half, size.height(), left);
    painter.fillRect(half, 0, size.width() - half, size.height(), right);
    return picture;
}

// A picture box over a widget painted in a colour of its own: what the box leaves unpainted
// shows that colour.
class PictureScene
{
public:
    explicit PictureScene(QSize boxSize)
    {
        m_window.resize(boxSize + QSize(20, 20));
        // A plain child widget paints its palette's Window colour only with auto-fill on; without
        // it, the spots the box leaves bare would show the window instead of green.
        m_under.setAutoFillBackground(true);
        QPalette palette = m_under.palette();
        palette.setColor(QPalette::Window, underColour);
        m_under.setPalette(palette);
        m_under.setGeometry(QRect(QPoint(10, 10), boxSize));
        // The box is a sibling of m_under, not its child: created later, it lies on top, and it
        // does not inherit the green palette.
        m_box.setGeometry(m_under.geometry());
        m_window.show();
    }

    controls::PictureBox &box() { return m_box; }

    // Stores `picture` in a file of its own and shows that file in the box.
    void show(const QImage &picture)
    {
        // The counter gives each picture a new name, 1.png and then 2.png, so a second picture
        // reaches the box as a different source. PNG is lossless, so saving leaves the sampled
        // colours exact.
        const QString file =
            m_files.filePath(QString::number(++m_fileCount) + QStringLiteral(".png"));
        QVERIFY(picture.save(file));
        m_box.setSource(file);
    }

    // The colour at `point` of the box, as the window shows it.
    QColor colourAt(QPoint point)
    {
        // grab() renders the window together with its children, so a bare spot of the box comes
        // out in m_under's colour. The box is a direct child of the window, so mapToParent() gives
        // window coordinates: (2, 2) becomes (12, 12).
        return m_window.grab().toImage().pixelColor(m_box.mapToParent(point));
    }

private:
    QTemporaryDir m_files;
    int m_fileCount = 0;
    // Must stay declared before the two widgets below. Members are destroyed in reverse order, so
    // the children go first and detach themselves; otherwise the window would delete them as its
    // children although they are members.
    QWidget m_window;
    QWidget m_under{&m_window};
    controls::PictureBox m_box{&m_window};
};

} // namespace

// Checks the fitting arithmetic on its own through fitPicture(), then the same rule as PictureBox
// applies it, by comparing pictureRect() and sampling pixels of a PictureScene. The drawing tests
// wait until the scene's window is exposed before they sample it.
class PictureFitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitsKeepingProportions_data();
    void fitsKeepingProportions();
    void drawsAtTopLeftOnly_data();
    void drawsAtTopLeftOnly();
    void refitsWhenResized();
    void showsANewSource();
    void drawsNothingWithoutPicture_data();
    void drawsNothingWithoutPicture();
};

void PictureFitTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

// A drawn size is the largest one that keeps the proportions and stays inside the box, with the
// fraction of the derived side dropped, not rounded.
void PictureFitTest::fitsKeepingProportions_data()
{
    QTest::addColumn<QString>("resource"); // the program's picture of that size, if any
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("drawn");

    // The height is the tighter side here: 360 * 73 / 400 = 65.7, which gives 65 x 73.
    QTest::newRow("atom") << QStringLiteral(":/assets/atom.jpg") << QSize(360, 400)
                          << QSize(105, 73) << QSize(65, 73);
    QTest::newRow("circuit") << QStringLiteral(":/assets/circuit.jpg") << QSize(238, 201)
                             << QSize(257, 145) << QSize(171, 145);
    QTest::newRow("portrait 1") << QStringLiteral(":/assets/gay_lussac.jpg") << QSize(160, 202)
                                << QSize(113, 121) << QSize(95, 121);
    QTest::newRow("portrait 2") << QStringLiteral(":/assets/ohm.jpg") << QSize(384, 499)
                                << QSize(129, 121) << QSize(93, 121);
    QTest::newRow("portrait 3") << QStringLiteral(":/assets/ampere.jpg") << QSize(425, 495)
                                << QSize(209, 129) << QSize(110, 129);
    // The width is the tighter side here: 125 * 393 / 597 = 82.3, which gives 393 x 82.
    QTest::newRow("graphs") << QStringLiteral(":/assets/graphs.jpg") << QSize(597, 125)
                            << QSize(393, 113) << QSize(393, 82);

    const QString none;
    QTest::newRow("square in a wide box")
        << none << QSize(100, 100) << QSize(50, 30) << QSize(30, 30);
    QTest::newRow("square in a tall box")
        << none << QSize(100, 100) << QSize(30, 50) << QSize(30, 30);
    QTest::newRow("enlarged tall") << none << QSize(10, 20) << QSize(100, 100) << QSize(50, 100);
    QTest::newRow("enlarged wide") << none << QSize(30, 10) << QSize(100, 100) << QSize(100, 33);
    QTest::newRow("box of the picture's own size")
        << none << QSize(100, 161) << QSize(100, 161) << QSize(100, 161);
    QTest::newRow("box of the picture's proportions")
        << none << QSize(11, 5) << QSize(55, 25) << QSize(55, 25);
    // 50000 * 60000 is 3,000,000,000, more than a signed 32-bit integer holds (2,147,483,647), so
    // the products need a wider type. The scale is 1.2.
    QTest::newRow("sizes whose products pass 32 bits")
        << none << QSize(50000, 40000) << QSize(60000, 60000) << QSize(60000, 48000);
    // A zero side in either the picture or the box gives 0 x 0, not a size with one side left
    // over.
    QTest::newRow("empty picture") << none << QSize(0, 0) << QSize(100, 100) << QSize(0, 0);
    QTest::newRow("picture without width")
        << none << QSize(0, 50) << QSize(100, 100) << QSize(0, 0);
    QTest::newRow("picture without height")
        << none << QSize(50, 0) << QSize(100, 100) << QSize(0, 0);
    QTest::newRow("empty box") << none << QSize(360, 400) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("box without width") << none << QSize(597, 125) << QSize(0, 113) << QSize(0, 0);
}

void PictureFitTest::fitsKeepingProportions()
{
    QFETCH(QString, resource);
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, drawn);

    // Ties the table to the real resource: if the picture is replaced by one of another size, this
    // fails before the fit is checked. The box needs neither a parent nor showing to report its
    // stored size.
    if (!resource.isEmpty()) {
        controls::PictureBox stored;
        stored.setSource(resource);
        QCOMPARE(stored.storedSize(), picture);
    }
    const controls::PictureSize fitted =
        controls::fitPicture({picture.width(), picture.height()}, {box.width(), box.height()});
    QCOMPARE(QSize(fitted.width, fitted.height), drawn);
}

void PictureFitTest::drawsAtTopLeftOnly_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("drawn");

    QTest::newRow("wide picture, room below")
        << QSize(200, 100) << QSize(150, 150) << QSize(150, 75);
    QTest::newRow("tall picture, room on the right")
        << QSize(100, 200) << QSize(150, 100) << QSize(50, 100);
}

void PictureFitTest::drawsAtTopLeftOnly()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, drawn);

    PictureScene scene(box);
    scene.show(twoColourPicture(picture));
    QVERIFY(testing_support::waitForWindowExposed(scene.box().window()));

    QCOMPARE(scene.box().pictureRect(), QRect(QPoint(0, 0), drawn));
    QCOMPARE(scene.colourAt({2, 2}), leftColour);
    // Three pixels in from the far corner of the drawn picture: (147, 72) when it is drawn at 150
    // x 75. Red here would mean that the picture was cropped or drawn too large.
    QCOMPARE(scene.colourAt({drawn.width() - 3, drawn.height() - 3}), rightColour);
    // Just past the picture, and the far corner of the box: not painted.
    const QPoint pastPicture =
        drawn.width() < box.width() ? QPoint(drawn.width(), 2) : QPoint(2, drawn.height());
    // The point is (2, 75) in the first row, just below the picture, and (50, 2) in the second,
    // just right of it.
    QCOMPARE(scene.colourAt(pastPicture), underColour);
    QCOMPARE(scene.colourAt({box.width() - 1, box.height() - 1}), underColour);
}

void PictureFitTest::refitsWhenResized()
{
    PictureScene scene(QSize(150, 150));
    scene.show(twoColourPicture(QSize(200, 100)));
    QVERIFY(testing_support::waitForWindowExposed(scene.box().window()));

    // The width now limits the fit: 200 x 100 becomes 60 x 30. Both points sampled below lay in
    // the red half of the former 150 x 75 drawing, so a stale copy fails either check.
    scene.box().resize(60, 150);
    QCOMPARE(scene.box().pictureRect(), QRect(0, 0, 60, 30));
    QCOMPARE(scene.colourAt({57, 27}), rightColour);
    QCOMPARE(scene.colourAt({57, 32}), underColour);
}

void PictureFitTest::showsANewSource()
{
    // The new picture is drawn at the size of the old one: the box must not keep the old copy.
    PictureScene scene(QSize(150, 150));
    scene.show(twoColourPicture(QSize(200, 100)));
    QVERIFY(testing_support::waitForWindowExposed(scene.box().window()));
    QCOMPARE(scene.colourAt({2, 2}), leftColour);

    scene.show(twoColourPicture(QSize(200, 100), rightColour, leftColour));
    QCOMPARE(scene.colourAt({2, 2}), rightColour);
    QCOMPARE(scene.colourAt({147, 72}), leftColour);
}

void PictureFitTest::drawsNothingWithoutPicture_data()
{
    QTest::addColumn<QString>("fileName");    // none: the box is given no file
    QTest::addColumn<QByteArray>("contents"); // none: the file is not there

    // A null QByteArray, unlike an empty one, stands for a file that is not written. The last row
    // writes plain text under a picture's name, so loading has to fail on the contents.
    QTest::newRow("no file") << QString() << QByteArray();
    QTest::newRow("missing file") << QStringLiteral("missing.jpg") << QByteArray();
    QTest::newRow("not a picture") << QStringLiteral("notes.jpg") << QByteArray("Ohm, Ampere\n");
}

void PictureFitTest::drawsNothingWithoutPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);

    const QTemporaryDir files;
    const QString source = fileName.isEmpty() ? QString() : files.filePath(fileName);
    if (!contents.isNull()) {
        // The file is closed, and its buffer flushed, when this block ends, which has to happen
        // before the box is given the path.
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }
    PictureScene scene(QSize(50, 40));
    scene.box().setSource(source);
    QVERIFY(testing_support::waitForWindowExposed(scene.box().window()));
    // Failure is reported as exactly 0 x 0; a default QSize() is -1 x -1 and would not compare
    // equal.
    QCOMPARE(scene.box().storedSize(), QSize(0, 0));
    QVERIFY(scene.box().pictureRect().isEmpty());
    QCOMPARE(scene.colourAt({0, 0}), underColour);
    QCOMPARE(scene.colourAt({49, 39}), underColour);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(PictureFitTest)
#include "tst_picture_fit.moc"
