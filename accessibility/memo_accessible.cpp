/*
 * Presents a plain-text memo to a screen reader as the text SpokenText makes of it, while caret,
 * selection and edits stay in the memo's own document. Two kinds of offset meet here: those
 * exchanged with the screen reader count characters of the text said, those of the cursors and
 * blocks count positions in the document. An offset bound for the document goes through
 * shownPosition(), and a document position handed back goes through saidOffset(). The mapping is
 * built afresh from the memo's text at each use, so an edit cannot leave it out of date.
 */
#include "accessibility/memo_accessible.h"

#include "accessibility/spoken_text.h"
#include "accessibility/text_box_accessible.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace accessibility {

namespace {

class MemoAccessible : public TextBoxAccessible
{
public:
    explicit MemoAccessible(QPlainTextEdit *memo) : TextBoxAccessible(memo) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return spokenText().said();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = TextBoxAccessible::state();
        state.multiLine = true;
        return state;
    }

    // QAccessibleTextInterface, in offsets of the text said
    int characterCount() const override { return static_cast<int>(spokenText().said().size()); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || endOffset < startOffset)
            return {};
        // An end beyond the text is cut to it by mid().
        return spokenText().said().mid(startOffset, endOffset - startOffset);
    }

    // Lines as the memo shows them, wrapped at its width: a screen reader reads the line the caret
    // moves onto. The other boundaries are found in the text said, as Qt's base does.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineText(shownLine(shownPosition(offset)), startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        const ShownLine current = shownLine(shownPosition(offset));
        // The first line has none before it, and current.start - 1 would be -1.
        if (current.start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        // The position just before this line belongs to the line above: its line break or, where
        // the text wraps, its last character.
        return lineText(shownLine(current.start - 1), startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        const ShownLine current = shownLine(shownPosition(offset));
        // Nothing follows a line that reaches the document's end. The empty line after a final
        // line break counts as nothing too: for "ab" and a break, next and lastPosition() are both
        // 3.
        if (current.next >= lastPosition()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return lineText(shownLine(current.next), startOffset, endOffset);
    }

    int cursorPosition() const override
    {
        return spokenText().saidOffset(memo()->textCursor().position());
    }

    // Anchor and caret go to the same place, so a selection is dropped.
    void setCursorPosition(int position) override { moveCursor(position, position); }

    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        // One mapping serves both ends, as making one searches the whole text.
        const SpokenText said = spokenText();
        *startOffset = said.saidOffset(cursor.selectionStart());
        *endOffset = said.saidOffset(cursor.selectionEnd());
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        // textCursor() gives a copy: the memo changes only when the copy is set back.
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            moveCursor(startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        // A cursor of its own, so that measuring a character does not move the memo's caret.
        QTextCursor cursor(memo()->document());
        cursor.setPosition(shownPosition(offset));
        const QRect caret = memo()->cursorRect(cursor);
        const QChar character = memo()->document()->characterAt(cursor.position());
        // A character that is not printable, such as a tab, gets a rectangle of no width.
        const int width =
            character.isPrint() ? QFontMetrics(memo()->font()).horizontalAdvance(character) : 0;
        // cursorRect() answers in the viewport's coordinates, so the viewport, not the memo, maps
        // them to the screen.
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(memo()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        return spokenText().saidOffset(memo()->cursorForPosition(local).position());
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The start is visited last, so it is what stays in view when the two do not fit together.
        // The caret is left there with nothing selected.
        moveCursor(endIndex, endIndex);
        moveCursor(startIndex, startIndex);
        memo()->ensureCursorVisible();
    }

    // QAccessibleEditableTextInterface: an editable memo's text holds no text said otherwise
    // than shown, and what is put in is put in as written.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (memo()->isReadOnly())
            return;
        QTextCursor cursor(memo()->document());
        // Both ends are mapped while the text is still unchanged; the range then stands selected
        // and insertText() replaces it. Equal offsets select nothing, and the text is simply
        // inserted.
        cursor.setPosition(shownPosition(startOffset));
        cursor.setPosition(shownPosition(endOffset), QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

protected:
    bool isReadOnly() const override { return memo()->isReadOnly(); }

private:
    QPlainTextEdit *memo() const { return static_cast<QPlainTextEdit *>(widget()); }

    // toPlainText() has one character for each position of the document, a block's end being one
    // line break, so SpokenText's shown offsets serve as document positions.
    SpokenText spokenText() const { return SpokenText(memo()->toPlainText()); }

    // The position after the document's last character.
    int lastPosition() const { return memo()->document()->characterCount() - 1; }

    // The position in the memo's document of an offset in the text said, kept inside it.
    int shownPosition(int saidOffset) const
    {
        // QTextCursor ignores a position outside the document and stays where it was, hence the
        // clamp. An empty document still counts one character, so the upper bound is at least 0.
        return std::clamp(spokenText().shownOffset(saidOffset), 0, lastPosition());
    }

    // A line as shown, from its first position to the next line's first (its line break
    // included).
    struct ShownLine
    {
        int start;
        int next;
    };

    // With "ab" and "cd" as two unwrapped blocks, position 1 gives {0, 3}, the break at 2
    // included, and position 4 gives {3, 5}, as no block follows to need a break.
    ShownLine shownLine(int position) const
    {
        const QTextBlock block = memo()->document()->findBlock(position);
        // A block not laid out yet (its memo never shown) is one line.
        int start = block.position();
        // length() counts the block's separator, so this is the end of its text.
        int next = start + block.length() - 1;
        if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
            // The layout counts from the start of its block, the document from its own start.
            const QTextLine line = layout->lineForTextPosition(position - block.position());
            if (line.isValid()) {
                start = block.position() + line.textStart();
                next = start + line.textLength();
            }
        }
        // The last line of a block takes its line break.
        if (next == block.position() + block.length() - 1 && block.next().isValid())
            ++next;
        return {start, next};
    }

    // A replaced text that wraps is said whole with the later line, as an offset inside it maps to
    // its start: "Часть B" broken before the B gives an empty first line and "Часть Б" for the
    // second.
    QString lineText(ShownLine line, int *startOffset, int *endOffset) const
    {
        const SpokenText said = spokenText();
        *startOffset = said.saidOffset(line.start);
        *endOffset = said.saidOffset(line.next);
        return said.said().mid(*startOffset, *endOffset - *startOffset);
    }

    // Takes offsets in the text said. The first setPosition() moves anchor and caret together, the
    // second only the caret, so the order decides which end the caret is at.
    void moveCursor(int anchor, int position)
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(shownPosition(anchor));
        cursor.setPosition(shownPosition(position), QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }
};

} // namespace

// Qt's accessibility cache owns the interface once the installed factory has returned it.
QAccessibleInterface *memoAccessible(QPlainTextEdit *memo)
{
    return new MemoAccessible(memo);
}

} // namespace accessibility
