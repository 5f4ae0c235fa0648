/*
 * Runs the three set-up steps in turn; only the look takes the application object.
 */
#include "app/program_set_up.h"

#include "accessibility/accessible_interfaces.h"
#include "controls/bounded_paste.h"
#include "look/application_look.h"

void setUpProgram(QApplication &app)
{
    look::setUpApplicationLook(app);
    accessibility::installAccessibleInterfaces();
    controls::boundPastes();
}
