#pragma once

#include "scoring/verdict.h"

#include <string>

namespace part_b {

constexpr int questionCount = 3;

struct AnswerSheet
{
    std::u16string heat;     // Edit1, joules
    std::u16string voltage;  // Edit2, volts
    bool yesChecked = false; // RadioButton1 "Да"
};

// The typed answers of part B, in the window's tab order.
enum class TypedAnswer { Heat, Voltage };

// The number of correct answers; or, when a typed answer is not a whole number, the first such in
// the tab order (the window then shows the invalid-answer message and counts nothing).
scoring::Verdict<TypedAnswer> judge(const AnswerSheet &sheet);

} // namespace part_b
