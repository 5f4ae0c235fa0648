#include "accessibility/accessible_interfaces.h"

#include "accessibility/memo_accessible.h"
#include "accessibility/text_box_accessible.h"
#include "controls/announcement.h"
#include "controls/answer_group.h"
#include "controls/completing_combo_box.h"
#include "controls/memo.h"
#include "controls/picture_box.h"
#include "controls/score_sentence.h"
#include "desktop/screen_reader_notice.h"
#include "forms/design_properties.h"
#include "forms/form_window.h"
#include "forms/screen_fit.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWindow>

namespace accessibility {

namespace {

bool isDecorative(const QWidget *widget)
{
    return widget->property(forms::decorativeProperty).toBool();
}

// A widget that holds a window's controls, the window itself or the canvas they are moved onto
// when the window scrolls: its decorative widgets are not among its accessible children.
class ControlsAccessible : public QAccessibleWidget
{
public:
    ControlsAccessible(QWidget *holder, QAccessible::Role role) : QAccessibleWidget(holder, role) {}

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *shown : children()) {
            QAccessibleInterface *candidate = QAccessible::queryAccessibleInterface(shown);
            if (candidate && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

private:
    // The controls held, as Qt would list them, without the decorative ones.
    QWidgetList children() const
    {
        QWidgetList shown;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            if (control && !control->isWindow() && !isDecorative(control))
                shown << control;
        }
        return shown;
    }
};

// A one-line text box. Qt's own interface reports, for every offset, an attribute run that
// starts and ends at that offset; Orca joins such runs into one that ends before the last
// character and so never says it ("Ульви" for "Ульвир"). The box has no attributes of its own,
// so its one run is its whole text.
class LineEditAccessible : public TextBoxAccessible
{
public:
    explicit LineEditAccessible(QLineEdit *edit) : TextBoxAccessible(edit) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        if (!edit()->isReadOnly())
            edit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = TextBoxAccessible::state();
        if (edit()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        return state;
    }

