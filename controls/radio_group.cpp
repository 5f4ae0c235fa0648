#include "controls/radio_group.h"

#include "controls/radio_button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

namespace controls {

namespace {
// Gap between the frame and the buttons, left and right.
constexpr int sideMargin = 8;
} // namespace

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent)
{
    // Opaque, so that a control created before it and lying under it (a question's memo whose
    // bottom border runs into the box) does not show through.
    setAutoFillBackground(true);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const RadioButton *button : m_buttons)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList &items)
{
    for (RadioButton *button : m_buttons)
        delete button;
    m_buttons.clear();
    for (const QString &text : items) {
        auto *button = new RadioButton(text, this);
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked)
                Q_EMIT itemIndexChanged(itemIndex());
        });
        m_buttons.push_back(button);
        button->show();
    }
    arrangeButtons();
}

int RadioGroup::itemIndex() const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (index == itemIndex())
        return;
    if (index >= 0 && index < static_cast<int>(m_buttons.size())) {
        m_buttons[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    for (RadioButton *button : m_buttons)
        button->setChecked(false);
    Q_EMIT itemIndexChanged(-1);
}

RadioButton *RadioGroup::button(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_buttons.size()))
        return nullptr;
    return m_buttons[static_cast<std::size_t>(index)];
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
}

void RadioGroup::paintEvent(QPaintEvent * /*event*/)
{
    // The frame's top runs through the middle of the (empty) title line, as in a titled box.
    const int top = fontMetrics().height() / 2;
    // The etched line's dark half in the shadow grey, 4.5:1 against a white window; the dark grey
    // the etching takes otherwise has 2.6:1 and fades on a projector.
    QPalette etching = palette();
    etching.setColor(QPalette::Dark, etching.color(QPalette::Shadow));
    QPainter painter(this);
    qDrawShadeRect(&painter, QRect(0, top, width(), height() - top), etching, true);
}

void RadioGroup::arrangeButtons()
{
    if (m_buttons.empty())
        return;
    const int titleLine = fontMetrics().height();
    const int count = static_cast<int>(m_buttons.size());
    const int slot = (height() - titleLine - 2) / count;
    for (int i = 0; i < count; ++i) {
        m_buttons[static_cast<std::size_t>(i)]->setGeometry(sideMargin, titleLine + i * slot,
                                                            width() - 2 * sideMargin, slot);
    }
}

} // namespace controls
