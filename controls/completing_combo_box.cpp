/*
 * An editable drop-down list that completes typed text from its own items. Each edit by the user
 * reaches onTextEdited, which either fills in the first item with that prefix, selects an exact
 * match, or keeps the text with no item chosen. keyPressEvent switches completion off while a
 * deleting key is handled.
 */
#include "controls/completing_combo_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace controls {

namespace {

// Gives every item of the drop-down list the same designed height.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(const CompletingComboBox *box, QObject *parent)
        : QStyledItemDelegate(parent), m_box(box)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A height of zero or less keeps the style's own.
        if (m_box->itemHeight() > 0)
            size.setHeight(m_box->itemHeight());
        return size;
    }

private:
    const CompletingComboBox *m_box;
};

} // namespace

CompletingComboBox::CompletingComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's built-in completer would compete with onTextEdited.
    setCompleter(nullptr);
    setItemDelegate(new FixedHeightDelegate(this, this));
    connect(lineEdit(), &QLineEdit::textEdited, this, &CompletingComboBox::onTextEdited);
}

void CompletingComboBox::setItemHeight(int height)
{
    m_itemHeight = height;
}

void CompletingComboBox::keyPressEvent(QKeyEvent *event)
{
    // Deleting must not bring back what the learner has just removed.
    m_completing = event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
    m_completing = true;
}

int CompletingComboBox::findItemStartingWith(const QString &text) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void CompletingComboBox::onTextEdited(const QString &text)
{
    QLineEdit *edit = lineEdit();
    const bool typingAtEnd = edit->cursorPosition() == text.size();
    if (!text.isEmpty() && m_completing && typingAtEnd) {
        const int item = findItemStartingWith(text);
        if (item >= 0) {
            const QString completed = itemText(item);
            setCurrentIndex(item);
            // setText does not emit textEdited, so this does not re-enter the slot.
            edit->setText(completed);
            // Select the completed tail backwards, so the cursor stays where the learner typed.
            const auto end = static_cast<int>(completed.size());
            // Typing "ab" with an item "Abcde" gives setSelection(5, -3): "cde" is selected, the
            // cursor is at 2, and the next letter replaces the tail.
            edit->setSelection(end, static_cast<int>(text.size()) - end);
            return;
        }
    }
    // MatchFixedString ignores case, so "abc" still chooses "Abc" after a deletion or an edit in
    // mid-text.
    const int exact = text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString);
    if (exact >= 0)
        setCurrentIndex(exact);
    else
        keepTextWithoutItem(text);
}

void CompletingComboBox::keepTextWithoutItem(const QString &text)
{
    if (currentIndex() == -1)
        return;
    QLineEdit *edit = lineEdit();
    const int cursor = edit->cursorPosition();
    // Dropping the index also clears the edit's text, so text and cursor are put back afterwards.
    setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

} // namespace controls
