#include "look/application_look.h"

#include "assets/icon_sizes.h"
#include "desktop/substitute_face.h"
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
    for (const int size : assets::iconSizes)
        icon.addFile(QStringLiteral(":/assets/fiztest_%1.png").arg(size), QSize(size, size));
    return icon;
}

void setUpApplicationLook(QApplication &app)
{
    QApplication::setWindowIcon(programIcon());
    forms::installFontSubstitute();
    QStyle *style = new OutlineStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QFont font(forms::designFace());
    font.setPixelSize(11);
    font.setHintingPreference(desktop::designHinting());
    app.setFont(font);
}

} // namespace look
