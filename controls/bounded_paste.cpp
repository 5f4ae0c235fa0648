#include "controls/bounded_paste.h"

#include "controls/edit_menu.h"
#include "controls/memo.h"
#include "desktop/platform.h"
#include "desktop/x11_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

namespace controls {

namespace {

// How long a learner waits for a paste before it is given up.
constexpr std::chrono::milliseconds patience(1000);

// `box` if it is a box the learner can type into.
QWidget *ifEditable(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->isReadOnly() ? nullptr : line;
    if (auto *memo = qobject_cast<Memo *>(box))
        return memo->isReadOnly() ? nullptr : memo;
    return nullptr;
}

// The editable box that keys sent to `receiver` type into: a list passes its keys on to its own
// text box.
QWidget *boxWithKeys(QObject *receiver)
{
    if (auto *list = qobject_cast<QComboBox *>(receiver))
        return ifEditable(list->lineEdit());
    return ifEditable(qobject_cast<QWidget *>(receiver));
}

// The editable box that a click on `receiver` works on: a one-line box, or a memo through its
// viewport (a memo's frame takes no clicks).
QWidget *boxUnderMouse(QObject *receiver)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget)
        return nullptr;
    auto *memo = qobject_cast<Memo *>(widget->parentWidget());
    if (memo && memo->viewport() == widget)
        return ifEditable(memo);
    return ifEditable(qobject_cast<QLineEdit *>(widget));
}

// The editable box whose context menu `request` asks for: a list passes it on to its text box
// wherever it was asked for.
QWidget *boxAskedForMenu(QObject *receiver, const QContextMenuEvent &request)
{
    if (request.reason() == QContextMenuEvent::Keyboard || qobject_cast<QComboBox *>(receiver))
        return boxWithKeys(receiver);
    return boxUnderMouse(receiver);
}

// Whether Qt would read `mode` from another program, and wait for it; what this program holds
// itself Qt answers from its own memory.
bool heldByOthers(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return mode == QClipboard::Selection ? !clipboard->ownsSelection()
                                         : !clipboard->ownsClipboard();
}

// As the box's own paste puts the text in.
void paste(QWidget *box, const QString &text)
{
    if (auto *memo = qobject_cast<Memo *>(box)) {
        memo->insertPasted(text);
        memo->ensureCursorVisible();
        return;
    }
    auto *line = static_cast<QLineEdit *>(box);
    // Qt's paste does nothing with an empty clipboard unless it replaces a selection.
    if (!text.isEmpty() || line->hasSelectedText())
        line->insert(text);
}

// Ctrl+V, Shift+Insert.
void pasteClipboard(QWidget *box)
{
    if (const std::optional<QString> text =
            desktop::x11ClipboardText(QClipboard::Clipboard, patience))
        paste(box, *text);
}

// As Qt's middle click: a one-line box drops its selection and pastes at its caret, which the
// press has put where the button went down; a memo moves its caret to where it was let go.
void pasteSelection(QWidget *box, const QMouseEvent &release)
{
    if (auto *memo = qobject_cast<Memo *>(box))
        memo->setTextCursor(memo->cursorForPosition(release.position().toPoint()));
    else
        static_cast<QLineEdit *>(box)->deselect();
    if (const std::optional<QString> text =
            desktop::x11ClipboardText(QClipboard::Selection, patience))
        paste(box, *text);
}

// Qt's menu for `box`, whose Paste pastes the text read as the menu opens: one wait in all.
void showEditMenu(QWidget *box, const QContextMenuEvent &request)
{
    const std::optional<QString> text = desktop::x11ClipboardText(QClipboard::Clipboard, patience);
    const bool canPaste = text && !text->isEmpty();
    const auto pasteRead = [box, text] { paste(box, text.value_or(QString())); };
    QMenu *menu = nullptr;
    if (auto *memo = qobject_cast<Memo *>(box))
        menu = editMenu(memo, canPaste, pasteRead);
    else
        menu = editMenu(static_cast<QLineEdit *>(box), canPaste, pasteRead);
    menu->popup(request.globalPos());
}

// Whether the menu that `receiver` is asked for, `box`'s, is left to Qt: where Qt shows none
// there without reading the clipboard, and where right-to-left input is set up, for which Qt adds
// a menu that only Qt can make (QUnicodeControlCharacterMenu). A receiver with another menu
// policy shows none: a list's text box has none of its own and passes the request on to the
// list, which shows the text box's menu. A memo answers its viewport's requests by its own
// policy, and shows no menu without the focus.
bool menuLeftToQt(const QWidget &receiver, const QWidget &box)
{
    const bool memo = qobject_cast<const Memo *>(&box);
    const QWidget &asked = memo ? box : receiver;
    if (asked.contextMenuPolicy() != Qt::DefaultContextMenu ||
        QGuiApplication::styleHints()->useRtlExtensions())
        return true;
    return memo && !box.hasFocus();
}

class BoundedPaste : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return onKey(watched, *static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonRelease:
            return onRelease(watched, *static_cast<QMouseEvent *>(event));
        case QEvent::ContextMenu:
            return onContextMenu(watched, *static_cast<QContextMenuEvent *>(event));
        default:
            return false;
        }
    }

private:
    static bool onKey(QObject *watched, const QKeyEvent &key)
    {
        if (!key.matches(QKeySequence::Paste) || !heldByOthers(QClipboard::Clipboard))
            return false;
        QWidget *box = boxWithKeys(watched);
        if (!box)
            return false;
        pasteClipboard(box);
        return true;
    }

    static bool onRelease(QObject *watched, const QMouseEvent &release)
    {
        if (release.button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() ||
            !heldByOthers(QClipboard::Selection))
            return false;
        QWidget *box = boxUnderMouse(watched);
        if (!box)
            return false;
        pasteSelection(box, release);
        return true;
    }

    static bool onContextMenu(QObject *watched, const QContextMenuEvent &request)
    {
        if (!heldByOthers(QClipboard::Clipboard))
            return false;
        QWidget *box = boxAskedForMenu(watched, request);
        // A box comes only of a widget.
        if (!box || menuLeftToQt(*static_cast<QWidget *>(watched), *box))
            return false;
        showEditMenu(box, request);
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
