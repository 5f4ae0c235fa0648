#include "accessibility/spoken_text.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <utility>

namespace accessibility {

namespace {

// The visible texts with Latin look-alikes, each with what the learner reads there. Matched as
// written, so that a Latin letter meant as one (the x and t of a graph, the V of a voltmeter)
// is left alone.
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 4> readAs{{
    {u"Часть A", u"Часть А"},
    {u"Часть B", u"Часть Б"},
    {u"из A и B частей", u"из А и Б частей"},
    {u"20C", u"20 градусов Цельсия"},
}};

} // namespace

QString spoken(const QString &shown)
{
    QString said = shown;
    for (const auto &[written, read] : readAs)
        said.replace(QString::fromUtf16(written), QString::fromUtf16(read));
    return said;
}

void nameAsSpoken(QWidget &window)
{
    const QString title = spoken(window.windowTitle());
    if (title != window.windowTitle())
        window.setAccessibleName(title);
    for (QLabel *label : window.findChildren<QLabel *>()) {
        const QString said = spoken(label->text());
        if (said != label->text())
            label->setAccessibleName(said);
    }
}

} // namespace accessibility
