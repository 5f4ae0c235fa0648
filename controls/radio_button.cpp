#include "controls/radio_button.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

namespace controls {

namespace {

// The radio buttons that are direct children of one parent. Not exclusive: the buttons see to
// that themselves.
class SiblingButtons : public QButtonGroup
{
    Q_OBJECT

public:
    explicit SiblingButtons(QWidget *parent) : QButtonGroup(parent) { setExclusive(false); }
};

SiblingButtons *siblingsOn(QWidget *parent)
{
    auto *siblings = parent->findChild<SiblingButtons *>(QString(), Qt::FindDirectChildrenOnly);
    return siblings ? siblings : new SiblingButtons(parent);
}

} // namespace

RadioButton::RadioButton(QWidget *parent) : RadioButton(QString(), parent) {}

RadioButton::RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    // Connected before anyone else can be: whoever hears of the check finds the siblings
    // unchecked already, as in Qt's own groups.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            uncheckSiblings();
    });
    joinSiblings();
}

void RadioButton::joinSiblings()
{
    if (QButtonGroup *old = group())
        old->removeButton(this);
    if (QWidget *parent = parentWidget())
        siblingsOn(parent)->addButton(this);
    if (isChecked())
        uncheckSiblings();
}

void RadioButton::uncheckSiblings()
{
    const QButtonGroup *siblings = group();
    if (!siblings)
        return;
    for (QAbstractButton *sibling : siblings->buttons()) {
        if (sibling != this)
            sibling->setChecked(false);
    }
}

void RadioButton::nextCheckState()
{
    setChecked(true);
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

#include "radio_button.moc"
