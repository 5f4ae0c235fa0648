/*
 * Refits a label to its text whenever it is shown, gets a new font, or sees a layout request
 * arrive at its parent, which it watches through an event filter that follows it to a new parent.
 */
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
    // Otherwise the first fit would take the size from construction for one given from outside.
    m_fitted = size();
    watchParent();
}

bool OpaqueLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchParent();
    if (event->type() == QEvent::Show)
        fitToText();
    return QLabel::event(event);
}

void OpaqueLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

bool OpaqueLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::LayoutRequest)
        fitToText();
    return QLabel::eventFilter(watched, event);
}

void OpaqueLabel::watchParent()
{
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}

void OpaqueLabel::fitToText()
{
    // A label given a height of 20 for a text 16 high stays 20 high; the next fit finds its own
    // size and keeps that minimum.
    if (size() != m_fitted)
        m_leastHeight = height();
    const QSize text = sizeHint();
    m_fitted = QSize(text.width(), std::max(text.height(), m_leastHeight));
    resize(m_fitted);
}

} // namespace controls
