// draw_assets: draws every picture the program shows and writes them into one folder.
//
//   draw_assets <output-dir> [<sources-dir>]
//
// The atom, the icon (at each of its sizes), the circuit and the graphs are drawn with QPainter;
// the portraits are cut from the scans in <sources-dir> (assets/sources by default). The output is
// the same, byte for byte, on every run on the same machine: nothing depends on the clock, on
// chance or on the installed fonts other than Liberation Sans, so the committed pictures can be
// checked against a fresh run.

#include "assets/icon_sizes.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString fontFamily = QStringLiteral("Liberation Sans");
constexpr int jpegQuality = 90;
// Written into every file; left to Qt it would follow the screen and differ between platforms.
constexpr int dotsPerMeter = 3780; // 96 dots per inch

void reportError(const QString &message)
{
    QTextStream(stderr) << "draw_assets: " << message << Qt::endl;
}

QFont fixedFont(int pixelSize, bool bold, bool italic = false)
{
    QFont font(fontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A fallback font would change every label and break the byte-for-byte check, so refuse to draw.
bool fixedFontAvailable()
{
    return QFontInfo(fixedFont(20, false)).family() == fontFamily;
}

// Background of the pictures that are stored as JPEG, which has no transparency.
QImage whiteCanvas(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawCentredText(QPainter &painter, const QPointF &centre, const QString &text)
{
    const QRectF box(centre.x() - 50.0, centre.y() - 50.0, 100.0, 100.0);
    painter.drawText(box, Qt::AlignCenter, text);
}

// ---- Atom ----------------------------------------------------------------------------------

// Draws the atom inside a circle of the given radius: three crossing orbits, a red nucleus and
// one electron on the far end of each orbit.
void drawAtom(QPainter &painter, const QPointF &centre, qreal radius)
{
    // Lines and electrons keep a least size that still shows at the icon's smallest sizes.
    const qreal orbitMinor = radius * 0.36;
    const qreal orbitMajor = radius * 0.9;
    const qreal electronRadius = std::max(radius * 0.1, 1.25);
    const QColor orbitColour(20, 45, 120);
    const QColor outline(30, 30, 30);

    struct Orbit
    {
        qreal angle;
        qreal electronSide; // +1 or -1: which end of the orbit carries the electron
        QColor electron;
    };
    const Orbit orbits[] = {
        {0.0, 1.0, QColor(40, 110, 230)},
        {60.0, -1.0, QColor(40, 170, 60)},
        {120.0, 1.0, QColor(245, 190, 20)},
    };

    painter.save();
    painter.translate(centre);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(orbitColour, std::max(radius * 0.085, 1.0)));
    for (const Orbit &orbit : orbits) {
        painter.save();
        painter.rotate(orbit.angle);
        painter.drawEllipse(QPointF(), orbitMajor, orbitMinor);
        painter.restore();
    }

    const qreal nucleusRadius = radius * 0.24;
    QRadialGradient nucleusShade(QPointF(-nucleusRadius * 0.35, -nucleusRadius * 0.35),
                                 nucleusRadius * 1.3);
    nucleusShade.setColorAt(0.0, QColor(255, 140, 120));
    nucleusShade.setColorAt(0.5, QColor(225, 25, 20));
    nucleusShade.setColorAt(1.0, QColor(140, 0, 0));
    painter.setPen(QPen(outline, std::max(radius * 0.03, 0.5)));
    painter.setBrush(nucleusShade);
    painter.drawEllipse(QPointF(), nucleusRadius, nucleusRadius);

    for (const Orbit &orbit : orbits) {
        const qreal angle = qDegreesToRadians(orbit.angle);
        const QPointF end(std::cos(angle) * orbitMajor * orbit.electronSide,
                          std::sin(angle) * orbitMajor * orbit.electronSide);
        painter.setBrush(orbit.electron);
        painter.drawEllipse(end, electronRadius, electronRadius);
    }
    painter.restore();
}

QImage drawMenuAtom()
{
    QImage image = whiteCanvas(QSize(360, 400));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient tan(0.0, 0.0, 0.0, 400.0);
    tan.setColorAt(0.0, QColor(234, 208, 160));
    tan.setColorAt(1.0, QColor(206, 170, 112));
    painter.setPen(QPen(QColor(150, 110, 60), 6.0));
    painter.setBrush(tan);
    painter.drawRoundedRect(QRectF(8.0, 8.0, 344.0, 384.0), 48.0, 48.0);

    drawAtom(painter, QPointF(180.0, 200.0), 160.0);
    return image;
}

// The atom alone on a transparent square, drawn afresh at each size rather than scaled down.
QImage drawIcon(int size)
{
    QImage image(QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = size / 2.0;
    drawAtom(painter, QPointF(half, half), half * 122.0 / 128.0);
    return image;
}

// ---- Circuit -------------------------------------------------------------------------------

// The circuit is a rectangle of wire: the cell on the top side with the voltmeter bridged
// across it above, the ammeter on the left side, the resistor at the bottom and the switch on
// the right side. In the part A window the question text above covers the picture's top 24
// pixels and the next question's text its bottom 13, so everything stays between those bands.
namespace circuit {

const QSize size(238, 201);
constexpr qreal left = 44.0;
constexpr qreal right = 196.0;
constexpr qreal top = 98.0;
constexpr qreal bottom = 150.0;
constexpr qreal middle = (left + right) / 2.0;
constexpr qreal bridgeLeft = 76.0;
constexpr qreal bridgeRight = 164.0;
constexpr qreal bridgeTop = 48.0;
constexpr qreal meterRadius = 16.0;
constexpr qreal wireWidth = 2.5;
constexpr int letterPixels = 20; // A and V in the meters
constexpr int numberPixels = 25; // the device numbers, still readable when the picture is shrunk

void drawMeter(QPainter &painter, const QPointF &centre, const QString &letter)
{
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, meterRadius, meterRadius);
    painter.setFont(fixedFont(letterPixels, true));
    drawCentredText(painter, centre, letter);
}

// Galvanic cell across the top wire: the long thin plate and the short thick one.
void drawCell(QPainter &painter)
{
    const qreal gap = 6.0;
    painter.fillRect(QRectF(middle - gap - 2.0, top - 2.0, 2.0 * gap + 4.0, 4.0), Qt::white);
    painter.drawLine(QPointF(middle - gap, top - 17.0), QPointF(middle - gap, top + 17.0));
    const QPen pen = painter.pen();
    painter.setPen(QPen(Qt::black, 6.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(middle + gap, top - 9.0), QPointF(middle + gap, top + 9.0));
    painter.setPen(pen);
}

void drawResistor(QPainter &painter)
{
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(middle - 22.0, bottom - 8.0, 44.0, 16.0));
}

// An open switch: the lever is hinged at the lower contact and stands away from the upper one.
void drawOpenSwitch(QPainter &painter)
{
    const QPointF upper(right, top + 12.0);
    const QPointF hinge(right, bottom - 14.0);
    painter.fillRect(QRectF(right - 3.0, upper.y(), 6.0, hinge.y() - upper.y()), Qt::white);
    painter.drawLine(hinge, QPointF(right + 24.0, upper.y() + 6.0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(upper, 3.5, 3.5);
    painter.drawEllipse(hinge, 3.5, 3.5);
}

void drawJunction(QPainter &painter, const QPointF &at)
{
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, 3.5, 3.5);
}

void drawNumber(QPainter &painter, const QPointF &centre, int number)
{
    painter.setFont(fixedFont(numberPixels, true));
    drawCentredText(painter, centre, QString::number(number));
}

QImage draw()
{
    QImage image = whiteCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, wireWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);

    painter.drawRect(QRectF(left, top, right - left, bottom - top));
    painter.drawPolyline(QPolygonF({QPointF(bridgeLeft, top), QPointF(bridgeLeft, bridgeTop),
                                    QPointF(bridgeRight, bridgeTop), QPointF(bridgeRight, top)}));
    drawJunction(painter, QPointF(bridgeLeft, top));
    drawJunction(painter, QPointF(bridgeRight, top));

    drawCell(painter);
    drawResistor(painter);
    drawOpenSwitch(painter);
    drawMeter(painter, QPointF(left, (top + bottom) / 2.0), QStringLiteral("A"));
    drawMeter(painter, QPointF(middle, bridgeTop), QStringLiteral("V"));

    drawNumber(painter, QPointF(left - 28.0, (top + bottom) / 2.0), 1);
    drawNumber(painter, QPointF(middle, bottom + 22.0), 2);
    drawNumber(painter, QPointF(middle + meterRadius + 14.0, bridgeTop), 3);
    drawNumber(painter, QPointF(middle, top + 28.0), 4);
    return image;
}

} // namespace circuit

// ---- Graphs --------------------------------------------------------------------------------

// Four x(t) graphs side by side. Each line runs from t = 0 to the end of the time axis; its
// heights are fractions of the x axis.
namespace graphs {

const QSize size(597, 125);
constexpr qreal panelWidth = 149.25;
constexpr qreal originOffset = 40.0; // from the panel's left edge
constexpr qreal originY = 96.0;
constexpr qreal axisTop = 10.0;
constexpr qreal axisEnd = 136.0; // from the panel's left edge
constexpr qreal lineEnd = 118.0;
constexpr qreal axisWidth = 3.0;
constexpr qreal lineWidth = 4.0;

struct Graph
{
    qreal startHeight; // x at t = 0, as a fraction of the drawn x axis
    qreal endHeight;   // x at the right end of the line
};

// Part A's description of the picture for screen readers (Image5 in part_a/Unit1.ui) gives these
// heights in hundredths.
const Graph lines[] = {
    {0.25, 0.85},  // rising from above zero
    {0.55, 0.55},  // at rest above zero
    {0.75, 0.45},  // slowly coming back, still above zero
    {0.85, -0.15}, // quickly coming back and passing zero
};

void drawArrowHead(QPainter &painter, const QPointF &tip, const QPointF &direction)
{
    const QPointF across(-direction.y(), direction.x());
    const QPointF base = tip - direction * 12.0;
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({tip, base + across * 5.0, base - across * 5.0}));
}

void drawAxes(QPainter &painter, const QPointF &origin)
{
    const QPointF xTip(origin.x(), axisTop);
    const QPointF tTip(origin.x() + axisEnd - originOffset, origin.y());
    painter.setPen(QPen(Qt::black, axisWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(origin, xTip + QPointF(0.0, 8.0));
    painter.drawLine(origin - QPointF(axisWidth / 2.0, 0.0), tTip - QPointF(8.0, 0.0));
    drawArrowHead(painter, xTip, QPointF(0.0, -1.0));
    drawArrowHead(painter, tTip, QPointF(1.0, 0.0));

    painter.setPen(Qt::black);
    painter.setFont(fixedFont(20, false, true));
    drawCentredText(painter, xTip + QPointF(14.0, 8.0), QStringLiteral("x"));
    drawCentredText(painter, tTip + QPointF(-3.0, 17.0), QStringLiteral("t"));
    painter.setFont(fixedFont(18, false));
    drawCentredText(painter, origin + QPointF(-11.0, 14.0), QStringLiteral("0"));
}

void drawPanel(QPainter &painter, qreal panelLeft, int number, const Graph &graph)
{
    const QPointF origin(panelLeft + originOffset, originY);
    drawAxes(painter, origin);

    const qreal axisHeight = originY - axisTop - 12.0; // below the arrow head
    const QPointF start(origin.x(), originY - graph.startHeight * axisHeight);
    const QPointF end(panelLeft + lineEnd, originY - graph.endHeight * axisHeight);
    painter.setPen(QPen(QColor(200, 20, 20), lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, end);

    painter.setPen(Qt::black);
    painter.setFont(fixedFont(20, true));
    painter.drawText(QRectF(panelLeft + 2.0, 4.0, 34.0, 26.0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(number) + QLatin1Char(')'));
}

QImage draw()
{
    QImage image = whiteCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    int number = 1;
    for (const Graph &graph : lines) {
        drawPanel(painter, panelWidth * (number - 1), number, graph);
        ++number;
    }
    return image;
}

} // namespace graphs

// ---- Portraits -----------------------------------------------------------------------------

enum class Tone {
    Grey,     // stored as a one-channel JPEG
    WarmGrey, // grey with a faint sepia cast, stored in colour
};

struct Portrait
{
    QString source;
    QString output;
    QRect crop; // head and shoulders, clear of any signature or lettering
    QSize size;
    Tone tone;
};

// Crops are in source pixels and have exactly the proportions of the stored size.
const Portrait portraits[] = {
    // Lithograph: the autograph (lower right) and the lithographer's name (lower left) both
    // start below y = 800.
    {QStringLiteral("gay-lussac.jpg"), QStringLiteral("gay_lussac.jpg"), QRect(140, 50, 560, 707),
     QSize(160, 202), Tone::Grey},
    // Painting: no lettering; the head fills the top, the coat and cross the bottom.
    {QStringLiteral("ohm.png"), QStringLiteral("ohm.jpg"), QRect(53, 17, 384, 499), QSize(384, 499),
     Tone::WarmGrey},
    // Engraving: the engraver's lettering follows the oval below y = 745.
    {QStringLiteral("ampere.jpg"), QStringLiteral("ampere.jpg"), QRect(60, 55, 510, 594),
     QSize(425, 495), Tone::Grey},
};

bool keepsProportions(const Portrait &portrait)
{
    return qint64(portrait.crop.width()) * portrait.size.height() ==
           qint64(portrait.crop.height()) * portrait.size.width();
}

// The faint sepia cast: white becomes a warm paper white, black stays black.
QRgb warmGrey(int grey)
{
    return qRgb(grey, grey * 246 / 255, grey * 228 / 255);
}

// Builds a fresh image pixel by pixel, so nothing of the scan's metadata reaches the output.
QImage toned(const QImage &scaled, Tone tone)
{
    const QImage rgb = scaled.convertToFormat(QImage::Format_RGB32);
    QImage image(rgb.size(), tone == Tone::Grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = image.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const int grey = qGray(in[x]);
            if (tone == Tone::Grey)
                out[x] = static_cast<uchar>(grey);
            else
                reinterpret_cast<QRgb *>(out)[x] = warmGrey(grey);
        }
    }
    return image;
}

QImage cutPortrait(const QString &sourcesDir, const Portrait &portrait)
{
    const QImage source(QDir(sourcesDir).filePath(portrait.source));
    if (source.isNull()) {
        reportError(QStringLiteral("cannot read %1 in %2").arg(portrait.source, sourcesDir));
        return {};
    }
    if (!source.rect().contains(portrait.crop) || !keepsProportions(portrait)) {
        reportError(QStringLiteral("bad crop for %1").arg(portrait.source));
        return {};
    }
    const QImage scaled =
        source.copy(portrait.crop)
            .scaled(portrait.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return toned(scaled, portrait.tone);
}

// ---- Output --------------------------------------------------------------------------------

bool save(QImage image, const QString &path)
{
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QImageWriter writer(path);
    if (path.endsWith(QLatin1String(".jpg")))
        writer.setQuality(jpegQuality);
    if (!writer.write(image)) {
        reportError(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
        return false;
    }
    return true;
}

struct Picture
{
    QString output;
    QImage image;
};

// Everything is drawn before anything is written, so a missing scan leaves the folder as it was.
std::vector<Picture> drawAll(const QString &sourcesDir)
{
    std::vector<Picture> pictures = {
        {QStringLiteral("atom.jpg"), drawMenuAtom()},
        {QStringLiteral("circuit.jpg"), circuit::draw()},
        {QStringLiteral("graphs.jpg"), graphs::draw()},
    };
    for (const int size : assets::iconSizes)
        pictures.push_back({QStringLiteral("fiztest_%1.png").arg(size), drawIcon(size)});
    for (const Portrait &portrait : portraits) {
        QImage image = cutPortrait(sourcesDir, portrait);
        if (image.isNull())
            return {};
        pictures.push_back({portrait.output, std::move(image)});
    }
    return pictures;
}

bool writeAll(const QString &outputDir, const QString &sourcesDir)
{
    const std::vector<Picture> pictures = drawAll(sourcesDir);
    if (pictures.empty())
        return false;
    if (!QDir().mkpath(outputDir)) {
        reportError(QStringLiteral("cannot create %1").arg(outputDir));
        return false;
    }
    const QDir out(outputDir);
    for (const Picture &picture : pictures) {
        if (!save(picture.image, out.filePath(picture.output)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        reportError(QStringLiteral("usage: draw_assets <output-dir> [<sources-dir>]"));
        return 2;
    }
    if (!fixedFontAvailable()) {
        reportError(QStringLiteral("the font \"%1\" is not available").arg(fontFamily));
        return 1;
    }
    const QString outputDir = args.at(1);
    const QString sourcesDir =
        args.size() == 3 ? args.at(2) : QStringLiteral(DRAW_ASSETS_SOURCES_DIR);
    return writeAll(outputDir, sourcesDir) ? 0 : 1;
}
