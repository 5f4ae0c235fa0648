#include "controls/radio_button.h"

#include <QButtonGroup>
#include <QEvent>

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

} // namespace controls
