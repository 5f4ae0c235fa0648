#pragma once

#include <QPushButton>

namespace controls {

// A push button that Enter (either Enter key) presses when it has the focus, as Space does.
// A plain QPushButton does so only inside a dialog.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace controls
