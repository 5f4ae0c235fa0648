#pragma once

#include "scoring/verdict.h"

#include <array>
#include <string>

namespace part_a {

constexpr int questionCount = 9;

struct AnswerSheet
{
    int state = -1, kineticEnergy = -1, ammeter = -1; // RadioGroup1..3 chosen index, -1 none
    std::array<int, 3> instruments{-1, -1, -1};       // ComboBox1..3 chosen index
    std::array<int, 3> portraits{-1, -1, -1};         // ComboBox4..6 chosen index
    std::array<bool, 4> dielectrics{};                // CheckBox1..4
    std::array<bool, 2> energyChanges{};              // CheckBox5..6
    std::u16string tension;                           // Edit1 text, newtons
    std::array<bool, 4> graphs{};                     // RadioButton1..4
};

// The one typed answer of part A.
enum class TypedAnswer { Tension };

// The number of correct answers, each question all or nothing; or the tension, when it is not a
// whole number (the window then shows the invalid-answer message and counts nothing).
scoring::Verdict<TypedAnswer> judge(const AnswerSheet &sheet);

} // namespace part_a
