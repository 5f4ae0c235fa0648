#pragma once

#include <cstdint>
#include <string>

namespace scoring {

// Plain decimal, "0".."9".
std::string countText(std::int32_t correctCount);

// (count / N) * 100 as double, divided first so the figure matches the one the learner is shown.
double percentValue(std::int32_t correctCount, int questionCount);

// One decimal place and always '.', whatever the C locale says: "33.3", "100.0".
std::string percentText(double percentValue);

// The two texts a test window shows for its result.
struct Score
{
    std::string scoreText;
    std::string percentText;
};

Score makeScore(std::int32_t correctCount, int questionCount);

} // namespace scoring
