#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace controls_testing {

// Types `text` into `widget` one key at a time. QTest::keyClicks handles Latin-1 only; this
// sends each character, Cyrillic included, with the key code a keyboard would give it.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

} // namespace controls_testing
