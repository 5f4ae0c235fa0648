#include "controls/application_look.h"

#include "assets/icon_sizes.h"
#include "controls/accessibility.h"
#include "controls/bounded_paste.h"
#include "controls/design_fonts.h"
#include "desktop/substitute_face.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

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
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    QFont font(designFace());
    font.setPixelSize(11);
    font.setHintingPreference(designHinting());
    app.setFont(font);
    installAccessibleInterfaces();
    boundPastes();
}

} // namespace controls
