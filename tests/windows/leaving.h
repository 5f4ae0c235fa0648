#pragma once

#include <QMetaType>

class QAbstractButton;
class QWidget;

namespace windows_testing {

// How the learner leaves a scored test window.
enum class Leaving { StartAgain, BackToMenu, WindowManagerClose };

// A column "leaving" with a row for each way, named as the learner sees it.
void addLeavingRows();

// Leaves `window` the way `leaving` says: with its "Начать заново" or "В меню" button, or by
// closing it as a window manager does.
void leave(QWidget &window, Leaving leaving, QAbstractButton *startAgain,
           QAbstractButton *backToMenu);

} // namespace windows_testing

Q_DECLARE_METATYPE(windows_testing::Leaving)
