#include "part_a/answer_key.h"

#include "scoring/whole_number.h"

#include <algorithm>

namespace part_a {
namespace {

constexpr int stateKey = 0;
constexpr int kineticEnergyKey = 1;
constexpr int ammeterKey = 0;
constexpr std::array<int, 3> instrumentsKey{2, 1, 0};
constexpr std::array<int, 3> portraitsKey{2, 1, 0};
constexpr std::int32_t tensionNewtons = 4000;
constexpr std::size_t rightGraph = 3; // RadioButton4

// Only the first and third materials are dielectrics; checking any other box spoils the answer.
bool areDielectricsRight(const std::array<bool, 4> &checked)
{
    return checked[0] && checked[2] && !checked[1] && !checked[3];
}

bool areEnergyChangesRight(const std::array<bool, 2> &checked)
{
    return checked[0] && checked[1];
}

} // namespace

scoring::Verdict<TypedAnswer> judge(const AnswerSheet &sheet)
{
    if (scoring::isInError(sheet.tension))
        return TypedAnswer::Tension;
    // Questions in the order the window marks them: 1-7, then 9, then 8.
    const std::array<bool, questionCount> right{
        sheet.state == stateKey,
        sheet.kineticEnergy == kineticEnergyKey,
        sheet.ammeter == ammeterKey,
        sheet.instruments == instrumentsKey,
        sheet.portraits == portraitsKey,
        areDielectricsRight(sheet.dielectrics),
        areEnergyChangesRight(sheet.energyChanges),
        sheet.graphs[rightGraph],
        scoring::readsAs(sheet.tension, tensionNewtons),
    };
    return static_cast<std::int32_t>(std::count(right.begin(), right.end(), true));
}

} // namespace part_a
