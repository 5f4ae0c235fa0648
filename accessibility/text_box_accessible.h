#pragma once

#include <QAccessibleWidget>

namespace accessibility {

// What the accessible interfaces of our text boxes (one-line boxes and memos) share: the text
// and editable-text interfaces, the whole text as one attribute run (Orca joins the runs it is
// given into the text it says; Qt's own, an empty run at every offset, lose the last character),
// a read-only box reported as such, and editing through replaceText(), which a read-only box
// refuses.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        if (isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

protected:
    virtual bool isReadOnly() const = 0;
};

} // namespace accessibility
