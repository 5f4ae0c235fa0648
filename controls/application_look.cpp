#include "controls/application_look.h"

#include "controls/accessibility.h"
#include "controls/design_fonts.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

namespace controls {

QIcon programIcon()
{
    // From the program's resources (assets/assets.qrc); add further sizes here.
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/fiztest.png"));
    return icon;
}

void setUpApplicationLook(QApplication &app)
{
    QApplication::setWindowIcon(programIcon());
    installFontSubstitute();
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    QFont font(QString::fromLatin1(designFamily));
    font.setPixelSize(11);
    app.setFont(font);
    installAccessibleInterfaces();
}

} // namespace controls
