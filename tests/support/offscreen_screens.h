#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace testing_support {

// A screen of Qt's offscreen platform.
struct OffscreenScreen
{
    QString name;
    QRect geometry;
    int dpi = 96;
};

// The offscreen platform's screens now.
QList<OffscreenScreen> offscreenScreens();

// Changes the offscreen platform's screens as a window system would while the program runs: a
// screen of a name already there changes its geometry and resolution (Qt tells its geometry,
// work area and dpi anew), one of a new name is plugged in, one left out is unplugged. Only on
// the offscreen platform; returns false elsewhere.
bool setOffscreenScreens(const QList<OffscreenScreen> &screens);

// Puts the offscreen platform's screens back as they were when it was made.
class OffscreenScreensRestorer
{
public:
    OffscreenScreensRestorer() : m_saved(offscreenScreens()) {}
    ~OffscreenScreensRestorer() { setOffscreenScreens(m_saved); }
    OffscreenScreensRestorer(const OffscreenScreensRestorer &) = delete;
    OffscreenScreensRestorer &operator=(const OffscreenScreensRestorer &) = delete;

private:
    QList<OffscreenScreen> m_saved;
};

} // namespace testing_support
