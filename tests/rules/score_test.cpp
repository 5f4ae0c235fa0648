#include "scoring/score.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace {

struct ScoreCase
{
    std::int32_t correctCount;
    int questionCount;
    std::string percentText;
};

TEST(rules, score_for_each_count)
{
    const std::vector<ScoreCase> cases{
        {0, 9, "0.0"},  {1, 9, "11.1"}, {2, 9, "22.2"}, {3, 9, "33.3"},  {4, 9, "44.4"},
        {5, 9, "55.6"}, {6, 9, "66.7"}, {7, 9, "77.8"}, {8, 9, "88.9"},  {9, 9, "100.0"},
        {0, 3, "0.0"},  {1, 3, "33.3"}, {2, 3, "66.7"}, {3, 3, "100.0"},
    };
    for (const ScoreCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.correctCount) + " of " + std::to_string(c.questionCount));
        const scoring::Score score = scoring::makeScore(c.correctCount, c.questionCount);
        EXPECT_EQ(score.scoreText, std::to_string(c.correctCount));
        EXPECT_EQ(score.percentText, c.percentText);
    }
}

struct PercentValueCase
{
    std::int32_t correctCount;
    int questionCount;
    double value;
};

TEST(rules, percent_value_divides_before_multiplying)
{
    // Multiplying first would give 33.333333333333336, 66.66666666666667 and 77.77777777777777.
    const std::vector<PercentValueCase> cases{
        {1, 3, 33.33333333333333},
        {2, 3, 66.66666666666666},
        {7, 9, 77.77777777777779},
        {9, 9, 100.0},
    };
    for (const PercentValueCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.correctCount) + " of " + std::to_string(c.questionCount));
        EXPECT_EQ(scoring::percentValue(c.correctCount, c.questionCount), c.value);
    }
}

struct PercentTextCase
{
    double value;
    std::string text;
};

TEST(rules, percent_text_rounding)
{
    // Rounding is half up on the 18-digit expansion, shown in the comments where it decides.
    const std::vector<PercentTextCase> cases{
        {0.0, "0.0"},
        {100.0, "100.0"},
        {99.96, "100.0"},            // 9.99599999999999937e+01
        {99.94, "99.9"},             // 9.99399999999999977e+01
        {9.96, "10.0"},              // 9.96000000000000085e+00
        {0.05, "0.1"},               // 5.00000000000000028e-02
        {0.04999, "0.0"},            // 4.99899999999999997e-02
        {0.004, "0.0"},              // 4.00000000000000008e-03
        {12.25, "12.3"},             // 1.22500000000000000e+01, an exact tie
        {0.15, "0.1"},               // 1.49999999999999994e-01, though it prints as 0.15
        {1.45, "1.4"},               // 1.44999999999999996e+00
        {66.66666666666667, "66.7"}, // 6.66666666666666714e+01
        {1234567.0, "1234567.0"},    // no thousands separators
        {-33.33, "-33.3"},
        {std::numeric_limits<double>::infinity(), "inf"}, // a part with no questions
    };
    for (const PercentTextCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scoring::percentText(c.value), c.text);
    }
}

// Puts the C locale back after a test switches it, so later tests are not affected.
class CLocaleGuard
{
public:
    CLocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~CLocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
    CLocaleGuard(const CLocaleGuard &) = delete;
    CLocaleGuard &operator=(const CLocaleGuard &) = delete;

private:
    std::string saved_;
};

// Switches to a locale whose decimal separator is a comma, as the desktop program runs under a
// Russian desktop; false when none is installed.
bool switchToDecimalCommaLocale()
{
    for (const char *name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::string(std::localeconv()->decimal_point) == ",")
            return true;
    }
    return false;
}

TEST(rules, percent_text_ignores_locale)
{
    const CLocaleGuard guard;
    if (!switchToDecimalCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma is installed; generate ru_RU.UTF-8 "
                        "(or de_DE.UTF-8) to run this test";
    const std::vector<PercentTextCase> cases{
        {33.33333333333333, "33.3"}, {100.0, "100.0"}, {0.0, "0.0"}, {1234567.0, "1234567.0"}};
    for (const PercentTextCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scoring::percentText(c.value), c.text);
    }
}

} // namespace
