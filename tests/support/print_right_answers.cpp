// Writes both parts' right answers (right_answers.h) into the file FILE for the scripts that answer
// the real program with xdotool or over the accessibility bus, so that they type and choose what
// the C++ tests do: one line per answer, its name and then its values, blank-separated. Items and
// rows count from 0; a check box or «Да» is 1 where it is to be chosen.
//   part_a_groups 0 1 0
//   part_b_heat 659
// A file, not standard output: Wine passes nothing a Windows program writes to its console on.
//
// Usage: print_right_answers FILE

#include "right_answers.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The typed answers are digits: written as they are, in any encoding a script reads.
std::string ascii(const char16_t *text)
{
    std::string result;
    for (; *text != u'\0'; ++text) {
        if (*text > 0x7f) {
            std::cerr << "print_right_answers: a typed answer is not ASCII\n";
            std::exit(EXIT_FAILURE);
        }
        result += static_cast<char>(*text);
    }
    return result;
}

template <typename Values> void printLine(std::ostream &out, const char *name, const Values &values)
{
    out << name;
    for (const auto value : values)
        out << ' ' << static_cast<int>(value);
    out << '\n';
}

void printLine(std::ostream &out, const char *name, const std::string &value)
{
    out << name << ' ' << value << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: print_right_answers FILE\n";
        return EXIT_FAILURE;
    }
    std::ofstream out(argv[1]);
    using right_answers::partA;
    using right_answers::partB;
    printLine(out, "part_a_groups", partA.groupItems);
    printLine(out, "part_a_instruments", partA.instrumentRows);
    printLine(out, "part_a_portraits", partA.portraitRows);
    printLine(out, "part_a_dielectrics", partA.dielectrics);
    printLine(out, "part_a_energy_changes", partA.energyChanges);
    printLine(out, "part_a_tension", ascii(partA.tension));
    printLine(out, "part_a_graph", std::to_string(partA.graph));
    printLine(out, "part_b_heat", ascii(partB.heat));
    printLine(out, "part_b_voltage", ascii(partB.voltage));
    printLine(out, "part_b_yes", std::to_string(int{partB.yes}));
    out.close();
    if (!out) {
        std::cerr << "print_right_answers: cannot write " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