    // QAccessibleTextInterface
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || endOffset < startOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(edit()->font());
        const QString text = shown();
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret's rectangle gives the line and the text's current horizontal scroll.
        const int caretX = metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
        const int x = cursor.center().x() - caretX + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QRect local(x, cursor.top(), width, cursor.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // QAccessibleEditableTextInterface
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (edit()->isReadOnly())
            return;
        const QString old = edit()->text();
        edit()->setText(old.left(startOffset) + text + old.mid(endOffset));
    }

protected:
    bool isReadOnly() const override { return edit()->isReadOnly(); }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    QString shown() const { return edit()->displayText(); }
};

// An editable drop-down list whose accessible name stays what it was given (or its buddy
// label's text) whatever item is chosen; the chosen item is its value. Qt's own interface gives
// the value as the name on Linux, so that a list, once answered, no longer says which list it is.
// The list itself is its focus child, not its text box: Qt's UI Automation bridge raises the
// focus event on a focused element's focus child, and the text box has no name of its own.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QLineEdit *edit = box()->lineEdit();
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->lineEdit() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // A list named for itself ("А) Спидометр") is not labelled by the letter beside it: Orca says
    // a label in place of the name.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (!box()->accessibleName().isEmpty())
            related.removeIf(
                [](const auto &relation) { return relation.second.testFlag(QAccessible::Label); });
        return related;
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

// The surface a memo draws its text on. Qt lists it as an unnamed child of the memo, which a
// screen reader moving through the window would stop on with nothing to say: the memo itself is
// what is read. Reported as not shown, which both Qt's bridges leave out.
class MemoSurfaceAccessible : public QAccessibleWidget
{
public:
    explicit MemoSurfaceAccessible(QWidget *surface) : QAccessibleWidget(surface) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

bool isMemoSurface(const QWidget *widget)
{
    const auto *memo = qobject_cast<const controls::Memo *>(widget->parentWidget());
    return memo && memo->viewport() == widget;
}

QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (isMemoSurface(widget))
        return new MemoSurfaceAccessible(widget);
    // A program window is a frame (a plain top-level widget is otherwise a nameless "filler").
    if (className == QLatin1String(forms::FormWindow::staticMetaObject.className()))
        return new ControlsAccessible(widget, QAccessible::Window);
    if (className == QLatin1String(forms::DesignedLayout::staticMetaObject.className()))
        return new ControlsAccessible(widget, QAccessible::Client);
    if (className == QLatin1String(controls::AnswerGroup::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String(controls::PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(controls::ScoreSentence::staticMetaObject.className()) ||
        className == QLatin1String(controls::Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(controls::CompletingComboBox::staticMetaObject.className()))
        return new ComboBoxAccessible(static_cast<QComboBox *>(widget));
    if (className == QLatin1String(controls::Memo::staticMetaObject.className()))
        return memoAccessible(static_cast<QPlainTextEdit *>(widget));
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(widget));
    return nullptr;
}

// The widget that holds the keyboard focus when `widget` is given it: a list's text box gives it
// to its list.
const QWidget *focusHolder(const QWidget *widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// The widget whose focus assistive technology was told of last.
QPointer<const QWidget> focusTold;

// Windows being built: what their controls report is held back.
int windowsBeingBuilt = 0;

// Whether assistive technology is told of `event`. Left untold:
// - whatever a control of a window that is not shown yet reports while the program builds its
//   windows: nobody has met these controls yet, and a screen reader reads them afresh when their
//   window shows. Building part A and part B after the name prompt reported some hundred changes,
//   which Orca worked through before it said the menu's greeting;
// - whatever a control of a window that has never been shown reports: its window has no
//   platform window yet, so nobody has met it either. Qt's bridge in the browser reads the page
//   element of the event's platform window without asking whether there is one, and the menu
//   reports its greeting as it is made, before its first show: that threw, and the menu never
//   appeared;
// - a one-line box's selection and caret moves unless it holds the focus and its focus has been
//   told. Qt tells of a new focus only after the widget has handled its focus-in, and a box
//   entered with Tab selects its text there: Orca took that selection for the focus change,
//   said the text and then the whole box again, and said nothing at all for an empty box. A box
//   that is left deselects its text, which Orca said as "Text unselected.".
bool isTold(const QAccessibleEvent &event)
{
    const auto *widget = qobject_cast<const QWidget *>(event.object());
    if (!widget)
        return true;
    if (windowsBeingBuilt > 0 && !widget->window()->isVisible())
        return false;
    if (const QWindow *window = widget->window()->windowHandle(); !window || !window->handle())
        return false;
    switch (event.type()) {
    case QAccessible::Focus:
        focusTold = focusHolder(widget);
        return true;
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        return !qobject_cast<const QLineEdit *>(widget) ||
               (widget->hasFocus() && focusTold == focusHolder(widget));
    default:
        return true;
    }
}

// A notice that has just shown: the score sentence, an announcement.
bool isNoticeShown(QAccessibleEvent &event)
{
    if (event.type() != QAccessible::ObjectShow)
        return false;
    const QAccessibleInterface *shown = event.accessibleInterface();
    return shown && shown->role() == QAccessible::Notification;
}

void tellAssistiveTechnology(QAccessibleEvent *event)
{
    if (!isTold(*event))
        return;
    // Qt hands an event to the platform's bridge only where no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellAssistiveTechnology);
    const auto *notice = qobject_cast<const QWidget *>(event->object());
    if (notice && isNoticeShown(*event))
        desktop::tellScreenReader(*notice->window(),
                                  event->accessibleInterface()->text(QAccessible::Name));
}

} // namespace

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleInterfaceFor);
    QAccessible::installUpdateHandler(tellAssistiveTechnology);
}

WindowsBeingBuilt::WindowsBeingBuilt()
{
    ++windowsBeingBuilt;
}

WindowsBeingBuilt::~WindowsBeingBuilt()
{
    --windowsBeingBuilt;
}

} // namespace accessibility
