#pragma once

#include <QWidget>

namespace controls {

// An invisible box around answer controls that lie loose on their window, such as the radio
// buttons of one question: it draws nothing and changes nothing on the screen, but a screen
// reader meets its controls as one group named by its accessible name (the question), and its
// radio buttons form one group of their own.
class AnswerGroup : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace controls
