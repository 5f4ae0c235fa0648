#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

namespace accessibility {

// A memo as a screen reader reads it: its text as spoken() says it (the menu's introduction
// and part B's first question show Latin letters where the learner reads Russian ones), with
// the caret, selection and editing of the text shown. Qt's own interface for a memo hands a
// screen reader the text exactly as shown.
QAccessibleInterface *memoAccessible(QPlainTextEdit *memo);

} // namespace accessibility
