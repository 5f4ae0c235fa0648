#pragma once

namespace assets {

// The program's icon is drawn at each size a menu, a task bar and a window frame ask the icon
// theme for, so no desktop scales it: assets/fiztest_<size>.png, <size> pixels square.
constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace assets
