#include "controls/edit_menu.h"

#include "controls/memo.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>

#include <initializer_list>

namespace controls {

namespace {

// One item of Qt's menu: its untranslated text, the keys shown after it, the action's name and
// theme icon as Qt gives them (Qt 6.4 names a one-line box's actions not at all, later versions
// as here), whether it is enabled and what it does. An item without text is a separator.
struct Item
{
    const char *text = nullptr;
    QKeySequence::StandardKey keys = QKeySequence::UnknownKey;
    const char *name = nullptr;
    const char *icon = nullptr;
    bool enabled = false;
    std::function<void()> act;
};

const Item separator{};

// "\tCtrl+V" after an item's text, as Qt shows it. Qt also leaves the keys out where the program
// has a shortcut of its own for them, and it has none.
QString shownKeys(QKeySequence::StandardKey keys)
{
    if (keys == QKeySequence::UnknownKey ||
        QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        return {};
    return QLatin1Char('\t') + QKeySequence(keys).toString(QKeySequence::NativeText);
}

// The menu of `items`, their texts translated in Qt's `context`.
QMenu *menuOf(QWidget *parent, const char *context, std::initializer_list<Item> items)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Item &item : items) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction *action =
            menu->addAction(QCoreApplication::translate(context, item.text) + shownKeys(item.keys));
        action->setEnabled(item.enabled);
        action->setObjectName(QLatin1String(item.name));
        if (const QIcon icon = QIcon::fromTheme(QLatin1String(item.icon)); !icon.isNull())
            action->setIcon(icon);
        QObject::connect(action, &QAction::triggered, menu, item.act);
    }
    return menu;
}

} // namespace

QMenu *editMenu(QLineEdit *line, bool canPaste, const std::function<void()> &paste)
{
    const bool selected = line->hasSelectedText();
    const bool copyable = selected && line->echoMode() == QLineEdit::Normal;
    const bool allSelected = !line->text().isEmpty() && line->selectedText() == line->text();
    QMenu *menu = menuOf(
        line, "QLineEdit",
        {{"&Undo", QKeySequence::Undo, "edit-undo", "edit-undo", line->isUndoAvailable(),
          [line] { line->undo(); }},
         {"&Redo", QKeySequence::Redo, "edit-redo", "edit-redo", line->isRedoAvailable(),
          [line] { line->redo(); }},
         separator,
         {"Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut", copyable, [line] { line->cut(); }},
         {"&Copy", QKeySequence::Copy, "edit-copy", "edit-copy", copyable,
          [line] { line->copy(); }},
         {"&Paste", QKeySequence::Paste, "edit-paste", "edit-paste", canPaste, paste},
         // Enabled only with a selection, which del() then takes away.
         {"Delete", QKeySequence::UnknownKey, "edit-delete", "edit-delete", selected,
          [line] { line->del(); }},
         separator,
         {"Select All", QKeySequence::SelectAll, "select-all", "edit-select-all",
          !line->text().isEmpty() && !allSelected, [line] { line->selectAll(); }}});
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    return menu;
}

QMenu *editMenu(Memo *memo, bool canPaste, const std::function<void()> &paste)
{
    const bool selected = memo->textCursor().hasSelection();
    const QTextDocument *document = memo->document();
    return menuOf(
        memo->viewport(), "QWidgetTextControl",
        {{"&Undo", QKeySequence::Undo, "edit-undo", "edit-undo", document->isUndoAvailable(),
          [memo] { memo->undo(); }},
         {"&Redo", QKeySequence::Redo, "edit-redo", "edit-redo", document->isRedoAvailable(),
          [memo] { memo->redo(); }},
         separator,
         {"Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut", selected, [memo] { memo->cut(); }},
         {"&Copy", QKeySequence::Copy, "edit-copy", "edit-copy", selected,
          [memo] { memo->copy(); }},
         {"&Paste", QKeySequence::Paste, "edit-paste", "edit-paste", canPaste, paste},
         {"Delete", QKeySequence::UnknownKey, "edit-delete", "edit-delete", selected,
          [memo] { memo->textCursor().removeSelectedText(); }},
         separator,
         {"Select All", QKeySequence::SelectAll, "select-all", "edit-select-all",
          !document->isEmpty(), [memo] { memo->selectAll(); }}});
}

} // namespace controls
