#include "controls/bounded_paste.h"

#include "controls/memo.h"
#include "desktop/platform.h"
#include "desktop/x11_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

namespace {

// How long a learner waits for a paste before it is given up.
constexpr std::chrono::milliseconds patience(1000);

// The editable box a key sent to `receiver` types into, if any: a list passes its keys on to its
// own text box.
QWidget *editableBox(QObject *receiver)
{
    if (auto *list = qobject_cast<QComboBox *>(receiver))
        receiver = list->lineEdit();
    if (auto *line = qobject_cast<QLineEdit *>(receiver))
        return line->isReadOnly() ? nullptr : line;
    if (auto *memo = qobject_cast<Memo *>(receiver))
        return memo->isReadOnly() ? nullptr : memo;
    return nullptr;
}

// As the box's own paste puts the text in.
void paste(QWidget *box, const QString &text)
{
    if (auto *memo = qobject_cast<Memo *>(box)) {
        memo->insertPasted(text);
        return;
    }
    auto *line = static_cast<QLineEdit *>(box);
    // Qt's paste does nothing with an empty clipboard unless it replaces a selection.
    if (!text.isEmpty() || line->hasSelectedText())
        line->insert(text);
}

class BoundedPaste : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
            return false;
        QWidget *box = editableBox(watched);
        // Qt answers a paste of what the program itself holds from its own memory.
        if (!box || QGuiApplication::clipboard()->ownsClipboard())
            return false;
        if (const std::optional<QString> text = desktop::x11ClipboardText(patience))
            paste(box, *text);
        return true;
    }
};

} // namespace

void boundPastes()
{
    static bool installed = false;
    if (installed || desktop::platform() != desktop::Platform::X11)
        return;
    installed = true;
    qApp->installEventFilter(new BoundedPaste(qApp));
}

} // namespace controls
