/*
 * Turns widgets, points, texts and keys into short readable pieces, from which failure messages
 * and the text of shownAnswers() are put together.
 */
#include "tests/monkey/texts.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

namespace monkey {

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    // Qt names some internal widgets itself, such as qt_scrollarea_viewport; these are described
    // by ancestor and class instead.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        return widget->objectName();
    const QWidget *named = widget->parentWidget();
    while (named && named->objectName().isEmpty())
        named = named->parentWidget();
    return (named ? named->objectName() + QLatin1Char('>') : QString()) +
           QString::fromLatin1(widget->metaObject()->className());
}

QString pointText(const QPoint &point)
{
    return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
}

QString shortText(const QString &text)
{
    constexpr int shown = 24;
    QString start = text.left(shown);
    // The cut comes before line breaks are written out, so the 24 counts characters of the
    // original text and the result may be longer.
    start.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    if (text.size() <= shown)
        return QLatin1Char('"') + start + QLatin1Char('"');
    return QStringLiteral("\"%1…\" (%2 characters)").arg(start).arg(text.size());
}

QString keysText(const Keys &keys)
{
    QStringList names;
    for (const auto &[key, modifiers] : keys)
        names << QKeySequence(QKeyCombination(modifiers, key)).toString();
    return names.join(QLatin1Char(' '));
}

} // namespace monkey
