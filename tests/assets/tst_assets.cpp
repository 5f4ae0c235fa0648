// Checks the committed pictures: how they are stored, that they are compiled in as resources,
// and that they are what draw_assets makes today.

#include "assets/icon_sizes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

const QString committedDir = QStringLiteral(ASSETS_DIR);
const QString drawAssets = QStringLiteral(DRAW_ASSETS);

// What the frame header of a JPEG says, and which kinds of frame the file has.
struct JpegFrame
{
    QList<int> frameMarkers; // 0xC0 baseline, 0xC2 progressive, ...
    QSize size;
    int components = 0;
};

bool isFrameMarker(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

int bigEndian16(const QByteArray &data, qsizetype at)
{
    return (static_cast<uchar>(data.at(at)) << 8) | static_cast<uchar>(data.at(at + 1));
}

// Walks the marker segments up to the start of the scan data.
JpegFrame readJpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    qsizetype at = 2; // past the start-of-image marker
    while (at + 4 <= data.size() && static_cast<uchar>(data.at(at)) == 0xFF) {
        const int marker = static_cast<uchar>(data.at(at + 1));
        if (marker == 0xDA || marker == 0xD9)
            break;
        const int length = bigEndian16(data, at + 2);
        if (isFrameMarker(marker) && at + 10 <= data.size()) {
            frame.frameMarkers.append(marker);
            frame.size = QSize(bigEndian16(data, at + 7), bigEndian16(data, at + 5));
            frame.components = static_cast<uchar>(data.at(at + 9));
        }
        at += 2 + length;
    }
    return frame;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below dir, by its path relative to dir, sorted.
QStringList filesBelow(const QString &dir)
{
    QStringList paths;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(dir).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

// The pictures committed beside draw_assets: every PNG and JPEG in the assets folder and below it,
// except the scans in sources/, which draw_assets reads.
QStringList committedPictures()
{
    QStringList pictures;
    for (const QString &path : filesBelow(committedDir)) {
        if (!path.startsWith(QLatin1String("sources/")) &&
            (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg"))))
            pictures << path;
    }
    return pictures;
}

// Decoded pixels may differ by one step per channel from one processor to another: Qt turns the
// icon's premultiplied alpha back into straight alpha with code chosen for the processor, and its
// paths round half-transparent pixels differently. Anything beyond one step is a change of the
// picture.
struct PictureDifference
{
    QString what;   // empty when the pictures match; else the first difference
    int pixels = 0; // how many pixels are more than one step apart
};

QString describePixel(QRgb pixel)
{
    return QStringLiteral("(a %1, r %2, g %3, b %4)")
        .arg(qAlpha(pixel))
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel));
}

bool withinOneStep(QRgb a, QRgb b)
{
    return std::abs(qAlpha(a) - qAlpha(b)) <= 1 && std::abs(qRed(a) - qRed(b)) <= 1 &&
           std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

PictureDifference compareDecoded(const QImage &drawnImage, const QImage &committedImage)
{
    PictureDifference difference;
    if (drawnImage.isNull() || committedImage.isNull()) {
        difference.what = QStringLiteral("cannot be decoded");
        return difference;
    }
    if (drawnImage.size() != committedImage.size() ||
        drawnImage.format() != committedImage.format()) {
        difference.what = QStringLiteral("is drawn at another size or in another pixel format");
        return difference;
    }
    // Straight alpha, one byte per channel: what the files hold, whatever their own format.
    const QImage drawn = drawnImage.convertToFormat(QImage::Format_ARGB32);
    const QImage committed = committedImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *drawnLine = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *committedLine = reinterpret_cast<const QRgb *>(committed.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (withinOneStep(drawnLine[x], committedLine[x]))
                continue;
            if (difference.pixels++ == 0)
                difference.what =
                    QStringLiteral("differs at %1,%2: drawn %3, committed %4")
                        .arg(x)
                        .arg(y)
                        .arg(describePixel(drawnLine[x]), describePixel(committedLine[x]));
        }
    }
    return difference;
}

int runDrawAssets(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(drawAssets, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace

class AssetsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedPicture_data();
    void storedPicture();
    void icon_data();
    void icon();
    void drawnPicturesMatchCommitted();
    void drawingFails_data();
    void drawingFails();
};

void AssetsTest::storedPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("components");

    QTest::newRow("atom") << QStringLiteral("atom.jpg") << QSize(360, 400) << 3;
    QTest::newRow("circuit") << QStringLiteral("circuit.jpg") << QSize(238, 201) << 3;
    QTest::newRow("graphs") << QStringLiteral("graphs.jpg") << QSize(597, 125) << 3;
    QTest::newRow("gay_lussac") << QStringLiteral("gay_lussac.jpg") << QSize(160, 202) << 1;
    QTest::newRow("ohm") << QStringLiteral("ohm.jpg") << QSize(384, 499) << 3;
    QTest::newRow("ampere") << QStringLiteral("ampere.jpg") << QSize(425, 495) << 1;
}

void AssetsTest::storedPicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, components);

    const QByteArray bytes = readAll(QDir(committedDir).filePath(name));
    QVERIFY2(bytes.startsWith("\xFF\xD8"), "not a JPEG");
    const JpegFrame frame = readJpegFrame(bytes);
    QCOMPARE(frame.frameMarkers, QList<int>{0xC0}); // baseline only: no progressive frame
    QCOMPARE(frame.size, size);
    QCOMPARE(frame.components, components);

    const QImage compiledIn(QStringLiteral(":/assets/") + name);
    QCOMPARE(compiledIn.size(), size);
}

void AssetsTest::icon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : assets::iconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

// Each size is its own drawing, of its own size: the atom on a transparent square.
void AssetsTest::icon()
{
    QFETCH(int, size);

    const QImage icon(QDir(committedDir).filePath(QStringLiteral("fiztest_%1.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255); // the nucleus sits in the middle
}

void AssetsTest::drawnPicturesMatchCommitted()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QCOMPARE(runDrawAssets({out.path()}), 0);

    // Every picture drawn is committed, and nothing committed is left that is no longer drawn.
    const QStringList drawn = filesBelow(out.path());
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, committedPictures());
    for (const QString &path : drawn) {
        const PictureDifference difference = compareDecoded(
            QImage(QDir(out.path()).filePath(path)), QImage(QDir(committedDir).filePath(path)));
        QVERIFY2(difference.what.isEmpty(),
                 qPrintable(QStringLiteral("%1 %2 (%3 pixels more than one step apart): it is out "
                                           "of date, build regenerate-assets")
                                .arg(path, difference.what)
                                .arg(difference.pixels)));
    }
}

void AssetsTest::drawingFails_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no output folder") << QStringList();
    QTest::newRow("missing scans") << QStringList{QStringLiteral("out"), QStringLiteral("none")};
    QTest::newRow("extra argument") << QStringList{
        QStringLiteral("out"), committedDir + QStringLiteral("/sources"), QStringLiteral("extra")};
}

// A failed run writes nothing, so it cannot leave a half-regenerated set behind.
void AssetsTest::drawingFails()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QStringList inWork;
    for (const QString &argument : arguments)
        inWork << QDir(work.path()).absoluteFilePath(argument);

    QVERIFY(runDrawAssets(inWork) > 0);
    QVERIFY(filesBelow(QDir(work.path()).filePath(QStringLiteral("out"))).isEmpty());
}

QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
