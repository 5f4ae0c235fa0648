#pragma once

#include <cstdio>
#include <string>

// Rows of the table scripts/bench.sh prints (Markdown, ready for docs/benchmarks.md): figure,
// measured value, goal, met. A benchmark writes its rows to standard output and everything else to
// standard error, so that the script can gather the rows of several benchmarks into one table.
namespace bench {

// A value with its unit, as the table shows it: "412.3 ms".
inline std::string measured(double value, int decimals, const char *unit)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

namespace detail {
inline void printCells(const std::string &figure, const std::string &value, const std::string &goal,
                       const char *verdict)
{
    std::printf("| %s | %s | %s | %s |\n", figure.c_str(), value.c_str(), goal.c_str(), verdict);
    std::fflush(stdout);
}
} // namespace detail

// A figure shown for what it is, with no goal of its own.
inline void printRow(const std::string &figure, const std::string &value)
{
    detail::printCells(figure, value, {}, "");
}

inline void printRow(const std::string &figure, const std::string &value, const std::string &goal,
                     bool met)
{
    detail::printCells(figure, value, goal, met ? "met" : "not met");
}

} // namespace bench
