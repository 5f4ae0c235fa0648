// What the random session checks after each action, and at each result and reset.
#include "tests/monkey/random_session.h"

#include "app/menu.h"
#include "app/program_windows.h"
#include "controls/memo.h"
#include "forms/name_prompt.h"
#include "part_a/Unit1.h"
#include "part_a/answer_key.h"
#include "part_b/answer_key.h"
#include "part_b/uni.h"
#include "scoring/score.h"
#include "scoring/whole_number.h"
#include "tests/monkey/shown_answers.h"
#include "tests/monkey/texts.h"
#include "tests/support/right_answers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace monkey {

namespace {

// checkModalBox() compares the caption and the text for exact equality, so a change of this
// wording in the program has to be made here too.
const QString errorCaption = QStringLiteral("Ошибка");
const QString errorText = QStringLiteral("Введен нечисловой ответ");

// True for text the whole-number rule rejects. RandomSession::rightAnswersShown() then gives no
// count, and verifyCheck() expects an error box instead of a score.
bool isInError(const QLineEdit *box)
{
    return scoring::isInError(box->text().toStdU16String());
}

// Whether a box holds the number of one of the right texts, read by the whole-number rule.
bool readsAsOneOf(const QLineEdit *box, std::initializer_list<const char16_t *> rightTexts)
{
    const std::u16string typed = box->text().toStdU16String();
    // Each right text is turned into its number first, so what was typed is compared with a value
    // and not with one spelling of it.
    return std::any_of(rightTexts.begin(), rightTexts.end(), [&typed](const char16_t *right) {
        return scoring::readsAs(typed, scoring::readWholeNumber(right).value);
    });
}

// Whether each list shows the row the right answers pick for it.
template <typename Lists, typename Rows> bool showsRows(const Lists &lists, const Rows &rows)
{
    // The loop runs to the length of `lists`, so `rows` must have at least as many entries. A
    // single differing row is enough to lose the whole question.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]->currentIndex() != rows[i])
            return false;
    }
    return true;
}

// Whether each box is checked exactly where the right answers check it.
template <typename Boxes, typename Checked>
bool showsChecked(const Boxes &boxes, const Checked &checked)
{
    // The comparison works both ways: a box checked in excess fails the question just as a missing
    // one does.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isChecked() != checked[i])
            return false;
    }
    return true;
}

// Adds one point for each question shown right. Every comparison gives true or false and counts as
// 1 or 0, so a question with several lists or boxes earns its point whole or not at all. The
// caller must first rule out a tension that is no whole number.
std::int32_t rightAnswersShown(const automation::PartAControls &a)
{
    const right_answers::PartA &right = right_answers::partA;
    std::int32_t count = 0;
    for (std::size_t i = 0; i < a.groups.size(); ++i)
        count += a.groups[i]->itemIndex() == right.groupItems[i];
    count += showsRows(a.instruments, right.instrumentRows);
    count += showsRows(a.portraits, right.portraitRows);
    count += showsChecked(a.dielectrics, right.dielectrics);
    count += showsChecked(a.energyChanges, right.energyChanges);
    count += readsAsOneOf(a.tension, {right.tension});
    // Only the right graph's control is looked at here; the state of the other graphs does not
    // enter the count.
    count += a.graphs[static_cast<std::size_t>(right.graph)]->isChecked();
    return count;
}

std::int32_t rightAnswersShown(const automation::PartBControls &b)
{
    const right_answers::PartB &right = right_answers::partB;
    // Either form of the heat earns the point. readsAsOneOf() gives one bool however many texts
    // match, so the sum stays between 0 and 3.
    return readsAsOneOf(b.heat, {right.heat, right.heatInJoules}) +
           readsAsOneOf(b.voltage, {right.voltage}) + (b.yes->isChecked() == right.yes);
}

// Empty text alone is not enough, because text removed by an ordinary edit can be brought back
// with undo. QLineEdit::setText() drops that history, which makes isUndoAvailable() false.
bool erased(const QLineEdit *box)
{
    return box->text().isEmpty() && !box->isUndoAvailable();
}

} // namespace

void RandomSession::checkAfterAction()
{
    // During the start only the prompt's own rules apply. The later checks dereference m_windows,
    // so they must not run before the windows exist.
    if (m_starting) {
        checkPromptPhase();
        return;
    }
    if (!m_windows)
        return;
    checkWindows();
    checkModalBox();
    checkBounds();
}

void RandomSession::checkPromptPhase()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Pop-ups are let through, since a click in the prompt's edit may open a context menu,
        // which is a visible top-level widget of its own.
        if (!widget->isVisible() || qobject_cast<forms::NamePrompt *>(widget) ||
            widget->windowType() == Qt::Popup)
            continue;
        fail(QStringLiteral("%1 is visible while the name prompt is up").arg(nameOf(widget)));
    }
    checkBounds();
}

