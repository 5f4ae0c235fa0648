/*
 * Puts Fusion, its palette and the program's font on the application.
 */
#include "tests/support/plain_look.h"

#include "forms/design_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace testing_support {

void setUpPlainLook(QApplication &app)
{
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    // The application takes ownership of the style here; the pointer stays valid below.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    forms::setUpApplicationFont(app);
}

} // namespace testing_support
