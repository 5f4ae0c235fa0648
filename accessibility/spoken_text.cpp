/*
 * Replaces a fixed set of written texts by what is to be said and records where each replacement
 * stands in both texts. The constructor fills that record from left to right without overlaps, and
 * the two offset methods depend on this order: they add up length differences and stop at the
 * first replacement not yet passed.
 */
#include "accessibility/spoken_text.h"

#include <QLabel>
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

SpokenText::SpokenText(const QString &shown)
{
    int from = 0;
    while (from < shown.size()) {
        int foundAt = -1;
        QString written, read;
        for (const auto &[candidate, meant] : readAs) {
            const QString text = QString::fromUtf16(candidate);
            const int at = static_cast<int>(shown.indexOf(text, from));
            // The earliest match wins, whatever its place in readAs; at the same position the
            // earlier entry is kept.
            if (at >= 0 && (foundAt < 0 || at < foundAt)) {
                foundAt = at;
                written = text;
                read = QString::fromUtf16(meant);
            }
        }
        if (foundAt < 0)
            break;
        m_said += shown.mid(from, foundAt - from);
        // Recorded before the replacement is appended, while m_said's size is still its start.
        m_replaced.push_back({foundAt, static_cast<int>(written.size()),
                              static_cast<int>(m_said.size()), static_cast<int>(read.size())});
        m_said += read;
        from = foundAt + static_cast<int>(written.size());
    }
    m_said += shown.mid(from);
}

// In "20C" 3 characters become 19, a shift of 16: offset 3 gives 19, and offset 1, inside it,
// gives 0.
int SpokenText::saidOffset(int shownOffset) const
{
    int shift = 0;
    for (const Replaced &replaced : m_replaced) {
        if (shownOffset <= replaced.shownStart)
            break;
        if (shownOffset < replaced.shownStart + replaced.shownLength)
            return replaced.saidStart;
        shift += replaced.saidLength - replaced.shownLength;
    }
    return shownOffset + shift;
}

// The same walk backwards: for "20C", 19 gives 3 and 5 gives 0.
int SpokenText::shownOffset(int saidOffset) const
{
    int shift = 0;
    for (const Replaced &replaced : m_replaced) {
        if (saidOffset <= replaced.saidStart)
            break;
        if (saidOffset < replaced.saidStart + replaced.saidLength)
            return replaced.shownStart;
        shift += replaced.saidLength - replaced.shownLength;
    }
    return saidOffset - shift;
}

QString spoken(const QString &shown)
{
    return SpokenText(shown).said();
}

void nameAsSpoken(QWidget &window)
{
    const QString title = spoken(window.windowTitle());
    if (title != window.windowTitle())
        window.setAccessibleName(title);
    // Labels are found at any depth, and named by their text at the time of the call.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        const QString said = spoken(label->text());
        if (said != label->text())
            label->setAccessibleName(said);
    }
}

} // namespace accessibility