void RandomSession::checkWindows()
{
    // The global pointers must still lead to the very windows that m_windows holds. On a mismatch
    // the rest is skipped, so that one cause is not reported several times over.
    if (forma != &m_windows->menu() || Form1 != &m_windows->partA() ||
        Forma2 != &m_windows->partB()) {
        fail(QStringLiteral("a window of the program is no longer published"));
        return;
    }
    if (!m_windows->menu().isVisible())
        fail(QStringLiteral("the menu is hidden"));
    // The place in this array is also the index into m_fixedSizes: 0 for the menu, 1 for part A, 2
    // for part B. It is not the index made from Part, and the order has to stay the same from call
    // to call.
    const std::array<QWidget *, 3> windows = {&m_windows->menu(), &m_windows->partA(),
                                              &m_windows->partB()};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QWidget *window = windows[i];
        // The size a window first shows with (on a small screen, the part of it that fits).
        if (!window->isVisible())
            continue;
        // A default QSize is invalid, so the first pass that finds the window visible records its
        // size as the reference. On that pass the size comparison below cannot fail, but a
        // maximised or full-screen state still does.
        if (!m_fixedSizes[i].isValid())
            m_fixedSizes[i] = window->size();
        if (window->size() != m_fixedSizes[i] ||
            (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            fail(QStringLiteral("%1 is %2 x %3 (state %4) instead of its fixed %5 x %6")
                     .arg(nameOf(window))
                     .arg(window->width())
                     .arg(window->height())
                     .arg(static_cast<int>(window->windowState()))
                     .arg(m_fixedSizes[i].width())
                     .arg(m_fixedSizes[i].height()));
    }
    for (const Part part : {Part::A, Part::B}) {
        const QWidget &shownWindow = testWindow(part);
        const auto index = static_cast<std::size_t>(part);
        // m_shown holds what the session expects, and a difference in either direction is a
        // failure: a window that stayed hidden as well as one that stayed open.
        if (shownWindow.isVisible() != m_shown[index])
            fail(QStringLiteral("%1 is %2 after its last «Пройти» or «В меню»")
                     .arg(nameOf(&shownWindow), shownWindow.isVisible()
                                                    ? QStringLiteral("shown")
                                                    : QStringLiteral("hidden")));
        // Qt counts a minimised window as visible, so the comparison above would pass it; this
        // state needs a test of its own.
        if (m_opened[index] && shownWindow.isMinimized())
            fail(QStringLiteral("«Пройти» left %1 minimised").arg(nameOf(&shownWindow)));
    }
    checkScoreLine(m_windows->partA(), m_partA->score, m_partA->check);
    checkScoreLine(m_windows->partB(), m_partB->score, m_partB->check);
}

// Keeps two rules: the three parts of the score line appear and disappear together, and the check
// button is enabled exactly while they are hidden.
void RandomSession::checkScoreLine(const QWidget &window,
                                   const automation::ScoreLineControls &score,
                                   const QPushButton *check)
{
    // isVisibleTo() tells whether the box would show if the window did. Unlike isVisible(), it
    // gives a usable answer while the test window itself is hidden.
    const bool sentence = score.sentence->isVisibleTo(&window);
    const bool count = score.count->isVisibleTo(&window);
    const bool percent = score.percent->isVisibleTo(&window);
    if (sentence != count || count != percent)
        fail(QStringLiteral("%1 shows part of its score line").arg(nameOf(&window)));
    // Equal values are the failure: enabled with the score shown would let the same answers be
    // checked again, and disabled with it hidden would leave no way to check them.
    if (check->isEnabled() == sentence)
        fail(QStringLiteral("%1: «Узнать результат» is %2 while the score line is %3")
                 .arg(nameOf(&window),
                      check->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                      sentence ? QStringLiteral("shown") : QStringLiteral("hidden")));
}

// Accepts two states only: no message box and no modal window at all, or exactly one message box
// that is the active modal window, carries the expected wording and has a test window as its
// parent.
void RandomSession::checkModalBox()
{
    QList<QMessageBox *> boxes;
    bool prompt = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A message box that was closed may still exist for a while among the top-level widgets,
        // so only visible ones are collected.
        if (!widget->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            boxes << box;
        prompt = prompt || qobject_cast<forms::NamePrompt *>(widget);
    }
    if (prompt)
        fail(QStringLiteral("a name prompt is up while the program runs"));
    QWidget *modal = QApplication::activeModalWidget();
    if (boxes.isEmpty()) {
        if (modal)
            fail(QStringLiteral("%1 is modal, but no message box is up").arg(nameOf(modal)));
        return;
    }
    if (boxes.size() > 1) {
        fail(QStringLiteral("%1 message boxes are up at once").arg(boxes.size()));
        return;
    }
    const QMessageBox *box = boxes.first();
    // `modal` may be null here; nameOf() then writes "nothing", so the message can still be built.
    if (modal != box)
        fail(
            QStringLiteral("the message box is up, but %1 is the modal window").arg(nameOf(modal)));
    if (box->windowTitle() != errorCaption || box->text() != errorText)
        fail(QStringLiteral("a message box «%1» says «%2»").arg(box->windowTitle(), box->text()));
    const QWidget *owner = box->parentWidget();
    if (owner != &m_windows->partA() && owner != &m_windows->partB())
        fail(QStringLiteral("the message box stands over %1").arg(nameOf(owner)));
}

// Runs in the prompt phase as well as later. findChildren() searches the whole tree, so the edits
// inside lists are held to the bound too.
void RandomSession::checkBounds()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const bool prompt = qobject_cast<forms::NamePrompt *>(window) != nullptr;
        for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
            const int bound = prompt ? forms::NamePrompt::maxLength : 32767;
            // The first condition guards the limit itself, the second the text within it; together
            // they keep the text within `bound`. A box whose limit was raised fails at once, even
            // while its text is still short.
            if (box->maxLength() > bound || box->text().size() > box->maxLength())
                fail(QStringLiteral("%1 holds %2 characters; it may hold %3")
                         .arg(nameOf(box))
                         .arg(box->text().size())
                         .arg(std::min(box->maxLength(), bound)));
        }
    }
}

