#include "tests/monkey/texts.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

namespace monkey {

namespace {

QString sheetText(const part_a::AnswerSheet &s)
{
    const auto list = [](const auto &values) {
        QStringList texts;
        for (const auto value : values)
            texts << QString::number(static_cast<int>(value));
        return texts.join(QLatin1Char(','));
    };
    return QStringLiteral("A[%1 %2 %3 | %4 | %5 | %6 | %7 | %8 | %9]")
        .arg(s.state)
        .arg(s.kineticEnergy)
        .arg(s.ammeter)
        .arg(list(s.instruments), list(s.portraits), list(s.dielectrics), list(s.energyChanges),
             shortText(QString::fromStdU16String(s.tension)), list(s.graphs));
}

QString sheetText(const part_b::AnswerSheet &s)
{
    return QStringLiteral("B[%1 | %2 | %3]")
        .arg(shortText(QString::fromStdU16String(s.heat)),
             shortText(QString::fromStdU16String(s.voltage)))
        .arg(s.yesChecked);
}

} // namespace

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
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

QString sheetText(const Sheet &sheet)
{
    return std::visit([](const auto &s) { return sheetText(s); }, sheet);
}

} // namespace monkey
