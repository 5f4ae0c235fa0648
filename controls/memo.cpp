#include "controls/memo.h"

#include "controls/system_colors.h"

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

    QPalette pal = palette();
    pal.setColor(QPalette::Base, systemColor(SystemColor::Window));
    setPalette(pal);
}

QStringList Memo::lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace controls
