#pragma once

#include <string>
#include <vector>

// What a screen reader is to be told, read from tests/support/screen_reader_view.tsv (which
// describes its rows): the same list the AT-SPI test reads. Plain C++, UTF-8 throughout.
namespace screen_reader_table {

struct Window
{
    std::string title; // as shown on the screen
    std::string role;
    std::string name;        // what a screen reader is told: the title where the table says "-"
    std::string description; // empty: none
};

struct Control
{
    std::string role;
    std::string name;        // how the name starts (empty: any name)
    std::string description; // how the description starts; empty: no description at all
};

struct Table
{
    std::vector<Window> windows;
    // Per window title: the controls that are no focus stops, and the focus stops in Tab order.
    std::vector<std::pair<std::string, Control>> held;
    std::vector<std::pair<std::string, Control>> stops;
    // Per window title and occasion ("check", "clear"): what is said unasked.
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> said;

    const Window &window(const std::string &title) const;
    std::vector<Control> stopsOf(const std::string &title) const;
    std::vector<Control> heldBy(const std::string &title) const;
    const std::string &saidIn(const std::string &title, const std::string &occasion) const;
};

// The table in `path`; throws std::runtime_error naming the line of a malformed row, or a window
// or occasion asked for later that the file lacks.
Table read(const std::string &path);

} // namespace screen_reader_table
