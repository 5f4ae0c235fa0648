/*
 * Loads a tab-separated table of windows, held controls, focus stops and spoken texts, and answers
 * lookups in it by window title. read() splits a line with fields(), lets the first field choose
 * the list the row joins, and gives up on the whole file at the first malformed row. The lookups
 * scan those lists in file order.
 */
#include "screen_reader_table.h"

#include <fstream>
#include <stdexcept>

namespace screen_reader_table {

namespace {

std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> split;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type tab = line.find('\t', start);
        // Without a further tab the count is huge and substr stops at the end of the line. Empty
        // fields are kept, and there is at least one field, so row[0] exists for any line.
        split.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return split;
        start = tab + 1;
    }
}

std::string orNone(const std::string &field)
{
    return field == "-" ? std::string() : field;
}

[[noreturn]] void malformed(const std::string &path, int number, const std::string &why)
{
    throw std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
}

} // namespace

Table read(const std::string &path)
{
    // Binary mode leaves line ends alone on every platform; the '\r' of a Windows line end is
    // dropped below.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    Table table;
    std::string line;
    // Skipped blank and comment lines count too, so the number in an error matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> row = fields(line);
        const std::string &kind = row[0];
        // The count includes the kind itself, so expect(5) reports 4 fields. It must run before
        // row[1] and later are read.
        const auto expect = [&](std::size_t count) {
            if (row.size() != count)
                malformed(path, number,
                          kind + " takes " + std::to_string(count - 1) + " fields after it");
        };
        if (kind == "window") {
            expect(5);
            const std::string name = orNone(row[3]);
            // A "-" for the name means that it is the same as row[1].
            table.windows.push_back({row[1], row[2], name.empty() ? row[1] : name, orNone(row[4])});
        } else if (kind == "holds") {
            expect(4);
            table.held.push_back({row[1], {row[2], row[3], {}}});
        } else if (kind == "stop") {
            expect(5);
            table.stops.push_back({row[1], {row[2], row[3], orNone(row[4])}});
        } else if (kind == "said") {
            expect(4);
            table.said.push_back({{row[1], row[2]}, row[3]});
        } else {
            malformed(path, number, "no such kind of row: " + kind);
        }
    }
    return table;
}

// The reference points into the table and must not outlive it. The first window of that title
// wins.
const Window &Table::window(const std::string &title) const
{
    for (const Window &listed : windows)
        if (listed.title == title)
            return listed;
    throw std::runtime_error("the table has no window " + title);
}

std::vector<Control> Table::stopsOf(const std::string &title) const
{
    std::vector<Control> found;
    for (const auto &[window, stop] : stops)
        if (window == title)
            found.push_back(stop);
    // An empty result is refused, so a mistyped title cannot pass for a window without stops;
    // heldBy() returns an empty list instead.
    if (found.empty())
        throw std::runtime_error("the table has no focus stops in " + title);
    return found;
}

std::vector<Control> Table::heldBy(const std::string &title) const
{
    std::vector<Control> found;
    for (const auto &[window, control] : held)
        if (window == title)
            found.push_back(control);
    return found;
}

// Both title and occasion must match exactly; of duplicate rows the first is used.
const std::string &Table::saidIn(const std::string &title, const std::string &occasion) const
{
    for (const auto &[where, text] : said)
        if (where.first == title && where.second == occasion)
            return text;
    throw std::runtime_error("the table says nothing of " + occasion + " in " + title);
}

} // namespace screen_reader_table
