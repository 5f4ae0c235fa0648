#include "controls/application_look.h"

#include "controls/accessibility.h"
#include "controls/design_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace controls {

void setUpApplicationLook(QApplication &app)
{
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
