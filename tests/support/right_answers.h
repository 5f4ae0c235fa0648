#pragma once

// The right answer to every question of both parts, each by the item of its window it picks: the
// one place the tests and benchmarks that answer a window rightly take them from. Plain C++, so
// that the rule tests share it with the window tests.

#include "part_a/answer_key.h"
#include "part_b/answer_key.h"

#include <array>
#include <string>

namespace right_answers {

// Part A (part_a/Unit1.ui), question by question.
struct PartA
{
    std::array<int, 3> groupItems;     // 1-3: the item chosen in RadioGroup1..3
    std::array<int, 3> instrumentRows; // 4: the row chosen in ComboBox1..3 (beside А, Б, В)
    std::array<int, 3> portraitRows;   // 5: the row chosen in ComboBox4..6 (left to right)
    std::array<bool, 4> dielectrics;   // 6: CheckBox1..4 checked or not
    std::array<bool, 2> energyChanges; // 7: CheckBox5..6 checked or not
    const char16_t *tension;           // 8: typed into Edit1, in newtons
    int graph;                         // 9: the one of RadioButton1..4 chosen
};

inline constexpr PartA partA{
    {0, 1, 0}, {2, 1, 0}, {2, 1, 0}, {true, false, true, false}, {true, true}, u"4000", 3,
};

// Part B (part_b/uni.ui).
struct PartB
{
    const char16_t *heat;         // 1: typed into Edit1, in joules (the kilojoule figure)
    const char16_t *heatInJoules; // 1: also right, the same heat in joules
    const char16_t *voltage;      // 2: typed into Edit2, in volts
    bool yes;                     // 3: RadioButton1 «Да» chosen, not RadioButton2 «Нет»
};

inline constexpr PartB partB{u"659", u"659000", u"380", true};

// The same answers as the answer keys read them from the windows.
inline part_a::AnswerSheet partASheet()
{
    part_a::AnswerSheet sheet;
    sheet.state = partA.groupItems[0];
    sheet.kineticEnergy = partA.groupItems[1];
    sheet.ammeter = partA.groupItems[2];
    sheet.instruments = partA.instrumentRows;
    sheet.portraits = partA.portraitRows;
    sheet.dielectrics = partA.dielectrics;
    sheet.energyChanges = partA.energyChanges;
    sheet.tension = partA.tension;
    sheet.graphs[static_cast<std::size_t>(partA.graph)] = true;
    return sheet;
}

inline part_b::AnswerSheet partBSheet()
{
    return {partB.heat, partB.voltage, partB.yes};
}

} // namespace right_answers
