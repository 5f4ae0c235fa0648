#include "controls/radio_button.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

namespace controls {

namespace {

// The exclusive group of the radio buttons that are direct children of `parent`.
QButtonGroup *siblingGroup(QWidget *parent)
{
    const QString name = QStringLiteral("controls::RadioButton siblings");
    auto *group = parent->findChild<QButtonGroup *>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(name);
    }
    return group;
}

} // namespace

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    joinSiblings();
}

RadioButton::RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    joinSiblings();
}

void RadioButton::joinSiblings()
{
    if (QButtonGroup *old = group())
        old->removeButton(this);
    if (QWidget *parent = parentWidget())
        siblingGroup(parent)->addButton(this);
}

void RadioButton::setChecked(bool checked)
{
    QButtonGroup *siblings = group();
    if (checked || !isChecked() || !siblings) {
        QRadioButton::setChecked(checked);
        return;
    }
    siblings->setExclusive(false);
    QRadioButton::setChecked(false);
    siblings->setExclusive(true);
}

bool RadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

bool RadioButton::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        joinSiblings();
    return QRadioButton::event(event);
}

void RadioButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveInGroup(+1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveInGroup(-1);
        break;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

void RadioButton::moveInGroup(int step)
{
    QButtonGroup *siblings = group();
    if (!siblings)
        return;
    const QList<QAbstractButton *> buttons = siblings->buttons();
    for (qsizetype i = buttons.indexOf(this) + step; i >= 0 && i < buttons.size(); i += step) {
        QAbstractButton *next = buttons.at(i);
        if (!next->isEnabled() || next->isHidden())
            continue;
        // As Qt does: the choice moves with the focus once a button of the group is chosen.
        if (isChecked())
            next->click();
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

} // namespace controls
