/*
 * Adapts a plain text edit in three ways: it limits pasted text, draws a focus ring across border
 * and text area, and blinks the caret of a read-only box. The blinking starts when such a box
 * gains the focus and stops when it loses it or becomes editable; in between a timer switches the
 * caret's width between 0 and 1. Change events keep the background and the read-only behaviour in
 * force after a palette or mode is set from outside.
 */
#include "controls/memo.h"

#include "controls/system_colors.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace controls {

namespace {
constexpr int caretWidth = 1;
} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    useSystemBackground();
    // A caret that moves shows at once, as it does in an editable box.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // An active timer means a read-only box with the focus; in an editable one the caret is
        // left to Qt.
        if (m_blink.isActive())
            restartBlinking();
    });
}

QStringList Memo::lines() const
{
    // Block by block: toPlainText() would turn no-break spaces into plain ones.
    QStringList texts;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

void Memo::setLines(const QStringList &lines)
{
    // An empty list still leaves one empty block, so lines() then returns a single empty string.
    setPlainText(lines.join(QLatin1Char('\n')));
}

bool Memo::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    // The base class has painted the border by now, so the ring lies on top of it.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        paintFocusRing(painter, rect());
    }
    return handled;
}

void Memo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus())
        return;
    // The same ring, seen through the text area: where it is wider than the border, its inner
    // part lies there.
    QPainter painter(viewport());
    // This is the whole box in the viewport's coordinates: with a border of 2 pixels it starts at
    // (-2, -2), so the two paintings meet as one ring.
    paintFocusRing(painter, QRect(viewport()->mapFrom(this, QPoint(0, 0)), size()));
}

void Memo::paintFocusRing(QPainter &painter, const QRect &around) const
{
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = around;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
}

void Memo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        useSystemBackground();
    if (event->type() == QEvent::ReadOnlyChange)
        followReadOnly();
}

void Memo::followReadOnly()
{
    if (isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    else
        stopBlinking();
}

void Memo::insertPasted(const QString &text)
{
    if (isReadOnly())
        return;
    const QTextCursor caret = textCursor();
    const int length = document()->characterCount() - 1; // less the closing paragraph mark
    // The selection is about to be replaced, so its characters count as room: with 32760
    // characters, 5 of them selected, 32767 - 32760 + 5 leaves 12.
    const int room = maxLength - length + caret.selectionEnd() - caret.selectionStart();
    // setLines() sets no limit, so the room can be negative, and left() would take a negative
    // count to mean the whole text.
    insertPlainText(text.left(std::max(room, 0)));
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly())
        return;
    insertPasted(source->text());
    QMetaObject::invokeMethod(
        this, [this] { ensureCursorVisible(); }, Qt::QueuedConnection);
}

void Memo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    update(); // the focus ring
    if (isReadOnly())
        restartBlinking();
}

void Memo::focusOutEvent(QFocusEvent *event)
{
    stopBlinking();
    QPlainTextEdit::focusOutEvent(event);
    update(); // the focus ring
}

void Memo::timerEvent(QTimerEvent *event)
{
    // The base class runs timers of its own, which must still reach it.
    if (event->timerId() != m_blink.timerId()) {
        QPlainTextEdit::timerEvent(event);
        return;
    }
    setCursorWidth(cursorWidth() > 0 ? 0 : caretWidth);
}

void Memo::restartBlinking()
{
    setCursorWidth(caretWidth);
    // The flash time covers one full cycle, shown and hidden, so 1000 ms gives a tick every 500.
    // Below 2 the half would be 0 or less, and no timer is started.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        m_blink.start(flashTime / 2, this);
}

void Memo::stopBlinking()
{
    m_blink.stop();
    // The timer may have stopped while the width was 0, which would leave the caret invisible.
    setCursorWidth(caretWidth);
}

void Memo::useSystemBackground()
{
    const QColor background = systemColor(SystemColor::Window);
    QPalette pal = palette();
    // setPalette() below raises another palette change, which leads back here; this return ends
    // the loop. The brush must be set on this palette itself, as an inherited colour may match
    // only by chance.
    if (pal.isBrushSet(QPalette::Active, QPalette::Base) &&
        pal.color(QPalette::Active, QPalette::Base) == background &&
        pal.color(QPalette::Inactive, QPalette::Base) == background)
        return;
    pal.setColor(QPalette::Base, background);
    setPalette(pal);
}

} // namespace controls