// Checks a memo after input that may have lengthened its text. `memo` must be a QPlainTextEdit,
// and `lengthBefore` has to be taken before that input.
void RandomSession::verifyMemoBound(const QWidget *memo, int lengthBefore, const QString &how)
{
    const auto *edit = qobject_cast<const QPlainTextEdit *>(memo);
    // QTextDocument counts the closing paragraph separator as a character, so an empty memo
    // reports 1 and has the length 0.
    const int length = edit->document()->characterCount() - 1;
    // Text that was already over the limit may stay but not grow. With 5 characters too many
    // before, 5 too many still pass and 6 fail.
    if (length > std::max(lengthBefore, static_cast<int>(controls::Memo::maxLength)))
        fail(QStringLiteral("%1 brought %2 to %3 characters").arg(how, nameOf(memo)).arg(length));
}

// --- Results and resets ---

QWidget &RandomSession::testWindow(Part part) const
{
    // The two windows have different types, so both branches are cast to QWidget & to give the
    // conditional operator one common type.
    return part == Part::A ? static_cast<QWidget &>(m_windows->partA())
                           : static_cast<QWidget &>(m_windows->partB());
}

// How many questions the window shows answered as the right answers have them; nothing where a
// typed answer is no whole number, which the window then refuses to count.
std::optional<std::int32_t> RandomSession::rightAnswersShown(Part part) const
{
    if (part == Part::A) {
        if (isInError(m_partA->tension))
            return std::nullopt;
        // The qualification is needed: inside the class the plain name finds this member function
        // and hides the free overloads.
        return monkey::rightAnswersShown(*m_partA);
    }
    if (isInError(m_partB->heat) || isInError(m_partB->voltage))
        return std::nullopt;
    return monkey::rightAnswersShown(*m_partB);
}

// Takes the snapshot that verifyCheck() judges by. It has to run before the press takes effect,
// since the expected result depends on the answers as they stood then.
void RandomSession::noteCheckPressed(Part part)
{
    const auto index = static_cast<std::size_t>(part);
    m_answersAtPress[index] = shownAnswers(testWindow(part)).text;
    m_rightAtPress[index] = rightAnswersShown(part);
    m_boxesAtPress[index] = m_boxesShown;
}

