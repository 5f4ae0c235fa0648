#pragma once

#include <cstdint>
#include <variant>

namespace scoring {

// What the check of one window's answers comes to: the number of correct answers, or the typed
// answer that is not a whole number, after which nothing is counted. Each part names its typed
// answers in an enum of its own.
template <typename TypedAnswer> using Verdict = std::variant<std::int32_t, TypedAnswer>;

} // namespace scoring
