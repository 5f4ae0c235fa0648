#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <utility>

class QPoint;
class QWidget;

namespace monkey {

// Keys pressed one after another, each with the modifiers held for it.
using Keys = QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// The name the name prompt offers.
inline const QString offeredName = QStringLiteral("Ульвир");

// How the random session writes what it did and saw, for its log.

// The object name of `widget`, or its nearest named ancestor's and its class.
QString nameOf(const QWidget *widget);
QString pointText(const QPoint &point);
// A text's start, its length when long, line breaks shown.
QString shortText(const QString &text);
QString keysText(const Keys &keys);

} // namespace monkey
