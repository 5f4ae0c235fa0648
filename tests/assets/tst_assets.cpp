// Checks the committed pictures: how they are stored, that they are compiled in as resources,
// and that they are what draw_assets makes today.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

QStringList fileNames(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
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

void AssetsTest::icon()
{
    const QImage icon(QDir(committedDir).filePath(QStringLiteral("fiztest.png")));
    QCOMPARE(icon.size(), QSize(256, 256));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(255, 255)), 0);
    QCOMPARE(qAlpha(icon.pixel(128, 128)), 255); // the nucleus sits in the middle
}

void AssetsTest::drawnPicturesMatchCommitted()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QCOMPARE(runDrawAssets({out.path()}), 0);

    const QStringList drawn = fileNames(out.path());
    const QStringList expected = {
        QStringLiteral("ampere.jpg"),     QStringLiteral("atom.jpg"),
        QStringLiteral("circuit.jpg"),    QStringLiteral("fiztest.png"),
        QStringLiteral("gay_lussac.jpg"), QStringLiteral("graphs.jpg"),
        QStringLiteral("ohm.jpg"),
    };
    QCOMPARE(drawn, expected);
    for (const QString &name : drawn) {
        const QByteArray committed = readAll(QDir(committedDir).filePath(name));
        QVERIFY2(readAll(QDir(out.path()).filePath(name)) == committed,
                 qPrintable(name + QStringLiteral(" is out of date: build regenerate-assets")));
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
    QVERIFY(fileNames(QDir(work.path()).filePath(QStringLiteral("out"))).isEmpty());
}

QTEST_MAIN(AssetsTest)
#include "tst_assets.moc"
