#include "controls/opaque_label.h"

#include <QEvent>

namespace controls {

OpaqueLabel::OpaqueLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void OpaqueLabel::setText(const QString &text)
{
    QLabel::setText(text);
    adjustSize();
}

void OpaqueLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

} // namespace controls
