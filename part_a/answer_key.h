#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// nullopt when the typed tension is in error (the window then shows the invalid-answer message
// and counts nothing); otherwise the number of correct answers, each question all or nothing.
std::optional<std::int32_t> judge(const AnswerSheet &sheet);

} // namespace part_a