// Compares the window after a press with the snapshot of noteCheckPressed(). Without a snapshot
// for this part, or once the session has finished, there is nothing to judge.
void RandomSession::verifyCheck(Part part)
{
    const auto index = static_cast<std::size_t>(part);
    if (m_finished || !m_answersAtPress[index])
        return;
    const QString &answers = *m_answersAtPress[index];
    const automation::ScoreLineControls &score = part == Part::A ? m_partA->score : m_partB->score;
    const QPushButton *check = part == Part::A ? m_partA->check : m_partB->check;
    // m_boxesShown is a running total, so the difference gives the boxes this press brought: 5
    // noted and 6 now make 1.
    const int boxes = m_boxesShown - m_boxesAtPress[index];
    const QString what = nameOf(&testWindow(part)) + QStringLiteral(" checked ") + answers;
    const std::optional<std::int32_t> correct = m_rightAtPress[index];
    ++(correct ? m_counts.scored : m_counts.refused);
    if (!correct) {
        // Nothing is counted and nothing changes: the answers stay as the learner left them.
        const QString now = shownAnswers(testWindow(part)).text;
        if (boxes != 1 || !score.hidden() || !check->isEnabled() || now != answers)
            fail(
                QStringLiteral("%1: a typed answer is no whole number, but %2 «Ошибка» boxes "
                               "came, the score line is %3 and the answers are now %4")
                    .arg(what)
                    .arg(boxes)
                    .arg(score.hidden() ? QStringLiteral("hidden") : QStringLiteral("shown"), now));
        return;
    }
    const int questions = part == Part::A ? part_a::questionCount : part_b::questionCount;
    // makeScore() is taken as given. What is tested is that the window counted the answers on the
    // screen and shows the texts belonging to that count.
    const scoring::Score expected = scoring::makeScore(*correct, questions);
    const QString count = QString::fromStdString(expected.scoreText);
    const QString percent = QString::fromStdString(expected.percentText);
    if (boxes != 0 || !score.shown() || check->isEnabled() || score.count->text() != count ||
        score.percent->text() != percent)
        fail(QStringLiteral("%1: expected %2 and %3 in the score line, shown %4, with %5 boxes; it "
                            "reads %6 and %7")
                 .arg(what, count, percent)
                 .arg(score.shown())
                 .arg(boxes)
                 .arg(score.count->text(), score.percent->text()));
}

// Places 0 to 2 are the instruments and 3 to 5 the portraits. m_listChosenAtPress and
// verifyReset() rely on the same layout.
std::array<QString, 6> RandomSession::listTexts() const
{
    std::array<QString, 6> texts;
    for (std::size_t i = 0; i < 3; ++i) {
        texts[i] = m_partA->instruments[i]->currentText();
        texts[i + 3] = m_partA->portraits[i]->currentText();
    }
    return texts;
}

// Must run before the reset. Only the lists of part A need a snapshot; verifyReset() judges the
// rest by what is shown afterwards.
void RandomSession::noteResetPressed(Part part)
{
    if (part != Part::A)
        return;
    m_listsAtPress = listTexts();
    for (std::size_t i = 0; i < 3; ++i) {
        // The text cannot tell a chosen item from the same words typed freely, so the index is
        // noted as well: -1 means that no item was chosen.
        m_listChosenAtPress[i] = m_partA->instruments[i]->currentIndex() != -1;
        m_listChosenAtPress[i + 3] = m_partA->portraits[i]->currentIndex() != -1;
    }
}

void RandomSession::verifyReset(Part part)
{
    if (m_finished)
        return;
    ++m_counts.resets;
    const QString where = nameOf(&testWindow(part));
    const ShownAnswers now = shownAnswers(testWindow(part));
    // `blank` asks of a list only that no row is chosen, so free text left in one passes here and
    // is judged at the end of this method.
    if (!now.blank)
        fail(QStringLiteral("%1 after its reset still holds %2").arg(where, now.text));
    const automation::ScoreLineControls &score = part == Part::A ? m_partA->score : m_partB->score;
    const QPushButton *check = part == Part::A ? m_partA->check : m_partB->check;
    // Being hidden is not enough for the score boxes: they must also be empty with no undo step,
    // or an old result could come back.
    if (!score.hidden() || !check->isEnabled() || !erased(score.count) || !erased(score.percent))
        fail(QStringLiteral("%1 after its reset keeps its score line or a way back to it")
                 .arg(where));
    // No undo step brings an erased answer back.
    const std::vector<const QLineEdit *> typed =
        part == Part::A ? std::vector<const QLineEdit *>{m_partA->tension}
                        : std::vector<const QLineEdit *>{m_partB->heat, m_partB->voltage};
    for (const QLineEdit *box : typed) {
        if (!erased(box))
            fail(QStringLiteral("%1 after the reset of %2 can still undo").arg(nameOf(box), where));
    }
    if (part != Part::A)
        return;
    // A list that had an item chosen is emptied; one that held free text keeps it as typed.
    const std::array<QString, 6> texts = listTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Follows the layout of listTexts(): place 4, for example, is portraits[1].
        const controls::CompletingComboBox *list =
            i < 3 ? m_partA->instruments[i] : m_partA->portraits[i - 3];
        const bool right =
            m_listChosenAtPress[i] ? erased(list->lineEdit()) : texts[i] == m_listsAtPress[i];
        if (!right)
            fail(QStringLiteral("%1 reads %2 after the reset (before it: %3, %4)")
                     .arg(nameOf(list), shortText(texts[i]), shortText(m_listsAtPress[i]),
                          m_listChosenAtPress[i] ? QStringLiteral("an item chosen")
                                                 : QStringLiteral("free text")));
    }
}

} // namespace monkey
