#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace part_b {

constexpr int questionCount = 3;

struct AnswerSheet
{
    std::u16string heat;     // Edit1, joules
    std::u16string voltage;  // Edit2, volts
    bool yesChecked = false; // RadioButton1 "Да"
};

// nullopt when a typed answer is in error (the window then shows the invalid-answer message and
// counts nothing); otherwise the number of correct answers.
std::optional<std::int32_t> judge(const AnswerSheet &sheet);

} // namespace part_b
