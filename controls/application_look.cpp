/*
 * Sets the process-wide look in one pass: icon, font substitute, style, palette and default font,
 * then the accessible interfaces and the paste filter. It needs the application object to exist
 * already.
 */
#include "controls/application_look.h"

#include "assets/icon_sizes.h"
#include "controls/accessibility.h"
#include "controls/bounded_paste.h"
#include "controls/design_fonts.h"
#include "controls/outline_style.h"
#include "desktop/substitute_face.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace controls {

QIcon programIcon()
{
    // Every size drawn for it, from the program's resources (assets/assets.qrc).
    QIcon icon;
    for (const int size : assets::iconSizes)
        icon.addFile(QStringLiteral(":/assets/fiztest_%1.png").arg(size), QSize(size, size));
    return icon;
}

void setUpApplicationLook(QApplication &app)
{
    QApplication::setWindowIcon(programIcon());
    installFontSubstitute();
    QStyle *style = new OutlineStyle;
    // The application takes ownership of the style, so it is not deleted here and stays valid for
    // the palette below.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QFont font(designFace());
    font.setPixelSize(11);
    font.setHintingPreference(designHinting());
    app.setFont(font);
    installAccessibleInterfaces();
    boundPastes();
}

} // namespace controls
