#include "controls/opaque_label.h"

#include <QEvent>

#include <algorithm>

namespace controls {

OpaqueLabel::OpaqueLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fitted = size();
}

void OpaqueLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitToText();
}

void OpaqueLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void OpaqueLabel::fitToText()
{
    if (size() != m_fitted)
        m_leastHeight = height();
    const QSize text = sizeHint();
    m_fitted = QSize(text.width(), std::max(text.height(), m_leastHeight));
    resize(m_fitted);
}

} // namespace controls
