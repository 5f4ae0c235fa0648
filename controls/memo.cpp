#include "controls/memo.h"

#include "controls/system_colors.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace controls {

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
    setPlainText(lines.join(QLatin1Char('\n')));
}

void Memo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        useSystemBackground();
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly())
        return;
    insertPlainText(source->text());
    QMetaObject::invokeMethod(
        this, [this] { ensureCursorVisible(); }, Qt::QueuedConnection);
}

void Memo::useSystemBackground()
{
    const QColor background = systemColor(SystemColor::Window);
    QPalette pal = palette();
    if (pal.isBrushSet(QPalette::Active, QPalette::Base) &&
        pal.color(QPalette::Active, QPalette::Base) == background &&
        pal.color(QPalette::Inactive, QPalette::Base) == background)
        return;
    pal.setColor(QPalette::Base, background);
    setPalette(pal);
}

} // namespace controls
