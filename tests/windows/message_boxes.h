#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace windows_testing {

// What a modal message box showed, recorded before it was dismissed with its OK button.
struct ShownMessage
{
    QString title;
    QString text;
    int icon = 0; // QMessageBox::Icon
};

// Records every message box the application shows, as it appears, and dismisses it with a click
// on its OK button (a box without one is rejected, so that a wrong box cannot hang a test).
// Unlike a one-shot modal handler it also sees a second box that should never have come.
class MessageBoxes : public QObject
{
    Q_OBJECT

public:
    MessageBoxes();
    ~MessageBoxes() override;

    // One line per box shown so far, "title | text | icon", for comparing with the expected boxes.
    QStringList shown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<ShownMessage> m_shown;
};

// The line of shown() for the box a window shows for a typed answer that is not a whole number.
QString invalidAnswerMessage();

} // namespace windows_testing
