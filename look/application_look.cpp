/*
 * Sets the icon, style, palette and font for the whole application in one call.
 */
#include "look/application_look.h"

#include "assets/icon_sizes.h"
#include "forms/design_fonts.h"
#include "look/outline_style.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace look {

QIcon programIcon()
{
    // Every size drawn for it, from the program's resources (assets/assets.qrc).
    QIcon icon;
    // The size fills in the file name: 32 would give fiztest_32.png.
    for (const int size : assets::iconSizes)
        icon.addFile(QStringLiteral(":/assets/fiztest_%1.png").arg(size), QSize(size, size));
    return icon;
}

void setUpApplicationLook(QApplication &app)
{
    QApplication::setWindowIcon(programIcon());
    QStyle *style = new OutlineStyle;
    // The application takes ownership of the style here; the pointer stays valid for the palette
    // below.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    forms::setUpApplicationFont(app);
}

} // namespace look
